/*
 * Converts between UTF-16 and UTF-8, putting U+FFFD where the input is malformed and carrying on
 * after it. Both directions go through single code points, which the two Append overloads write
 * out as UTF-8 bytes or UTF-16 units. Decode moves the caller's position by at least one byte,
 * which is what brings the loop in Utf16 to its end.
 */
#include "core/utf8text.h"

namespace lumora {

namespace {

constexpr char32_t Replacement = 0xFFFD;

void Append(std::string &out, char32_t c)
{
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

void Append(std::u16string &out, char32_t c)
{
    if (c < 0x10000) {
        out += char16_t(c);
        return;
    }
    // The 20 bits left are split between two surrogates: U+1F600 leaves 0xF600, which gives D83D
    // and DE00.
    c -= 0x10000;
    out += char16_t(0xD800 | (c >> 10));
    out += char16_t(0xDC00 | (c & 0x3FF));
}

// The code point of the sequence at `at`, moving past it; Replacement for one byte that starts
// none.
char32_t Decode(const std::string &bytes, std::size_t &at)
{
    const unsigned char lead = static_cast<unsigned char>(bytes[at++]);
    if (lead < 0x80)
        return lead;
    // 0x80 to 0xBF only continue a sequence, and 0xC0 and 0xC1 could only start overlong ones, so
    // they get 0. Leads above 0xF4 get 3 here and are refused by the next test.
    const int length = lead >= 0xF0 && lead <= 0xF4  ? 4
                       : lead >= 0xE0                ? 3
                       : lead >= 0xC2 && lead < 0xE0 ? 2
                                                     : 0;
    if (length == 0 || lead > 0xF4 || at + std::size_t(length - 1) > bytes.size())
        return Replacement;
    char32_t c = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        const unsigned char next = static_cast<unsigned char>(bytes[at + std::size_t(i - 1)]);
        if ((next & 0xC0) != 0x80)
            return Replacement;
        c = c << 6 | (next & 0x3F);
    }
    // An overlong form is refused by its value: E0 80 80 decodes to 0, below the 0x800 that three
    // bytes start at.
    const char32_t smallest = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
    if (c < smallest || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return Replacement;
    // Only a valid sequence is passed whole. After a failure `at` stands just behind the lead, so
    // a text ending in E2 82 yields two U+FFFD.
    at += std::size_t(length - 1);
    return c;
}

} // namespace

std::string Utf8(const std::u16string &text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            Append(out, 0x10000 + ((char32_t(c) - 0xD800) << 10) + (char32_t(text[++i]) - 0xDC00));
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            Append(out, Replacement);
        } else {
            Append(out, c);
        }
    }
    return out;
}

std::u16string Utf16(const std::string &bytes)
{
    std::u16string out;
    out.reserve(bytes.size());
    std::size_t at = 0;
    while (at < bytes.size())
        Append(out, Decode(bytes, at));
    return out;
}

} // namespace lumora
