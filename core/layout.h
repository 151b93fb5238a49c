#pragma once

#include "core/geometry.h"

#include <vector>

namespace lumora {

// Positions and sizes here are twips unless a name says pixels.

int TwipsPerPixel(double logicalDpi); // nearest integer to 1440 / dpi, at least 1
int RoundHalfEven(double value);      // the nearest whole twip, halves to the even neighbour

// Top-left of the window for a place option: 1..4 corners, anything else centred.
Point WindowPlace(int displayPos, Size screen, Size window);

// The places where the buttons come to rest: one column (alignVal 0) or one row (any other
// value) that starts at `first`, each button `gap` twips from its neighbour. Nothing is clamped.
std::vector<Point> ColumnOrRow(Point first, Size buttonSize, int gap, int alignVal, int count);

// Pulls a first button that lies beyond the window back onto it by dividing both of its
// coordinates by 15 until it fits; `moved` tells whether the message is due.
struct Readjusted {
    double left = 0;
    double top = 0;
    bool moved = false;
};
Readjusted ReadjustOffFormButtons(double left, double top, Size window);

} // namespace lumora
