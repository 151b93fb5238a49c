#pragma once

class QWidget;

namespace lumora {

// Keeps a window above all others, or lets others come in front of it.
class WindowStacking {
  public:
    virtual ~WindowStacking() = default;
    virtual void setTopmost(QWidget *window, bool topmost) = 0;
    // Shows the window again (from minimised too), in front, as the active window; the player
    // never asks for it.
    virtual void bringForward(QWidget *window) { (void)window; }
};

} // namespace lumora
