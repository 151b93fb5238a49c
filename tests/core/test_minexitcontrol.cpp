/*
 * Checks the small minimise/exit control in its three aspects: the lines it is drawn with, which
 * half a press falls on, and whether a release still counts. The line lists have a fixed order
 * that the tests index into: 0 to 7 are the left button's edges, 8 its bar, 9 to 16 the right
 * button's edges, 17 to 20 its cross. Lines and areas are in pixels, whereas HalfAt and
 * ReleasedOnControl are given positions and sizes in twips here, at 15 to the pixel.
 */
#include "core/minexitcontrol.h"

#include "support_printing.h"

using namespace lumora;

namespace {

using C = ControlColour;

// Looks only at the part both lists share and does not report a difference in length, which is why
// the tests first require 21 lines of the pressed list.
std::vector<int> ChangedIndices(const std::vector<ControlLine> &from, const std::vector<ControlLine> &to)
{
    std::vector<int> changed;
    for (std::size_t i = 0; i < from.size() && i < to.size(); ++i) {
        if (from[i] != to[i])
            changed.push_back(int(i));
    }
    return changed;
}

// Scales a pixel position to twips when the factor is 15.
Point Times(Point p, int factor)
{
    return {p.x * factor, p.y * factor};
}

// A pressed button's edges, in the order of the raised ones: light and dark swapped.
const C SunkEdges[] = {C::DarkShadow, C::DarkShadow, C::Shadow,    C::Shadow,
                       C::Light,      C::Light,      C::Highlight, C::Highlight};

} // namespace

TEST_CASE("the raised control is drawn by its 21 lines")
{
    const std::vector<ControlLine> lines = MinExitLines();
    // Must stop the test on failure, as the fixed indices below would otherwise reach past the
    // end.
    REQUIRE(lines.size() == 21);
    CHECK(lines[0] == ControlLine{{0, 0}, {15, 0}, C::Highlight, 1});
    CHECK(lines[6] == ControlLine{{15, 0}, {15, 14}, C::DarkShadow, 1});
    CHECK(lines[14] == ControlLine{{17, 12}, {31, 12}, C::Shadow, 1});
    CHECK(lines[20] == ControlLine{{26, 3}, {19, 10}, C::DarkShadow, 1});

    // The bar is the one wide line; at 15 twips a pixel it runs from (75, 150) to (135, 150).
    const ControlLine bar = lines[8];
    CHECK(Times(bar.from, 15) == Point{75, 150});
    CHECK(Times(bar.to, 15) == Point{135, 150});
    CHECK(bar.width == 2);
    CHECK(bar.colour == C::DarkShadow);

    // The exit button's edges are the minimise button's, 16 pixels to the right.
    for (std::size_t i = 0; i < 8; ++i) {
        CAPTURE(i);
        // The two edge groups lie nine entries apart, because the bar sits between them at index
        // 8.
        CHECK(lines[9 + i].from == lines[i].from + Point{16, 0});
        CHECK(lines[9 + i].to == lines[i].to + Point{16, 0});
        CHECK(lines[9 + i].colour == lines[i].colour);
    }
}

TEST_CASE("pressing minimise sinks only the left button")
{
    const std::vector<ControlLine> raised = MinExitLines();
    const std::vector<ControlLine> pressed = MinimisePressedLines();
    REQUIRE(pressed.size() == 21);
    // The eight edges change colour in place, while the bar at index 8 changes by moving: from (5,
    // 10)-(9, 10) to (6, 11)-(10, 11), one pixel right and down.
    CHECK(ChangedIndices(raised, pressed) == std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8});
    for (std::size_t i = 0; i < 8; ++i) {
        CAPTURE(i);
        CHECK(pressed[i].colour == SunkEdges[i]);
        CHECK(pressed[i].from == raised[i].from);
    }
    CHECK(pressed[8] == ControlLine{{6, 11}, {10, 11}, C::DarkShadow, 2});
}

