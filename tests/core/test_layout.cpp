/*
 * Checks the arithmetic that sizes and places the window and its buttons, in twips of 1440 to the
 * inch. The functions take numbers and return numbers, so tables of inputs and exact results
 * suffice and no screen is needed. Rounding comes first because the density conversion shows the
 * same rule of halves going to the even neighbour. The later tests place the window on the screen,
 * set out the buttons from the first one, and bring a first button that lies outside back onto the
 * window.
 */
#include "core/layout.h"

#include "support_printing.h"

#include <climits>
#include <limits>

using namespace lumora;

TEST_CASE("twips round to the nearest whole, halves to the even neighbour")
{
    // The last three rows hold values an int cannot represent, for which a plain C++ conversion is
    // undefined. The result is the nearest limit, or 0 for a value that is not a number.
    const struct {
        const char *name;
        double value;
        int expected;
    } cases[] = {
        {"half down to even", 2.5, 2},
        {"half up to even", 1.5, 2},
        {"half to zero", 0.5, 0},
        {"negative half to even", -2.5, -2},
        {"negative half away to even", -1.5, -2},
        {"below half", 2.4999, 2},
        {"above half", 2.5001, 3},
        {"negative above half", -7.6, -8},
        {"whole", 1635.0, 1635},
        {"beyond int saturates", 1e12, INT_MAX},
        {"below int saturates", -1e12, INT_MIN},
        {"not a number", std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const auto &c : cases) {
        CAPTURE(c.name);
        CHECK(RoundHalfEven(c.value) == c.expected);
    }
}

TEST_CASE("twips per pixel follow the screen's density")
{
    // The result is 1440 / dpi, rounded: 1440 / 192 = 7.5 goes to 8. At 5000 dpi the quotient of
    // 0.288 would round to 0, so 1 is the floor. A density of zero or less gives 15, as at 96 dpi.
    const struct {
        const char *name;
        double dpi;
        int expected;
    } cases[] = {
        {"96 dpi", 96.0, 15},
        {"120 dpi", 120.0, 12},
        {"144 dpi", 144.0, 10},
        {"72 dpi", 72.0, 20},
        {"192 dpi, 7.5 to even", 192.0, 8},
        {"110 dpi, nearest", 110.0, 13}, // 13.09
        {"very dense, at least 1", 5000.0, 1},
        {"no density", 0.0, 15},
        {"negative density", -96.0, 15},
    };
    for (const auto &c : cases) {
        CAPTURE(c.name);
        CHECK(TwipsPerPixel(c.dpi) == c.expected);
    }
}

TEST_CASE("the window goes to a corner or the centre of the screen")
{
    const Size screen{19200, 14400}; // 1280 x 960 pixels
    const Size window{9600, 7200};
    // Centring takes half the difference between screen and window, (19200 - 9600) / 2 = 4800, and
    // drops the fraction. That is not RoundHalfEven: -15 / 2 = -7.5 gives -7 here, where the even
    // neighbour would be -8. A window larger than the screen gets a negative place and is not
    // clamped.
    const struct {
        const char *name;
        int displayPos;
        Size screen;
        Size window;
        Point expected;
    } cases[] = {
        {"0 centre", 0, screen, window, {4800, 3600}},
        {"1 top left", 1, screen, window, {0, 0}},
        {"2 top right", 2, screen, window, {9600, 0}},
        {"3 bottom left", 3, screen, window, {0, 7200}},
        {"4 bottom right", 4, screen, window, {9600, 7200}},
        {"5 centres", 5, screen, window, {4800, 3600}},
        {"-1 centres", -1, screen, window, {4800, 3600}},
        // Whole twips, the half towards zero.
        {"odd difference", 0, {1001, 801}, {900, 700}, {50, 50}},
        {"window larger than screen", 0, {12000, 9000}, {12015, 9030}, {-7, -15}},
        {"larger, bottom right", 4, {12000, 9000}, {12015, 9030}, {-15, -30}},
    };
    for (const auto &c : cases) {
        CAPTURE(c.name);
        CHECK(WindowPlace(c.displayPos, c.screen, c.window) == c.expected);
    }
}

TEST_CASE("the buttons come to rest in one column or one row")
{
    const Size size{1500, 450}; // 100 x 30 pixels at 15 twips per pixel
    std::vector<Point> twenty;
    // The pitch is the button's height plus the gap, 600 twips, so the last of the twenty lies at
    // 150 + 19 * 600 = 11550.
    for (int i = 0; i < 20; ++i)
        twenty.push_back({300, 150 + i * (450 + 150)});

    // Only one coordinate changes along the list. In the row each left grows by 1500 + 75 = 1575,
    // giving 60, 1635, 3210; in the column each top grows by 450 + 75 = 525. A count of zero or
    // less gives an empty list.
    const struct {
        const char *name;
        Point first;
        int gap;
        int alignVal;
        int count;
        std::vector<Point> expected;
    } cases[] = {
        {"one button", {60, 120}, 75, 0, 1, {{60, 120}}},
        {"row, the worked example", {60, 120}, 75, 1, 3, {{60, 120}, {1635, 120}, {3210, 120}}},
        {"column", {60, 120}, 75, 0, 3, {{60, 120}, {60, 645}, {60, 1170}}},
        {"column, no gap: they touch", {0, 0}, 0, 0, 3, {{0, 0}, {0, 450}, {0, 900}}},
        {"row, no gap: they touch", {0, 0}, 0, 1, 2, {{0, 0}, {1500, 0}}},
        {"any other align value is a row", {0, 0}, 15, -1, 2, {{0, 0}, {1515, 0}}},
        {"far off the window: nothing is pulled back",
         {90000, -3000},
         15,
         0,
         2,
         {{90000, -3000}, {90000, -2535}}},
        {"twenty buttons", {300, 150}, 150, 0, 20, twenty},
        {"no buttons", {60, 120}, 75, 0, 0, {}},
        {"a negative count", {60, 120}, 75, 0, -3, {}},
    };
    for (const auto &c : cases) {
        CAPTURE(c.name);
        CHECK(ColumnOrRow(c.first, size, c.gap, c.alignVal, c.count) == c.expected);
    }
}

TEST_CASE("a first button beyond the window is divided back onto it")
{
    // While either coordinate is greater than the window's, both are divided by 15, which keeps
    // their ratio. 1350000 becomes 90000 and then 6000, where it stops because the edge itself
    // counts as inside. The divisions come out whole, so comparing doubles for equality works.
    const struct {
        const char *name;
        double left;
        double top;
        double expectedLeft;
        double expectedTop;
        bool moved;
    } cases[] = {
        // In a window of 6000 x 4500 twips.
        {"the worked example: one division", 30000.0, 300.0, 2000.0, 20.0, true},
        {"on the window", 3000.0, 300.0, 3000.0, 300.0, false},
        {"exactly on the edges", 6000.0, 4500.0, 6000.0, 4500.0, false},
        {"only the top is off: both divide", 150.0, 9000.0, 10.0, 600.0, true},
        {"two divisions", 1350000.0, 0.0, 6000.0, 0.0, true},
        {"the divisor is 15, whatever the screen", 6015.0, 30.0, 401.0, 2.0, true},
    };
    for (const auto &c : cases) {
        CAPTURE(c.name);
        const Readjusted result = ReadjustOffFormButtons(c.left, c.top, {6000, 4500});
        CHECK(result.left == c.expectedLeft);
        CHECK(result.top == c.expectedTop);
        CHECK(result.moved == c.moved);
    }
}

// A window not yet shown has an invalid size (-1 x -1): no division can bring a button onto it.
TEST_CASE("dividing ends for a window of no size")
{
    const Readjusted result = ReadjustOffFormButtons(30000, 300, {-1, -1});
    CHECK(result.moved);
    // The value shrinks towards zero but stays above -1, so the loop has to end by some other
    // condition than reaching the window.
    CHECK(result.left < 1e-300);
    // Zero is also greater than -1, but dividing would not change it, so nothing counts as moved.
    CHECK_FALSE(ReadjustOffFormButtons(0, 0, {-1, -1}).moved);
}
