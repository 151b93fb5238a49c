#pragma once

#include <QRect>
#include <QString>

#include <functional>

class QScrollBar;

namespace lumora {

// While the author drags a scroll bar's slider, a tip beside the slider tells its value, which
// the bar alone does not show; it goes when the slider is let go.
void ShowValueWhileDragged(QScrollBar *bar, std::function<QString(int)> text);

// Where the bar's style draws its slider, in the bar's coordinates.
QRect SliderPlace(const QScrollBar *bar);

// "57 px": a size or a distance on the menu.
QString PixelsText(int value);

} // namespace lumora
