/*
 * Paints a colour sweep over an image one column per call, keeping the position between calls. The
 * caller repeats the step until the sweep reports done; further steps then change nothing until a
 * restart.
 */
#include "wizard/model/highlightsweep.h"

#include <cmath>

namespace lumora::wizard {

namespace {

const QRgb Black = qRgb(0, 0, 0);
const QRgb Yellow = qRgb(255, 255, 0);
const QRgb Red = qRgb(255, 0, 0);

int Channel(double value)
{
    // Colour values are whole numbers; halves go to the even neighbour.
    return int(std::nearbyint(value));
}

void PaintUnlessBlack(QImage &panel, int x, int y, QRgb colour)
{
    // The red column runs one ahead and can fall outside the panel, where reading a pixel would be
    // invalid.
    if (x < 0 || y < 0 || x >= panel.width() || y >= panel.height()) {
        return;
    }
    if ((panel.pixel(x, y) & 0xFFFFFF) != (Black & 0xFFFFFF)) {
        panel.setPixel(x, y, colour);
    }
}

} // namespace

QColor HighlightSweep::colour(int column) const
{
    // A label of zero width would divide by zero. For width 100, column 50 gives t = 0.5 and the
    // colour (234, 234, 106), as 233.5 rounds to even.
    const double t = m_label.width() > 0 ? double(column) / m_label.width() : 0.0;
    return QColor(Channel(255 - 43 * t), Channel(255 - 43 * t), Channel(212 * t));
}

void HighlightSweep::step(QImage &panel)
{
    if (done()) {
        return;
    }
    const int x = m_label.left() + m_column;
    const QRgb sweep = colour(m_column).rgb();
    for (int y = m_label.top(); y <= m_label.top() + m_label.height(); ++y) {
        PaintUnlessBlack(panel, x, y, sweep);
        // The next step paints over this red with its sweep colour.
        PaintUnlessBlack(panel, x + 1, y, Red);
    }
    ++m_column;
    // This relies on the label covering the panel's top-left pixel, which column 0 paints yellow.
    if (panel.isNull() || (panel.pixel(0, 0) & 0xFFFFFF) != (Yellow & 0xFFFFFF)) {
        m_column = 0;
    }
}

} // namespace lumora::wizard
