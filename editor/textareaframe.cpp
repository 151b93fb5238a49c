#include "editor/textareaframe.h"

#include <QPainter>

namespace lumora {

TextAreaFrame::TextAreaFrame(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TextAreaFrame"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

// Dots on every second pixel, counted around the rectangle from its top-left corner, so the
// corners meet on a dot whatever the size.
void TextAreaFrame::paintEvent(QPaintEvent *)
{
    const int w = width();
    const int h = height();
    if (w <= 0 || h <= 0)
        return;
    QPainter painter(this);
    painter.setCompositionMode(QPainter::RasterOp_NotDestination);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    const auto dot = [&painter](int x, int y) { painter.drawRect(QRect(x, y, 1, 1)); };
    for (int x = 0; x < w; x += 2) {
        dot(x, 0);
        if (h > 1)
            dot(x, h - 1);
    }
    for (int y = 2; y < h - 1; y += 2) {
        dot(0, y);
        if (w > 1)
            dot(w - 1, y);
    }
}

} // namespace lumora
