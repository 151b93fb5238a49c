#include "core/minexitcontrol.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>

namespace lumora {

namespace {

using C = ControlColour;

// Both buttons raised: highlight on the outer top and left edges, light inside them, shadow on the
// inner right and bottom edges, dark shadow outside them. The exit button is the minimise button
// shifted 16 pixels right.
const ControlLine RaisedLines[] = {
    {{0, 0}, {15, 0}, C::Highlight, 1},
    {{0, 1}, {0, 13}, C::Highlight, 1},
    {{1, 1}, {14, 1}, C::Light, 1},
    {{1, 1}, {1, 12}, C::Light, 1},
    {{14, 1}, {14, 13}, C::Shadow, 1},
    {{1, 12}, {15, 12}, C::Shadow, 1},
    {{15, 0}, {15, 14}, C::DarkShadow, 1},
    {{0, 13}, {15, 13}, C::DarkShadow, 1},
    {{5, 10}, {9, 10}, C::DarkShadow, 2}, // minimise bar
    {{16, 0}, {31, 0}, C::Highlight, 1},
    {{16, 1}, {16, 13}, C::Highlight, 1},
    {{17, 1}, {30, 1}, C::Light, 1},
    {{17, 1}, {17, 12}, C::Light, 1},
    {{30, 1}, {30, 13}, C::Shadow, 1},
    {{17, 12}, {31, 12}, C::Shadow, 1},
    {{31, 0}, {31, 14}, C::DarkShadow, 1},
    {{16, 13}, {31, 13}, C::DarkShadow, 1},
    // The cross: each stroke is two one-pixel lines side by side.
    {{20, 3}, {27, 10}, C::DarkShadow, 1},
    {{27, 3}, {20, 10}, C::DarkShadow, 1},
    {{21, 3}, {28, 10}, C::DarkShadow, 1},
    {{26, 3}, {19, 10}, C::DarkShadow, 1},
};

// A pressed button swaps its light and dark edges: the eight edge lines starting at `first`.
void SinkEdges(std::vector<ControlLine> &lines, std::size_t first)
{
    const ControlColour sunk[] = {C::DarkShadow, C::DarkShadow, C::Shadow,    C::Shadow,
                                  C::Light,      C::Light,      C::Highlight, C::Highlight};
    for (std::size_t i = 0; i < 8; ++i)
        lines[first + i].colour = sunk[i];
}

// The picture on a pressed button sinks one pixel right and down with it.
void SinkLine(std::vector<ControlLine> &lines, std::size_t index)
{
    lines[index].from = lines[index].from + Point{1, 1};
    lines[index].to = lines[index].to + Point{1, 1};
}

} // namespace

std::vector<ControlLine> MinExitLines()
{
    return std::vector<ControlLine>(std::begin(RaisedLines), std::end(RaisedLines));
}

std::vector<ControlLine> MinimisePressedLines()
{
    std::vector<ControlLine> lines = MinExitLines();
    SinkEdges(lines, 0);
    SinkLine(lines, 8);
    return lines;
}

std::vector<ControlLine> ExitPressedLines()
{
    std::vector<ControlLine> lines = MinExitLines();
    SinkEdges(lines, 9);
    for (std::size_t cross = 17; cross <= 20; ++cross)
        SinkLine(lines, cross);
    return lines;
}

ControlHalf HalfAt(int x, int controlWidth)
{
    // Compared doubled so that an odd width splits where "more than half" does.
    return 2 * x > controlWidth ? ControlHalf::Exit : ControlHalf::Minimise;
}

Rect HalfArea(ControlHalf half)
{
    // The first pixel beyond half the width is exit's.
    const int split = MinExitWidth / 2 + 1;
    return half == ControlHalf::Minimise ? Rect{0, 0, split, MinExitHeight}
                                         : Rect{split, 0, MinExitWidth - split, MinExitHeight};
}

bool ReleasedOnControl(int x, int y, int controlWidth, int controlHeight)
{
    return x >= 0 && y >= 0 && x <= controlWidth && y <= controlHeight;
}

std::vector<Point> ControlLinePixels(const ControlLine &line)
{
    std::vector<Point> pixels;
    const int dx = line.to.x - line.from.x;
    const int dy = line.to.y - line.from.y;
    const int steps = std::max(std::abs(dx), std::abs(dy));
    const bool flat = std::abs(dx) >= std::abs(dy);
    for (int s = 0; s <= steps; ++s) {
        const double t = steps == 0 ? 0.0 : double(s) / steps;
        const Point p{line.from.x + int(std::lround(dx * t)), line.from.y + int(std::lround(dy * t))};
        for (int w = 0; w < std::max(1, line.width); ++w)
            pixels.push_back(flat ? Point{p.x, p.y + w} : Point{p.x + w, p.y});
    }
    return pixels;
}

} // namespace lumora
