#pragma once

#include "player/playermenu.h"

#include <QImage>

namespace lumora {

// The menu as the player shows it once it has entered: drawn by the player's own window code.
QImage RenderMenu(const PlayerMenu &menu, int twipp);

} // namespace lumora
