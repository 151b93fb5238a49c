#pragma once

#include "x11/menuscene.h"

#include <X11/Xlib.h>

namespace lumora::x11 {

// The visual a menu window is made in. The pictures are 24-bit colour: a TrueColor visual of
// depth 24 takes them as they are, the default one when it is such, else the first the server
// offers. Any other TrueColor visual (15 or 16 bits) gets each pixel converted by its masks; a
// server with no TrueColor visual at all shows the default visual's nearest colours, converted the
// same way by its masks, which are then of no meaning: such servers are long gone.
struct WindowVisual {
    Visual *visual = nullptr;
    int depth = 0;
    Colormap colormap = 0;
    bool ownColormap = false;
};
WindowVisual ChooseWindowVisual(Display *display, int screen);

// What a window shows: a pixmap of its size that is its background, so the server itself repaints
// what another window uncovers, also while the program is busy.
class WindowPicture {
  public:
    WindowPicture(Display *display, Window window, const WindowVisual &visual);
    ~WindowPicture();
    WindowPicture(const WindowPicture &) = delete;
    WindowPicture &operator=(const WindowPicture &) = delete;

    // The picture into the pixmap, and the window cleared to it.
    void show(const Picture &picture);

  private:
    void makePixmap(Size size);

    Display *m_display;
    Window m_window;
    WindowVisual m_visual;
    GC m_gc = nullptr;
    Pixmap m_pixmap = 0;
    Size m_pixmapSize;
};

} // namespace lumora::x11
