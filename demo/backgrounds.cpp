/*
 * Paints the three background pictures of the demo menus in memory, without a window. Each public
 * function picks a sheet, a palette, two titles and a logo size and hands them to Paint, which
 * lays the layers from back to front: sky, waves, logo, titles, separator, panel, footer. The
 * layers share one QPainter, and each sets the pen, brush or font it needs, since the one before
 * leaves its own behind. Button and text places come from the sheet, so that picture and menu
 * agree on them.
 */
#include "demo/backgrounds.h"

#include "demo/sheet.h"

#include <QConicalGradient>
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace lumora::demo {

namespace {

struct Palette {
    QColor top;
    QColor bottom;
    QColor glow;
    QColor accent; // subtitle and separator
};

struct Titles {
    QString title;
    QString subtitle;
};

QFont Font(int pixelSize, bool bold)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

void PaintSky(QPainter &painter, QSize size, const Palette &palette, QPointF glowCentre)
{
    QLinearGradient sky(0, 0, size.width(), size.height());
    sky.setColorAt(0, palette.top);
    sky.setColorAt(1, palette.bottom);
    painter.fillRect(QRect(QPoint(0, 0), size), sky);

    // Beyond this radius the last colour, transparent, goes on, so the fill can cover the whole
    // picture without a visible edge.
    QRadialGradient glow(glowCentre, size.width() * 0.6);
    glow.setColorAt(0, palette.glow);
    glow.setColorAt(1, Qt::transparent);
    painter.fillRect(QRect(QPoint(0, 0), size), glow);
}

// Soft bands along the bottom edge, so the lower part of the picture is not an empty field.
void PaintWaves(QPainter &painter, QSize size)
{
    const qreal w = size.width();
    const qreal h = size.height();
    painter.setPen(Qt::NoPen);
    for (int band = 0; band < 3; ++band) {
        // Each band starts 18 pixels lower than the one before: in a picture 400 high at 330, 348
        // and 366. All reach down to the bottom edge, so their white adds up there.
        const qreal base = h - 70 + band * 18;
        QPainterPath path(QPointF(0, base));
        path.cubicTo(w * 0.30, base - 40 + band * 12, w * 0.60, base + 35, w, base - 20 + band * 8);
        path.lineTo(w, h);
        path.lineTo(0, h);
        path.closeSubpath();
        painter.setBrush(QColor(255, 255, 255, 12 + band * 6));
        painter.drawPath(path);
    }
}

// A disc, the thing this menu comes on: an iridescent face, a clear hub and a rim light.
void PaintLogo(QPainter &painter, QRectF bounds)
{
    const QPointF centre = bounds.center();
    QConicalGradient face(centre, 30);
    const QColor tints[] = {QColor(154, 208, 255), QColor(201, 166, 255), QColor(255, 209, 166),
                            QColor(166, 255, 216), QColor(154, 208, 255)};
    // The stops lie at 0, 0.25, 0.5, 0.75 and 1. The first and last tint are the same, so no seam
    // shows where the circle closes.
    for (int i = 0; i < 5; ++i)
        face.setColorAt(i / 4.0, tints[i]);
    painter.setPen(QPen(QColor(255, 255, 255, 170), 1.5));
    painter.setBrush(face);
    painter.drawEllipse(bounds);

    QRadialGradient sheen(centre - QPointF(bounds.width() * 0.2, bounds.height() * 0.25),
                          bounds.width() * 0.6);
    sheen.setColorAt(0, QColor(255, 255, 255, 120));
    sheen.setColorAt(1, Qt::transparent);
    painter.setPen(Qt::NoPen);
    painter.setBrush(sheen);
    painter.drawEllipse(bounds);

    // A radius, not a width: on the 68 pixel disc it is 11.56, which makes a hub about 23 across.
    const qreal hub = bounds.width() * 0.17;
    painter.setPen(QPen(QColor(255, 255, 255, 200), 1.5));
    painter.setBrush(QColor(20, 30, 45, 230));
    painter.drawEllipse(centre, hub, hub);
}

void PaintTitles(QPainter &painter, QPointF origin, const Titles &titles, const Palette &palette)
{
    painter.setPen(QColor(0, 0, 0, 90));
    painter.setFont(Font(32, true));
    painter.drawText(origin + QPointF(1.5, 1.5), titles.title);
    painter.setPen(Qt::white);
    painter.drawText(origin, titles.title);

    painter.setFont(Font(14, false));
    painter.setPen(palette.accent);
    painter.drawText(origin + QPointF(2, 24), titles.subtitle);
}

void PaintSeparator(QPainter &painter, qreal y, qreal left, qreal right, const Palette &palette)
{
    QLinearGradient line(left, y, right, y);
    QColor accent = palette.accent;
    // Fades a copy, since the palette's own accent stays opaque for the subtitle.
    accent.setAlpha(150);
    line.setColorAt(0, accent);
    line.setColorAt(1, Qt::transparent);
    painter.fillRect(QRectF(left, y, right - left, 1), line);
}

// A frosted panel a little larger than the text area, so the text never touches its edge.
void PaintPanel(QPainter &painter, QRect textArea)
{
    const QRectF panel = QRectF(textArea).adjusted(-14, -12, 14, 12);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 55));
    painter.drawRoundedRect(panel.translated(3, 4), 14, 14);
    painter.setBrush(QColor(255, 255, 255, 26));
    painter.setPen(QPen(QColor(255, 255, 255, 70), 1));
    painter.drawRoundedRect(panel, 14, 14);
}

