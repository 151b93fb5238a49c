/*
 * Converts between the text of a menu file and numbers or truth values, independent of the
 * system's locale. ParseReal does the groundwork for the other parsers: it trims blanks, has
 * NormalisedNumber check and rewrites the text, and leaves the conversion to std::from_chars. The
 * whole-number parsers then round in their own way before the range check. The Format functions
 * give text that the parsers accept.
 */
#include "model/numbertext.h"

#include <charconv>
#include <cmath>
#include <string>

namespace lumora {

namespace {

constexpr double WholeMin = -32768;
constexpr double WholeMax = 32767;

bool IsBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

bool IsDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

QStringView TrimBlanks(QStringView text)
{
    // A text of blanks only gives an empty view, which NormalisedNumber refuses for want of
    // digits.
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && IsBlank(text[begin])) {
        ++begin;
    }
    while (end > begin && IsBlank(text[end - 1])) {
        --end;
    }
    return text.sliced(begin, end - begin);
}

// Appends the digits at `pos` to `out`; returns how many there were.
qsizetype TakeDigits(QStringView text, qsizetype &pos, std::string &out)
{
    const qsizetype start = pos;
    while (pos < text.size() && IsDigit(text[pos])) {
        out.push_back(char(text[pos++].unicode()));
    }
    return pos - start;
}

// The number in the plain form [sign] digits [mark digits] [e [sign] digits], rewritten with "."
// as its mark and without a "+", so that std::from_chars (which ignores the locale) can take it.
std::optional<std::string> NormalisedNumber(QStringView text)
{
    // For example "+8,25E+1" becomes "8.25e1".
    std::string out;
    qsizetype pos = 0;
    if (pos < text.size() && (text[pos] == u'+' || text[pos] == u'-')) {
        if (text[pos] == u'-') {
            out.push_back('-');
        }
        ++pos;
    }
    qsizetype digits = TakeDigits(text, pos, out);
    if (pos < text.size() && (text[pos] == u'.' || text[pos] == u',')) {
        out.push_back('.');
        ++pos;
        digits += TakeDigits(text, pos, out);
    }
    // Digits on either side of the mark are enough: "8." and ".5" pass, "." and "-" do not.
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
        if (TakeDigits(text, pos, out) == 0) {
            return std::nullopt;
        }
    }
    // Anything left over refuses the whole text, such as "8px" or the second mark in "1,234.5".
    // "1,234" alone reads as 1.234.
    if (pos != text.size()) {
        return std::nullopt;
    }
    return out;
}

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
    // Exactly half way, the even neighbour wins: 2.5 gives 2 and 3.5 gives 4. Since down is the
    // floor, -2.5 has down = -3, which is odd, and gives -2.
    return std::fmod(down, 2.0) == 0 ? down : down + 1;
}

std::optional<int> InWholeRange(double value)
{
    // The check must come before the cast, because casting a double that int cannot hold is
    // undefined.
    if (value < WholeMin || value > WholeMax) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

} // namespace

std::optional<double> ParseReal(const QString &text)
{
    const std::optional<std::string> number = NormalisedNumber(TrimBlanks(text));
    if (!number) {
        return std::nullopt;
    }
    double value = 0;
    const char *end = number->data() + number->size();
    const auto [ptr, error] = std::from_chars(number->data(), end, value);
    // A number too large for a double, such as "1e999", is refused here.
    if (error != std::errc() || ptr != end || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::optional<int> ParseWhole(const QString &text)
{
    const std::optional<double> value = ParseReal(text);
    if (!value) {
        return std::nullopt;
    }
    // Rounding comes before the range check, so "32767.5" becomes 32768 and is refused;
    // ParseWholeRoundedDown gives 32767 for it.
    return InWholeRange(RoundHalfToEven(*value));
}

std::optional<int> ParseWholeRoundedDown(const QString &text)
{
    const std::optional<double> value = ParseReal(text);
    if (!value) {
        return std::nullopt;
    }
    return InWholeRange(std::floor(*value));
}

std::optional<bool> ParseBoolean(const QString &text)
{
    const QStringView word = TrimBlanks(text);
    if (word.compare(u"True", Qt::CaseInsensitive) == 0) {
        return true;
    }
    if (word.compare(u"False", Qt::CaseInsensitive) == 0) {
        return false;
    }
    const std::optional<double> value = ParseReal(text);
    if (!value) {
        return std::nullopt;
    }
    // Any number but zero is true, "-1" and "0.5" included.
    return *value != 0;
}

QString FormatWhole(int value)
{
    return QString::number(value);
}

// Seven significant digits of the value as it stands: the editor's 127 / 15 is written 8.466667,
// which the nearest float (8.4666662) would print as 8.466666.
QString FormatSingle(double value)
{
    // Negative zero ends up here too, so no sign is written for it.
    if (!std::isfinite(value) || value == 0) {
        return QStringLiteral("0");
    }
    // The 'g' form drops trailing zeros and turns to an exponent for large values: 10000000 gives
    // "1e+07", written "1E+07".
    QString text = QString::number(value, 'g', 7);
    const qsizetype exponent = text.indexOf(u'e');
    if (exponent >= 0) {
        text[exponent] = u'E';
    }
    return text;
}

QString FormatBoolean(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

} // namespace lumora
