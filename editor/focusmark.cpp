#include "editor/focusmark.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionSlider>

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
    m_paintedSlider = sliderPlace();
    m_paintedPosition = sliderPosition();
}

QRect FocusMarkedScrollBar::sliderPlace() const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this);
}

// A few pixels either side of the slider take its outline. At an end of the range a style may show
// that end's arrow otherwise, and a bar that fades in and out is drawn whole. A step too small to
// move the slider by a pixel (several values share one) leaves the bar as it was painted.
QRect FocusMarkedScrollBar::movedArea() const
{
    constexpr int Outline = 4;
    const auto atEnd = [this](int position) { return position == minimum() || position == maximum(); };
    const QRect slider = sliderPlace();
    if (atEnd(sliderPosition()) || atEnd(m_paintedPosition) || m_paintedSlider.isEmpty() ||
        slider.isEmpty() || style()->styleHint(QStyle::SH_ScrollBar_Transient, nullptr, this))
        return rect();
    if (slider == m_paintedSlider)
        return {};
    const QRect both = m_paintedSlider | slider;
    const QRect strip = orientation() == Qt::Horizontal
                            ? QRect(both.left() - Outline, 0, both.width() + 2 * Outline, height())
                            : QRect(0, both.top() - Outline, width(), both.height() + 2 * Outline);
    return strip & rect();
}

// Every step of a drag sets a new value. Repainted whole, the bar draws the groove's
// half-transparent lines from end to end, and lines that long the painter hands to its threads and
// waits for: longer than the preview takes to lay the buttons out and paint them. Only the slider
// moves, so only its strip is painted again, as Qt's own bar repaints only the part that the
// pointer presses or leaves.
void FocusMarkedScrollBar::sliderChange(SliderChange change)
{
    if (change != SliderValueChange) {
        QScrollBar::sliderChange(change);
        return;
    }
    update(movedArea());
}

} // namespace lumora
