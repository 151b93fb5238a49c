#pragma once

namespace lumora {

// Chooses the windowing system before the application object exists. An X display wins, also in
// a Wayland session (Xwayland): only there can a program place its window, keep it on top and
// move it by its position. With only a Wayland display the program runs on Wayland and says once
// on standard error what it cannot have there. A platform the user chose (QT_QPA_PLATFORM) stays.
void ChooseDisplayPlatform(const char *programName);

// False where the compositor alone places windows (Wayland): a window cannot be moved by
// setting its position, only handed to the compositor's own move.
bool WindowsTakeTheirPosition();

} // namespace lumora
