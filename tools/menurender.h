#pragma once

#include "core/playermenu.h"

#include <QImage>

namespace lumora {

// The menu as the player shows it once it has entered: drawn by the player's own window code.
QImage RenderMenu(const PlayerMenu &menu, const QImage &background, int twipp);

} // namespace lumora
