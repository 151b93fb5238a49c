/*
 * Supplies the table of Windows command lines, each paired with the argument list a split must
 * give. The rows run from blanks through quotes and backslashes to shell syntax and text beyond
 * Latin.
 */
#include "support_commandlines.h"

namespace lumora::testing {

std::vector<CommandLineCase> CommandLineCases()
{
    // Backslashes count only in front of a quote: each pair gives one, and an odd one left over
    // makes the quote literal. So three and a quote give one backslash and a quote, while two give
    // one and the quote toggles grouping.
    return {
        {"empty", u"", {}},
        {"only blanks", u" \t ", {}},
        {"spaces and tabs separate", u"  /s\t-x  y ", {u"/s", u"-x", u"y"}},
        {"quotes group", uR"("a b" c)", {u"a b", u"c"}},
        {"quotes inside a word", uR"(a"b c"d)", {u"ab cd"}},
        {"empty quoted argument", uR"(a "" b)", {u"a", u"", u"b"}},
        {"unterminated quote runs to the end", uR"("a b  )", {u"a b  "}},
        {"backslashes alone are literal",
         uR"(\\server\share\ C:\dir\)",
         {uR"(\\server\share\)", uR"(C:\dir\)"}},
        {"one backslash escapes a quote", uR"(\"a)", {u"\"a"}},
        {"three backslashes: one and a quote", uR"(a\\\"b)", {uR"(a\"b)"}},
        {"two backslashes: one, quote toggles", uR"(a\\"b c")", {uR"(a\b c)"}},
        {"four backslashes: two, quote toggles", uR"("a\\\\" b)", {uR"(a\\)", u"b"}},
        {"trailing backslash escapes the closing quote",
         uR"("C:\Program Files\" x)",
         {uR"(C:\Program Files" x)"}},
        {"shell syntax is plain text",
         uR"(; touch x $(id) `id` a|b && c)",
         {u";", u"touch", u"x", u"$(id)", u"`id`", u"a|b", u"&&", u"c"}},
        {"text beyond Latin", u"\u00e9t\u00e9 \u0416", {u"\u00e9t\u00e9", u"\u0416"}},
    };
}

} // namespace lumora::testing
