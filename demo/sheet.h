#pragma once

#include "core/minexitcontrol.h"

#include <QPoint>
#include <QRect>
#include <QSize>

namespace lumora::demo {

// The places a demo menu and its background picture agree on: the picture leaves room for the
// button column, puts a panel behind the text area and keeps the minimise/exit corner quiet.
struct Sheet {
    QSize size;
    QPoint firstButton;
    QSize button;
    int gap = 0;
    int buttonCount = 0;
    QRect textArea; // FTX1, FTY1 to FTX2, FTY2
    QPoint minExit; // MNX1, MNY1
};

constexpr int CornerMargin = 8;

inline QPoint TopRightCorner(QSize size)
{
    return {size.width() - MinExitWidth - CornerMargin, CornerMargin};
}

inline Sheet MainSheet()
{
    const QSize size(640, 480);
    return {
        size, {36, 128}, {190, 30}, 10, 7, QRect(QPoint(264, 140), QPoint(596, 380)), TopRightCorner(size)};
}

inline Sheet SubSheet()
{
    const QSize size(520, 400);
    return {
        size, {30, 124}, {180, 30}, 10, 4, QRect(QPoint(238, 130), QPoint(488, 330)), TopRightCorner(size)};
}

} // namespace lumora::demo
