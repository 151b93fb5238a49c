/*
 * Paints a tall, narrow picture in four layers from back to front: a sky gradient, a disc,
 * translucent waves and a name turned to read upwards. PaintBannerArt fixes that order, so a later
 * layer covers or tints what lies under it. Most lengths are fractions of the width, but the waves
 * and the name keep fixed pixel distances from the bottom edge and count from 0,0.
 */
#include "wizard/art/bannerart.h"

#include <QConicalGradient>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace lumora::wizard {

namespace {

void PaintSky(QPainter &painter, QRectF area)
{
    QLinearGradient sky(area.topLeft(), area.bottomRight());
    sky.setColorAt(0, QColor(17, 32, 56));
    sky.setColorAt(1, QColor(24, 92, 112));
    painter.fillRect(area, sky);
    QRadialGradient glow(QPointF(area.width() / 2, area.width()), area.width() * 1.4);
    glow.setColorAt(0, QColor(110, 190, 255, 70));
    glow.setColorAt(1, Qt::transparent);
    painter.fillRect(area, glow);
}

void PaintDisc(QPainter &painter, QRectF bounds)
{
    const QPointF centre = bounds.center();
    QConicalGradient face(centre, 30);
    const QColor tints[] = {QColor(154, 208, 255), QColor(201, 166, 255), QColor(255, 209, 166),
                            QColor(166, 255, 216), QColor(154, 208, 255)};
    // The fifth tint equals the first, so the stops at 0, 0.25, 0.5, 0.75 and 1 close the circle
    // without a seam.
    for (int i = 0; i < 5; ++i) {
        face.setColorAt(i / 4.0, tints[i]);
    }
    painter.setPen(QPen(QColor(255, 255, 255, 170), 1));
    painter.setBrush(face);
    painter.drawEllipse(bounds);
    const qreal hub = bounds.width() * 0.18;
    painter.setBrush(QColor(20, 30, 45, 230));
    painter.drawEllipse(centre, hub, hub);
}

void PaintWaves(QPainter &painter, QRectF area)
{
    painter.setPen(Qt::NoPen);
    for (int band = 0; band < 3; ++band) {
        // At a height of 354 the bands start at 294, 310 and 326 on the left edge, and their
        // overlap makes the white denser towards the bottom.
        const qreal base = area.height() - 60 + band * 16;
        QPainterPath path(QPointF(0, base));
        path.cubicTo(area.width() * 0.3, base - 14 + band * 4, area.width() * 0.6, base + 12, area.width(),
                     base - 6);
        path.lineTo(area.width(), area.height());
        path.lineTo(0, area.height());
        path.closeSubpath();
        painter.setBrush(QColor(255, 255, 255, 14 + band * 8));
        painter.drawPath(path);
    }
}

// The wizard's name read from the bottom upwards, as on a book's spine.
void PaintName(QPainter &painter, QRectF area)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(qMax(10, int(area.width() * 0.36)));
    font.setBold(true);
    painter.save();
    // Turned letters rise to the left of their baseline, so it sits right of the middle: a width
    // of 47 gives a 16 pixel font and x = 29.26.
    painter.translate(area.width() / 2 + font.pixelSize() * 0.36, area.height() - 70);
    painter.rotate(-90);
    painter.setFont(font);
    painter.setPen(QColor(150, 214, 232));
    painter.drawText(QPointF(0, 0), QStringLiteral("Lumora Setup Wizard"));
    painter.restore();
}

} // namespace

void PaintBannerArt(QPainter &painter, QSizeF size)
{
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area(QPointF(0, 0), size);
    PaintSky(painter, area);
    const qreal disc = area.width() * 0.74;
    PaintDisc(painter, QRectF((area.width() - disc) / 2, area.width() * 0.3, disc, disc));
    PaintWaves(painter, area);
    PaintName(painter, area);
}

} // namespace lumora::wizard
