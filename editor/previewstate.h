#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <array>

namespace lumora {

// Everything the preview shows of the menu being edited, in the preview's own terms: places
// and sizes in twips, as the menu window takes them. The editor fills it from its document.
struct PreviewState {
    QString caption;
    QImage picture;      // null: keep the picture shown
    QImage sharpPicture; // its twin of twice the size, drawn at a scale of 1.5 or more
    QPoint windowPlaceTwips;
    QSize windowSizeTwips; // the window's size while it has no picture
    int shownButtons = 0;  // buttons 0..shownButtons-1 are visible
    QSize buttonSizeTwips;
    QList<QPoint> buttonPlacesTwips; // one per shown button
    QStringList captions;            // one per shown button
    QRect textAreaTwips;             // the shown rectangle
    QFont font;
    QColor textColour = Qt::black;
    QPoint minExitTwips;
    bool selected = false; // the text area's outline, squares and handles
    std::array<QPoint, 8> handlePlacesTwips{};
    int handleSizeTwips = 75;
};

} // namespace lumora
