#pragma once

namespace lumora {

// What a screen reader is told of the menu window, beyond what Qt tells of its buttons and its text
// area by itself: the window is a frame named by the menu's caption, and the minimise/exit control
// is two push buttons, "Minimise" and "Exit", each with a press action that does what a click on
// that half does. Installed once per program, before the first menu window is shown.
void InstallMenuAccessibility();

} // namespace lumora
