#pragma once

#include "core/playermenu.h"

#include <QImage>

namespace lumora {

// The menu as the player shows it once it has entered: drawn by the player's own window code.
// `sharp`: the background's twin of twice the size, drawn instead at a scale of 1.5 or more.
QImage RenderMenu(const PlayerMenu &menu, const QImage &background, const QImage &sharp, int twipp);

} // namespace lumora
