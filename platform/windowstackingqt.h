#pragma once

#include "platform/windowstacking.h"

namespace lumora {

// Stays-on-top through Qt's window flag; under X11 Qt turns it into _NET_WM_STATE_ABOVE.
class QtWindowStacking : public WindowStacking {
  public:
    void setTopmost(QWidget *window, bool topmost) override;
    void bringForward(QWidget *window) override;
};

} // namespace lumora