void PaintFooter(QPainter &painter, QSize size, const QString &text)
{
    painter.setFont(Font(11, false));
    painter.setPen(QColor(255, 255, 255, 110));
    // The box ends 16 pixels from the right side and 8 from the bottom; a longer text grows to the
    // left.
    painter.drawText(QRectF(0, size.height() - 24, size.width() - 16, 16), Qt::AlignRight | Qt::AlignVCenter,
                     text);
}

QImage Paint(const Sheet &sheet, const Palette &palette, const Titles &titles, qreal logoSize)
{
    // A new QImage holds undefined pixels. PaintSky has to come first: its opaque gradient fills
    // the whole picture, and the layers after it are partly translucent.
    QImage image(sheet.size, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    PaintSky(painter, sheet.size, palette, QPointF(sheet.size.width() * 0.2, 40));
    PaintWaves(painter, sheet.size);
    const qreal left = sheet.firstButton.x();
    PaintLogo(painter, QRectF(left, 24, logoSize, logoSize));
    // The point is the title's baseline. With a 68 pixel logo it lies at 24 + 34 + 4 = 62 and the
    // subtitle's at 86, still above the logo's lower edge at 92.
    PaintTitles(painter, QPointF(left + logoSize + 18, 24 + logoSize / 2 + 4), titles, palette);
    PaintSeparator(painter, sheet.firstButton.y() - 18, left, sheet.size.width() - left, palette);
    PaintPanel(painter, sheet.textArea);
    PaintFooter(painter, sheet.size, QStringLiteral("Made with Lumora"));
    return image;
}

// Shared by the sub-menu and the menu of a file type, whose pictures differ only in their titles.
const Palette SubPalette{QColor(52, 24, 48), QColor(160, 84, 56), QColor(255, 190, 130, 60),
                         QColor(255, 205, 160)};

} // namespace

QImage PaintMainBackground()
{
    const Palette palette{QColor(17, 32, 56), QColor(24, 92, 112), QColor(110, 190, 255, 70),
                          QColor(150, 214, 232)};
    return Paint(MainSheet(), palette,
                 {QStringLiteral("Lumora Demo"), QStringLiteral("Everything a menu on a disc can do")}, 68);
}

QImage PaintSubBackground()
{
    return Paint(SubSheet(), SubPalette,
                 {QStringLiteral("More to see"), QStringLiteral("A sub-menu of its own size")}, 56);
}

QImage PaintFallbackBackground()
{
    return Paint(SubSheet(), SubPalette,
                 {QStringLiteral("No program for it"), QStringLiteral("A menu for a file type")}, 56);
}

} // namespace lumora::demo
