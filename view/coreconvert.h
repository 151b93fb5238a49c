#pragma once

// The Qt side's conversions to and from the core's types. Text is UTF-16 on both sides, so each
// conversion is a copy, never a re-encoding.

#include "core/geometry.h"
#include "core/playermenu.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringView>

#include <string>
#include <vector>

namespace lumora {

inline QString ToQt(const std::u16string &text)
{
    return QStringView(text).toString();
}

inline std::u16string ToCore(const QString &text)
{
    return text.toStdU16String();
}

inline QPoint ToQt(Point point)
{
    return {point.x, point.y};
}

inline Point ToCore(QPoint point)
{
    return {point.x(), point.y()};
}

inline QSize ToQt(Size size)
{
    return {size.width, size.height};
}

inline Size ToCore(QSize size)
{
    return {size.width(), size.height()};
}

inline QRect ToQt(const Rect &rect)
{
    return {rect.left, rect.top, rect.width, rect.height};
}

inline Rect ToCore(const QRect &rect)
{
    return {rect.left(), rect.top(), rect.width(), rect.height()};
}

inline QList<QPoint> ToQt(const std::vector<Point> &points)
{
    QList<QPoint> list;
    list.reserve(qsizetype(points.size()));
    for (const Point point : points)
        list.append(ToQt(point));
    return list;
}

inline std::vector<Point> ToCore(const QList<QPoint> &points)
{
    std::vector<Point> list;
    list.reserve(std::size_t(points.size()));
    for (const QPoint point : points)
        list.push_back(ToCore(point));
    return list;
}

inline std::vector<Size> ToCore(const QList<QSize> &sizes)
{
    std::vector<Size> list;
    list.reserve(std::size_t(sizes.size()));
    for (const QSize size : sizes)
        list.push_back(ToCore(size));
    return list;
}

// The text area is set in Arial; a size that cannot be shown gives the default size.
inline QFont ToQtFont(const TextLook &look)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(IsUsableFontSize(look.points) ? look.points : TextLook().points);
    font.setBold(look.bold);
    font.setItalic(look.italic);
    font.setUnderline(look.underline);
    return font;
}

inline QColor ToQtColour(const TextLook &look)
{
    return QColor(look.red, look.green, look.blue);
}

} // namespace lumora
