/*
 * Checks the two directions between numbers and the menu file's text. The parsers return an empty
 * optional for text they do not accept, and the tables put the readings of one text side by side,
 * so that their different rounding and ranges show. The formatters are checked for their exact
 * text, also while another locale is set.
 */
#include "core/numberformat.h"
#include "core/numbertext.h"

#include "support_printing.h"

#include <clocale>

using namespace lumora;

namespace {

// One text with the result expected from each of the three number parsers; an empty optional means
// that this parser refuses it.
struct NumberCase {
    const char *name;
    std::u16string text;
    std::optional<double> real;
    // Rounded to the nearest whole, halves to the even one, and only then held against the 16-bit
    // range.
    std::optional<int> whole;
    // Rounded down before the same range is tested, so it can differ from whole in value and in
    // whether there is a result.
    std::optional<int> wholeDown;
};

const std::nullopt_t none = std::nullopt;

} // namespace

TEST_CASE("the number lines of the menu file convert as the readers take them")
{
    // The range's two ends show the order of steps. 32767.5 rounds to the even 32768 and is
    // refused, but rounds down to 32767 and is taken. -32768.5 rounds to the even -32768 and is
    // taken, but rounds down to -32769 and is refused.
    const NumberCase cases[] = {
        {"plain", u"5", 5.0, 5, 5},
        {"negative", u"-1", -1.0, -1, -1},
        {"plus sign", u"+4", 4.0, 4, 4},
        {"leading space", u" 5", 5.0, 5, 5},
        {"tabs and spaces", u"\t-3 ", -3.0, -3, -3},
        {"point", u"8.466667", 8.466667, 8, 8},
        {"comma", u"8,25", 8.25, 8, 8},
        {"negative fraction", u"-0.5", -0.5, 0, -1},
        {"half to even down", u"8.5", 8.5, 8, 8},
        {"half to even up", u"9.5", 9.5, 10, 9},
        {"negative half", u"-2.5", -2.5, -2, -3},
        {"bare fraction", u".5", 0.5, 0, 0},
        {"trailing mark", u"5.", 5.0, 5, 5},
        {"exponent", u"1E+03", 1000.0, 1000, 1000},
        {"16-bit top", u"32767.4", 32767.4, 32767, 32767},
        {"rounds past top", u"32767.5", 32767.5, none, 32767},
        {"16-bit bottom", u"-32768.5", -32768.5, -32768, none},
        {"below bottom", u"-32769", -32769.0, none, none},
        {"too big for 16 bits", u"99999999999", 99999999999.0, none, none},
        {"overflow", u"1e309", none, none, none},
        {"nan", u"nan", none, none, none},
        {"inf", u"inf", none, none, none},
        {"-inf", u"-inf", none, none, none},
        {"empty", u"", none, none, none},
        {"blank", u"  ", none, none, none},
        {"trailing letter", u"5x", none, none, none},
        {"two marks", u"1,5.2", none, none, none},
        {"sign only", u"-", none, none, none},
        {"exponent without digits", u"1e", none, none, none},
        {"exponent only", u"e5", none, none, none},
        {"inner space", u"1 000", none, none, none},
        {"hex", u"0x10", none, none, none},
        {"nul after digits", std::u16string(u"5\0", 2), none, none, none},
    };
    for (const NumberCase &c : cases) {
        CAPTURE(c.name);
        CHECK(ParseReal(c.text) == c.real);
        CHECK(ParseWhole(c.text) == c.whole);
        CHECK(ParseWholeRoundedDown(c.text) == c.wholeDown);
    }
}

TEST_CASE("a boolean line is a word or a number")
{
    // "0,5" counts as true because it is not zero; rounded to a whole first, it would become 0 and
    // so false. Words match in any case and with spaces around them, but only as a whole, so
    // "Truely" is refused.
    const struct {
        std::u16string text;
        std::optional<bool> expected;
    } cases[] = {
        {u"True", true},   {u"False", false}, {u"TRUE", true},   {u"false", false},
        {u" True ", true}, {u"-1", true},     {u"0", false},     {u"0,5", true},
        {u"yes", none},    {u"", none},       {u"Truely", none},
    };
    for (const auto &c : cases) {
        CAPTURE(c.text);
        CHECK(ParseBoolean(c.text) == c.expected);
    }
}

TEST_CASE("a single is written with seven significant digits and reads back")
{
    // Seven digits turn 127 / 15 = 8.4666... into 8.466667. A whole number of seven digits is
    // written plainly; with eight, 12345678 is rounded and takes an exponent. Negative zero loses
    // its sign.
    const struct {
        const char *name;
        double value;
        std::u16string expected;
    } cases[] = {
        {"quarter", 8.25, u"8.25"},
        {"three quarters", 9.75, u"9.75"},
        {"whole", 8.0, u"8"},
        {"127 twips at 15", 127.0 / 15, u"8.466667"},
        {"seven digits", 1.0 / 3, u"0.3333333"},
        {"negative", -0.5, u"-0.5"},
        {"zero", 0.0, u"0"},
        {"negative zero", -0.0, u"0"},
        {"large whole", 1234567.0, u"1234567"},
        {"beyond seven digits", 12345678.0, u"1.234568E+07"},
    };
    for (const auto &c : cases) {
        CAPTURE(c.name);
        const std::u16string text = FormatSingle(c.value);
        CHECK(text == c.expected);
        // Only that it parses is asked for: after rounding to seven digits the text need not give
        // the same double back.
        CHECK(ParseReal(text).has_value());
    }
}

TEST_CASE("numbers are written alike whatever the locale")
{
    // The Qt programs set the locale of the environment, which may write "8,25" through the C library.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    // A null result means the locale is not installed, and setlocale then leaves the current one
    // in place.
    const bool german = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
    const std::u16string single = FormatSingle(8.25);
    const std::u16string whole = FormatWhole(-12345);
    // Put back before the checks, so that neither they nor later tests run under the other locale.
    // The name was copied into a string because a later setlocale call may overwrite the one
    // returned.
    std::setlocale(LC_ALL, previous.c_str());
    if (!german)
        MESSAGE("no German locale here: the check runs in the C locale");

    CHECK(single == u"8.25");
    CHECK(whole == u"-12345");
    CHECK(FormatBoolean(true) == u"True");
    CHECK(FormatBoolean(false) == u"False");
}