TEST_CASE("pressing exit sinks only the right button")
{
    const std::vector<ControlLine> raised = MinExitLines();
    const std::vector<ControlLine> pressed = ExitPressedLines();
    REQUIRE(pressed.size() == 21);
    // Besides the eight edges, the four cross lines move one pixel right and down. The last one
    // goes from (26, 3)-(19, 10) to (27, 4)-(20, 11).
    CHECK(ChangedIndices(raised, pressed) == std::vector<int>{9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20});
    for (std::size_t i = 0; i < 8; ++i) {
        CAPTURE(i);
        CHECK(pressed[9 + i].colour == SunkEdges[i]);
        CHECK(pressed[9 + i].to == raised[9 + i].to);
    }
    CHECK(pressed[17] == ControlLine{{21, 4}, {28, 11}, C::DarkShadow, 1});
    CHECK(pressed[18] == ControlLine{{28, 4}, {21, 11}, C::DarkShadow, 1});
    CHECK(pressed[19] == ControlLine{{22, 4}, {29, 11}, C::DarkShadow, 1});
    CHECK(pressed[20] == ControlLine{{27, 4}, {20, 11}, C::DarkShadow, 1});
}

TEST_CASE("a press falls on the exit half only beyond the middle")
{
    // The middle itself belongs to minimise: 240 of 480 is not beyond half, 241 is. With an odd
    // width no position falls exactly on the middle: for 15 it is 7.5, so 7 is minimise and 8 is
    // exit.
    const struct {
        const char *name;
        int x;
        int width;
        bool exit;
    } cases[] = {
        {"left edge", 0, 480, false},
        {"exactly half", 240, 480, false},
        {"one twip beyond", 241, 480, true},
        {"right edge", 479, 480, true},
        {"odd width, below half", 7, 15, false},
        {"odd width, beyond half", 8, 15, true},
    };
    for (const auto &c : cases) {
        CAPTURE(c.name);
        CHECK((HalfAt(c.x, c.width) == ControlHalf::Exit) == c.exit);
    }
}

TEST_CASE("the halves' areas tile the control and agree with the half a press falls on")
{
    const Rect minimise = HalfArea(ControlHalf::Minimise);
    const Rect exit = HalfArea(ControlHalf::Exit);
    CHECK(minimise.left == 0);
    CHECK(exit.left == minimise.left + minimise.width);
    CHECK(exit.left + exit.width == MinExitWidth);
    CHECK((minimise.height == MinExitHeight && exit.height == MinExitHeight));
    // Painted areas and press test have to agree for each pixel column. As exactly half counts as
    // minimise, with an even width the column that starts at the middle belongs to the left area,
    // so the areas are not equally wide.
    for (int x = 0; x < MinExitWidth; ++x) {
        CAPTURE(x);
        const ControlHalf expected = x < exit.left ? ControlHalf::Minimise : ControlHalf::Exit;
        CHECK(HalfAt(x * 15, MinExitWidth * 15) == expected);
    }
}

TEST_CASE("a release counts for the control up to and including its far edges")
{
    // The far edges count although they lie just outside an area of 480 by 210: x = 480 is
    // accepted and 495, the next pixel, is not. The near edges have no such margin, so -15 is
    // refused.
    const struct {
        const char *name;
        int x;
        int y;
        bool counts;
    } cases[] = {
        {"top-left corner", 0, 0, true},
        {"the column just right of the area", 480, 105, true},
        {"the row just below the area", 360, 210, true},
        {"the far corner itself", 480, 210, true},
        {"one pixel beyond the right", 495, 105, false},
        {"one pixel beyond the bottom", 360, 225, false},
        {"left of the area", -15, 105, false},
        {"above the area", 360, -15, false},
    };
    for (const auto &c : cases) {
        CAPTURE(c.name);
        CHECK(ReleasedOnControl(c.x, c.y, 480, 210) == c.counts);
    }
}

TEST_CASE("control lines are set pixel by pixel, both ends included")
{
    CHECK(ControlLinePixels(ControlLine{{0, 0}, {3, 0}, ControlColour::Highlight, 1}) ==
          std::vector<Point>{{0, 0}, {1, 0}, {2, 0}, {3, 0}});
    // The minimise bar, 2 pixels wide, grows downwards; a steep line of width 2 to the right.
    CHECK(ControlLinePixels(ControlLine{{5, 10}, {6, 10}, ControlColour::DarkShadow, 2}) ==
          std::vector<Point>{{5, 10}, {5, 11}, {6, 10}, {6, 11}});
    CHECK(ControlLinePixels(ControlLine{{0, 0}, {0, 1}, ControlColour::DarkShadow, 2}) ==
          std::vector<Point>{{0, 0}, {1, 0}, {0, 1}, {1, 1}});
    // From x = 27 to x = 20 there are 7 steps, which makes 8 pixels with both ends set.
    CHECK(ControlLinePixels(ControlLine{{27, 3}, {20, 10}, ControlColour::DarkShadow, 1}).size() == 8);
}
