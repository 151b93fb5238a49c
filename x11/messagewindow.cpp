#include "x11/messagewindow.h"

#include "x11/menupainter.h"

namespace lumora::x11 {

void ShowMessageWindow(Display *, Window, const MessageText &, MenuPainter &) {}

} // namespace lumora::x11
