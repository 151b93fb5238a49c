#pragma once

class QWidget;

namespace lumora {

// Keeps a window above all others, or lets others come in front of it.
class WindowStacking {
  public:
    virtual ~WindowStacking() = default;
    virtual void setTopmost(QWidget *window, bool topmost) = 0;
};

} // namespace lumora
