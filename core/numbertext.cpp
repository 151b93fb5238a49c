/*
 * Turns the text of a menu into numbers and booleans without consulting the locale. ParseReal
 * trims spaces and tabs, has NormalisedNumber rewrite the text into the narrow form
 * std::from_chars takes, and converts that to a double. The whole-number parsers round its result
 * and check the range, and ParseBoolean falls back on it, so they agree on what a number looks
 * like. A text that fails at a step gives nullopt, and nothing is kept between calls.
 */
#include "core/numbertext.h"

#include <array>
#include <charconv>
#include <cmath>

namespace lumora {

namespace {

// The range of a signed 16-bit integer, both ends included.
constexpr double WholeMin = -32768;
constexpr double WholeMax = 32767;

bool IsBlank(char16_t c)
{
    return c == u' ' || c == u'\t';
}

bool IsDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

std::u16string_view TrimBlanks(std::u16string_view text)
{
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && IsBlank(text[begin])) {
        ++begin;
    }
    while (end > begin && IsBlank(text[end - 1])) {
        --end;
    }
    return text.substr(begin, end - begin);
}

// Appends the digits at `pos` to `out`; returns how many there were.
std::size_t TakeDigits(std::u16string_view text, std::size_t &pos, std::string &out)
{
    const std::size_t start = pos;
    while (pos < text.size() && IsDigit(text[pos])) {
        out.push_back(char(text[pos++]));
    }
    return pos - start;
}

// The number in the plain form [sign] digits [mark digits] [e [sign] digits], rewritten with "."
// as its mark and without a "+", so that std::from_chars (which ignores the locale) can take it.
std::optional<std::string> NormalisedNumber(std::u16string_view text)
{
    std::string out;
    std::size_t pos = 0;
    if (pos < text.size() && (text[pos] == u'+' || text[pos] == u'-')) {
        if (text[pos] == u'-') {
            out.push_back('-');
        }
        ++pos;
    }
    std::size_t digits = TakeDigits(text, pos, out);
    if (pos < text.size() && (text[pos] == u'.' || text[pos] == u',')) {
        out.push_back('.');
        ++pos;
        digits += TakeDigits(text, pos, out);
    }
    // One digit on either side of the mark is enough: ".5" and "5," pass, while "-" and "." are
    // refused.
    if (digits == 0) {
        return std::nullopt;
    }
    if (pos < text.size() && (text[pos] == u'e' || text[pos] == u'E')) {
        out.push_back('e');
        ++pos;
        if (pos < text.size() && (text[pos] == u'+' || text[pos] == u'-')) {
            if (text[pos] == u'-') {
                out.push_back('-');
            }
            ++pos;
        }
        // An "e" needs digits after it, so "1e" and "1e+" are refused, not read as 1.
        if (TakeDigits(text, pos, out) == 0) {
            return std::nullopt;
        }
    }
    // Anything left over refuses the whole text: "12 3", "7px", or "1.000,5", where the second
    // mark stops the scan.
    if (pos != text.size()) {
        return std::nullopt;
    }
    return out;
}

// Only a fraction of exactly 0.5 looks at parity: 2.5 has down = 2, which is even, and gives 2;
// 3.5 gives 4; -2.5 has down = -3, which is odd, and gives -2.
double RoundHalfToEven(double value)
{
    const double down = std::floor(value);
    const double fraction = value - down;
    if (fraction > 0.5) {
        return down + 1;
    }
    if (fraction < 0.5) {
        return down;
    }
    return std::fmod(down, 2.0) == 0 ? down : down + 1;
}

std::optional<int> InWholeRange(double value)
{
    // Checked before the cast, since converting a double that int cannot hold is undefined.
    // Callers round first, so 32767.5 becomes 32768 in ParseWhole and is refused, while
    // ParseWholeRoundedDown accepts it as 32767.
    if (value < WholeMin || value > WholeMax) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

// Letter case is folded as Unicode folds it for the letters of "True" and "False": the long s
// "ſ" counts as "s".
char16_t FoldCase(char16_t c)
{
    if (c >= u'A' && c <= u'Z') {
        return char16_t(c - u'A' + u'a');
    }
    return c == u'\u017F' ? u's' : c;
}

bool EqualsIgnoringCase(std::u16string_view text, std::u16string_view word)
{
    if (text.size() != word.size()) {
        return false;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (FoldCase(text[i]) != FoldCase(word[i])) {
            return false;
        }
    }
    return true;
}

} // namespace

std::optional<double> ParseReal(std::u16string_view text)
{
    const std::optional<std::string> number = NormalisedNumber(TrimBlanks(text));
    if (!number) {
        return std::nullopt;
    }
    double value = 0;
    const char *end = number->data() + number->size();
    const auto [ptr, error] = std::from_chars(number->data(), end, value);
    // A number too large for a double, such as "1e999", passes the form check and is refused here.
    if (error != std::errc() || ptr != end || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::optional<int> ParseWhole(std::u16string_view text)
{
    const std::optional<double> value = ParseReal(text);
    if (!value) {
        return std::nullopt;
    }
    return InWholeRange(RoundHalfToEven(*value));
}

std::optional<int> ParseWholeRoundedDown(std::u16string_view text)
{
    const std::optional<double> value = ParseReal(text);
    if (!value) {
        return std::nullopt;
    }
    return InWholeRange(std::floor(*value));
}

std::optional<bool> ParseBoolean(std::u16string_view text)
{
    const std::u16string_view word = TrimBlanks(text);
    if (EqualsIgnoringCase(word, u"true")) {
        return true;
    }
    if (EqualsIgnoringCase(word, u"false")) {
        return false;
    }
    // A number counts as true unless it is zero: "-1" and "0,5" give true, "0" and "-0" give
    // false.
    const std::optional<double> value = ParseReal(text);
    if (!value) {
        return std::nullopt;
    }
    return *value != 0;
}

} // namespace lumora
