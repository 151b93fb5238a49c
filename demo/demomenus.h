#pragma once

#include "core/menudefinition.h"

namespace lumora::demo {

// The first menu: one button for every kind of command the player knows.
MenuDefinition MainMenu();
// The sub-menu: another background size and animation, and a way back.
MenuDefinition SubMenu();

} // namespace lumora::demo
