/*
 * Paints a still picture of a monitor: paintEvent derives the frame and stand from ScreenTwips in
 * twips, and m_place turns each rectangle into pixels at the last moment.
 */
#include "wizard/monitorpicture.h"

#include <QPainter>

namespace lumora::wizard {

const QColor MonitorPicture::ScreenGrey(0x80, 0x80, 0x80);
const QColor MonitorPicture::FrameDark(0x42, 0x5B, 0x5A);
const QColor MonitorPicture::EdgeGreen(0x5F, 0xC7, 0xAF);

namespace {

// Twips, not pixels: at 15 twips to the pixel the bar is 17 pixels wide.
constexpr int FrameBar = 255;

} // namespace

QRect MonitorPicture::ScreenTwips()
{
    return QRect(480, 960, 3120, 2295);
}

MonitorPicture::MonitorPicture(const TwipsPlacement &place, QWidget *parent) : QWidget(parent), m_place(place)
{
    setObjectName(QStringLiteral("Monitor"));
    setAccessibleName(QStringLiteral("Monitor"));
    // Lets clicks through the picture, which takes no input itself.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void MonitorPicture::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect screen = ScreenTwips();
    const QRect frame = screen.adjusted(-FrameBar, -FrameBar, FrameBar, FrameBar);
    const auto px = [this](const QRect &twips) {
        return m_place.rect(twips.x(), twips.y(), twips.width(), twips.height());
    };
    // The stand: a neck and two feet, each wider than the one above.
    const int middle = frame.center().x();
    // Each bar starts where the one above ends: 1 + 180 = 181, then 181 + 135 = 316.
    const QRect bars[] = {{middle - 420, frame.bottom() + 1, 840, 180},
                          {middle - 900, frame.bottom() + 181, 1800, 135},
                          {middle - 1140, frame.bottom() + 316, 2280, 120}};
    for (const QRect &bar : bars) {
        painter.fillRect(px(bar), FrameDark);
    }
    painter.fillRect(px(frame), FrameDark);
    painter.fillRect(px(screen), ScreenGrey);
    painter.setPen(EdgeGreen);
    // A one-pixel pen draws drawRect one pixel beyond the width and height, so this outline is
    // shrunk to stay on the frame, while the next one runs just outside the grey.
    painter.drawRect(px(frame).adjusted(0, 0, -1, -1));
    painter.drawRect(px(screen).adjusted(-1, -1, 0, 0));
}

} // namespace lumora::wizard
