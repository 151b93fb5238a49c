#include "platform/windowstackingqt.h"

#include <QWidget>
#include <QWindow>

namespace lumora {

void QtWindowStacking::setTopmost(QWidget *window, bool topmost)
{
    if (window == nullptr) {
        return;
    }
    QWidget *topLevel = window->window();
    Qt::WindowFlags flags = topLevel->windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, topmost);
    if (flags == topLevel->windowFlags()) {
        return;
    }
    QWindow *handle = topLevel->windowHandle();
    if (handle == nullptr || !topLevel->isVisible()) {
        topLevel->setWindowFlags(flags);
        return;
    }
    // QWidget::setWindowFlags would unmap and map the shown window again (a flicker, a new
    // place from the window manager, the focus taken); the native window can change in place.
    topLevel->overrideWindowFlags(flags);
    handle->setFlags(flags);
}

void QtWindowStacking::bringForward(QWidget *window)
{
    if (window == nullptr) {
        return;
    }
    QWidget *topLevel = window->window();
    if (topLevel->isMinimized()) {
        topLevel->showNormal();
    } else {
        topLevel->show();
    }
    topLevel->raise();
    // Under X11 Qt asks the window manager through _NET_ACTIVE_WINDOW, which it grants to a
    // window its user asked for.
    topLevel->activateWindow();
}

} // namespace lumora
