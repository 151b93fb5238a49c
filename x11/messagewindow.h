#pragma once

#include "core/messagetext.h"

#include <X11/Xlib.h>

#include <functional>

namespace lumora::x11 {

class MenuPainter;

// Shows a player message in a window of its own, centred over `owner` (or the screen when it is
// None), and returns when it is dismissed: its OK button by mouse, Enter, Space or Escape, or the
// window manager's close. Meanwhile the owner's window is repainted but takes no input: the
// events of other windows that are no input (exposures, moves) go to `otherEvent`, the input is
// dropped.
void ShowMessageWindow(Display *display, Window owner, const MessageText &message, MenuPainter &painter,
                       const std::function<void(XEvent &)> &otherEvent = {});

} // namespace lumora::x11
