#include "editor/focusmark.h"

#include <QKeyEvent>
#include <QPainter>

namespace lumora {

// A dotted frame of one pixel, every other pixel in the text colour, as the focus cue of the
// system the menus come from: plain enough to see on any of the window's controls.
void DrawFocusMark(QWidget *widget, const QRect &rect)
{
    if (rect.width() <= 0 || rect.height() <= 0)
        return;
    QPainter painter(widget);
    QPen dots(widget->palette().color(QPalette::WindowText), 1);
    dots.setDashPattern({1, 1});
    dots.setCosmetic(true);
    painter.setPen(dots);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
}

FocusMarkedScrollBar::FocusMarkedScrollBar(QWidget *parent) : QScrollBar(Qt::Horizontal, parent)
{
    setFocusPolicy(Qt::StrongFocus);
}

void FocusMarkedScrollBar::keyPressEvent(QKeyEvent *event)
{
    SliderAction action = SliderNoAction;
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        action = SliderSingleStepSub;
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        action = SliderSingleStepAdd;
        break;
    case Qt::Key_PageUp:
        action = SliderPageStepSub;
        break;
    case Qt::Key_PageDown:
        action = SliderPageStepAdd;
        break;
    case Qt::Key_Home:
        action = SliderToMinimum;
        break;
    case Qt::Key_End:
        action = SliderToMaximum;
        break;
    default:
        QScrollBar::keyPressEvent(event);
        return;
    }
    triggerAction(action);
    event->accept();
}

void FocusMarkedScrollBar::paintEvent(QPaintEvent *event)
{
    QScrollBar::paintEvent(event);
    if (hasFocus())
        DrawFocusMark(this, rect().adjusted(1, 1, -1, -1));
}

} // namespace lumora
