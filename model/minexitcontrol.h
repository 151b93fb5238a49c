#pragma once

#include <QList>
#include <QPoint>
#include <QSize>

namespace lumora {

// The minimise/exit control: 32 x 14 pixels, two raised buttons drawn by 21 lines.
constexpr int MinExitWidth = 32;  // pixels
constexpr int MinExitHeight = 14; // pixels

enum class ControlColour { Highlight, Light, Shadow, DarkShadow };

struct ControlLine {
    QPoint from; // pixels, relative to the control's top-left corner
    QPoint to;
    ControlColour colour = ControlColour::Highlight;
    int width = 1; // pixels
    bool operator==(const ControlLine &) const = default;
};

QList<ControlLine> MinExitLines();         // both buttons raised
QList<ControlLine> MinimisePressedLines(); // the left button pressed in
QList<ControlLine> ExitPressedLines();     // the right button pressed in

enum class ControlHalf { Minimise, Exit };
// The half a press at x (twips within the control) falls on: beyond half the width is exit.
ControlHalf HalfAt(int x, int controlWidth);

} // namespace lumora
