#pragma once

#include <optional>
#include <string_view>

struct _XDisplay; // Xlib's Display, without Xlib's names here

namespace lumora::x11 {

// The dpi a desktop's resources give ("Xft.dpi", as the X server holds them for its clients), read
// as Qt reads it: a whole positive number, else none.
std::optional<int> DpiOfResource(std::string_view value);

// The dpi the desktop shows its programs at: its Xft.dpi, or 96. A desktop below 96 dpi shows the
// menu at its design size.
int DesktopDpi(::_XDisplay *display);

} // namespace lumora::x11
