/*
 * Shows a scroll bar's value in a tooltip while its slider is dragged. ShowValueWhileDragged
 * connects the bar's press, move and release signals; press and move turn the position into text
 * through the caller's function, and ShowTip places that text by the slider rectangle SliderPlace
 * asks the style for.
 */
#include "authoring/dragvaluetip.h"

#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QToolTip>

namespace lumora {

QRect SliderPlace(const QScrollBar *bar)
{
    // initFrom fills in only what any widget has, so the range, position and steps from which the
    // style works out the slider are copied by hand.
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.subControls = QStyle::SC_All;
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    option.upsideDown = bar->invertedAppearance();
    if (bar->orientation() == Qt::Horizontal) {
        option.state |= QStyle::State_Horizontal;
    }
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar);
}

namespace {

void ShowTip(QScrollBar *bar, const QString &text)
{
    const QRect place = SliderPlace(bar);
    const QRect slider(bar->mapToGlobal(place.topLeft()), place.size());
    // Below a horizontal slider, beside a vertical one, so that it does not cover the slider.
    const QPoint at = bar->orientation() == Qt::Horizontal ? QPoint(slider.left(), slider.bottom() + 4)
                                                           : QPoint(slider.right() + 4, slider.top());
    QToolTip::showText(at, text, bar);
}

} // namespace

void ShowValueWhileDragged(QScrollBar *bar, std::function<QString(int)> text)
{
    // sliderPosition() rather than value(): with tracking off, the value stays behind until the
    // slider is released.
    QObject::connect(bar, &QScrollBar::sliderPressed, bar,
                     [bar, text] { ShowTip(bar, text(bar->sliderPosition())); });
    QObject::connect(bar, &QScrollBar::sliderMoved, bar,
                     [bar, text](int value) { ShowTip(bar, text(value)); });
    QObject::connect(bar, &QScrollBar::sliderReleased, bar, [] { QToolTip::hideText(); });
}

QString PixelsText(int value)
{
    return QStringLiteral("%1 px").arg(value);
}

} // namespace lumora
