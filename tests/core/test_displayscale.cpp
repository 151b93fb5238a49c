/*
 * Tests three helpers of the display: scaling between design and device pixels, breaking text into
 * lines, and choosing a background's picture of double size. The scaling is tried both ways, since
 * a click must find the part that was drawn under it.
 */
#include "core/displayscale.h"
#include "core/sharppicture.h"
#include "core/wordwrap.h"

#include "support_printing.h"

using namespace lumora;

TEST_CASE("a menu grows by dpi / 96, its edges rounded, and a point hits the part drawn under it")
{
    const struct {
        int dpi;
        int design;
        int device;
    } cases[] = {
        {96, 640, 640}, {120, 640, 800}, {144, 640, 960}, {192, 640, 1280}, {144, 1, 2}, // 1.5 rounds up
        {120, 3, 4},                                                                     // 3.75
        {120, 2, 3},                                                                     // 2.5 rounds up
        {144, -1, -1}, // -1.5 rounds up too: a part left of the window keeps its width
        {144, -3, -4}, // -4.5
        {0, 100, 100}, // a dpi the system does not tell is the design's
    };
    for (const auto &c : cases) {
        CAPTURE(c.dpi);
        CAPTURE(c.design);
        CHECK(DisplayScale(c.dpi).toDevice(c.design) == c.device);
        // The way through twips must round as the direct one does, or parts placed by the two
        // would lie a pixel apart.
        CHECK(DisplayScale(c.dpi).twipsToDevice(c.design * DesignTwipp) == c.device);
    }
    // Every device pixel lies in the design pixel whose scaled edges hold it, at every scale.
    for (int dpi : {96, 120, 144, 168, 192, 240}) {
        const DisplayScale s(dpi);
        for (int design = -20; design < 60; ++design) {
            // At 144 dpi design pixel 0 covers device pixels 0 and 1, and design pixel 1 only
            // device pixel 2. Each must lead back to its own design pixel, also left of zero.
            for (int device = s.toDevice(design); device < s.toDevice(design + 1); ++device) {
                CAPTURE(dpi);
                CAPTURE(device);
                CHECK(s.toDesign(device) == design);
            }
        }
        // A place dragged on the screen comes back to the same pixel through twips.
        for (int device = -50; device < 2000; device += 7)
            CHECK(s.twipsToDevice(s.deviceToTwips(device)) == device);
    }
    // The right edge is scaled, not the width: (1 + 3) x 1.25 = 5, less the left edge rounded to
    // 1, leaves a width of 4.
    const Rect r = DisplayScale(120).toDevice(Rect{1, 1, 3, 3}); // edges 1.25 and 5
    CHECK(r == Rect{1, 1, 4, 4});
}

namespace {

// Every character 10 units wide.
int Fixed(std::u16string_view piece)
{
    // A fixed width makes the limits below countable: "one two" has seven characters and needs
    // exactly 70.
    return int(piece.size()) * 10;
}

} // namespace

TEST_CASE("the text area's lines break before the word that does not fit, and at each line break")
{
    using Lines = std::vector<std::u16string>;
    // Empty text still gives one empty line, and a word too wide is never split: "verylongword"
    // needs 120 and stays whole at width 50.
    const struct {
        const char *name;
        std::u16string text;
        int width;
        Lines lines;
    } cases[] = {
        {"fits", u"one two", 70, {u"one two"}},
        {"the spaces at a break are dropped", u"one two  three", 70, {u"one two", u"three"}},
        {"one unit too narrow", u"one two", 69, {u"one", u"two"}},
        {"a word wider than the line stands alone", u"a verylongword b", 50, {u"a", u"verylongword", u"b"}},
        {"CR, LF and CR LF each break once", u"a\rb\nc\r\nd", 100, {u"a", u"b", u"c", u"d"}},
        {"an empty line stays", u"a\r\rb", 100, {u"a", u"", u"b"}},
        {"leading spaces of a paragraph stay", u"  a b", 100, {u"  a b"}},
        {"nothing", u"", 100, {u""}},
    };
    for (const auto &c : cases) {
        CAPTURE(c.name);
        CHECK(WrapWords(c.text, c.width, Fixed) == c.lines);
    }
}

TEST_CASE("a background's sharp twin is named @2x, shown from 1.5 on, and only at exactly twice the size")
{
    CHECK(SharpPictureName(u"back.bmp") == u"back@2x.bmp");
    CHECK(SharpPictureName(u"pictures\\my.back.bmp") == u"pictures\\my.back@2x.bmp");
    // The dot belongs to the folder, so the name has no extension and the mark goes at the end.
    CHECK(SharpPictureName(u"dir.v2\\back") == u"dir.v2\\back@2x");
    CHECK_FALSE(UsesSharpPicture(1.25));
    CHECK(UsesSharpPicture(1.5));
    CHECK(UsesSharpPicture(2));
    CHECK(IsSharpPictureSize({640, 480}, {1280, 960}));
    CHECK_FALSE(IsSharpPictureSize({640, 480}, {1280, 961}));
    // One and a half times the size is refused, although the twin is already wanted at scale 1.5.
    CHECK_FALSE(IsSharpPictureSize({640, 480}, {960, 720}));
    // Twice nothing is nothing, yet an empty picture must not count as a match.
    CHECK_FALSE(IsSharpPictureSize({0, 0}, {0, 0}));
}
