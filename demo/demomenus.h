#pragma once

#include "core/menudefinition.h"

namespace lumora::demo {

// The first menu: one button for every kind of command the player knows.
MenuDefinition MainMenu();
// The sub-menu: another background size and animation, and a way back.
MenuDefinition SubMenu();
// What the program button leads to where nothing runs its shell script (Windows): the player's
// fallback for a file type that no program opens.
MenuDefinition ShellScriptMenu();

} // namespace lumora::demo
