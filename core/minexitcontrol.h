#pragma once

#include "core/geometry.h"

#include <vector>

namespace lumora {

// The minimise/exit control: 32 x 14 pixels, two raised buttons drawn by 21 lines.
constexpr int MinExitWidth = 32;  // pixels
constexpr int MinExitHeight = 14; // pixels

enum class ControlColour { Highlight, Light, Shadow, DarkShadow };

struct ControlLine {
    Point from; // pixels, relative to the control's top-left corner
    Point to;
    ControlColour colour = ControlColour::Highlight;
    int width = 1; // pixels
};

inline bool operator==(const ControlLine &a, const ControlLine &b)
{
    return a.from == b.from && a.to == b.to && a.colour == b.colour && a.width == b.width;
}
inline bool operator!=(const ControlLine &a, const ControlLine &b)
{
    return !(a == b);
}

std::vector<ControlLine> MinExitLines();         // both buttons raised
std::vector<ControlLine> MinimisePressedLines(); // the left button pressed in
std::vector<ControlLine> ExitPressedLines();     // the right button pressed in

// The pixels of one control line, both end points included, so the drawing does not depend on
// how a pen is rounded. A line two pixels wide grows downwards when flat, to the right when steep.
std::vector<Point> ControlLinePixels(const ControlLine &line);

enum class ControlHalf { Minimise, Exit };
// The half a press at x (twips within the control) falls on: beyond half the width is exit.
ControlHalf HalfAt(int x, int controlWidth);
// The pixels of the control's MinExitWidth x MinExitHeight area that a press on each half falls on.
Rect HalfArea(ControlHalf half);
// Whether a release at (x, y) within the control (twips, as its width and height) still counts for
// it: only one before its near edges or beyond its far ones does not, so a release on the column
// just right of it (x = width) or on the row just below it (y = height) still counts.
bool ReleasedOnControl(int x, int y, int controlWidth, int controlHeight);

} // namespace lumora
