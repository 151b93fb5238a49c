/*
 * Compares file names without regard to letter case in three ways: for equality, for the order of
 * a listing and against a wildcard pattern.
 */
#include "core/namecase.h"

#include "support_printing.h"

using namespace lumora;

TEST_CASE("names compare without regard to letter case, in the scripts menus are written in")
{
    // A trailing space makes a different name. The multiplication and division signs lie 0x20
    // apart, just like a Latin-1 capital and its small letter, so folding by a plain offset would
    // wrongly make them equal.
    const struct {
        std::u16string a;
        std::u16string b;
        bool same;
    } cases[] = {
        {u"Setup.EXE", u"setup.exe", true},
        {u"\u00c9T\u00c9.TXT", u"\u00e9t\u00e9.txt", true}, // Latin-1
        {u"\u0160KODA", u"\u0161koda", true},               // Latin Extended-A
        {u"\u0178", u"\u00ff", true},                       // Y with diaeresis
        {u"\u0416\u0401", u"\u0436\u0451", true},           // Cyrillic
        {u"\u03a3\u039f\u03a6\u0399\u0391", u"\u03c3\u03bf\u03c6\u03b9\u03b1", true},
        {u"\u212a", u"k", true}, // the Kelvin sign
        {u"a.txt", u"a.txt ", false},
        {u"\u00d7", u"\u00f7", false}, // signs, not letters
        {u"ss", u"\u00df", false},     // one character never folds into two
    };
    for (const auto &c : cases) {
        INFO(doctest::toString(c.a));
        CHECK(SameNameIgnoringCase(c.a, c.b) == c.same);
    }
}

TEST_CASE("a listing sorts by name ignoring case, then by spelling")
{
    // These two are equal but for case, so the spelling decides: A is 0x41 and comes before a,
    // 0x61.
    CHECK(ShownBefore(u"A.bmp", u"a.bmp"));
    CHECK(ShownBefore(u"a.bmp", u"B.bmp"));
    CHECK_FALSE(ShownBefore(u"b.bmp", u"A.bmp"));
    // A name that is the beginning of a longer one comes first.
    CHECK(CompareIgnoringCase(u"LUMO", u"lumo1") < 0);
}

TEST_CASE("a wildcard pattern matches names in any letter case")
{
    // The pattern has to cover the whole name. A star may stand for nothing, a question mark takes
    // exactly one character, and *.* asks for a real dot, so readme does not match it.
    const struct {
        std::u16string name;
        std::u16string pattern;
        bool matches;
    } cases[] = {
        {u"Logo.BMP", u"*.bmp", true},
        {u"a.bmp.txt", u"*.bmp", false},
        {u"lumo.ini", u"lumo*.ini", true},
        {u"LUMO_02.INI", u"lumo*.ini", true},
        {u"xlumo1.ini", u"lumo*.ini", false},
        {u"readme", u"*.*", false},
        {u"read.me", u"*.*", true},
        {u"a1.txt", u"a?.txt", true},
        {u"a.txt", u"a?.txt", false},
        {u"b.txt", u"[abc].txt", true},
        {u"B.TXT", u"[a-c].txt", true},
        {u"d.txt", u"[!abc].txt", true},
        {u"a.txt", u"[!abc].txt", false},
        {u"[a.txt", u"[a.txt", true}, // an unclosed set is itself
        {u"", u"*", true},
        {u"abc", u"**c", true},
    };
    for (const auto &c : cases) {
        INFO(doctest::toString(c.name) << " " << doctest::toString(c.pattern));
        CHECK(MatchesWildcard(c.name, c.pattern) == c.matches);
    }
}
