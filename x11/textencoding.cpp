/*
 * Converts text between UTF-8 and UTF-16, and down to ISO 8859-1, replacing what cannot be
 * converted and going on with the rest. Both Unicode directions pass through single code points:
 * Utf8 joins surrogate pairs and hands each point to AppendUtf8, while Utf16 reads a length from
 * the lead byte, gathers the bytes after it, checks the value and calls AppendUtf16. The two
 * append helpers check nothing, so bad values must be replaced before they are called. No state is
 * kept between calls.
 */
#include "x11/textencoding.h"

namespace lumora::x11 {

namespace {

constexpr char32_t Replacement = 0xFFFD;

void AppendUtf8(std::string &out, char32_t c)
{
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        // U+00E9 goes out as C3 A9.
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

void AppendUtf16(std::u16string &out, char32_t c)
{
    if (c < 0x10000) {
        out += char16_t(c);
    } else {
        c -= 0x10000;
        out += char16_t(0xD800 + (c >> 10));
        out += char16_t(0xDC00 + (c & 0x3FF));
    }
}

bool IsHighSurrogate(char32_t c)
{
    return c >= 0xD800 && c < 0xDC00;
}

bool IsLowSurrogate(char32_t c)
{
    return c >= 0xDC00 && c < 0xE000;
}

// The length of the sequence a lead byte opens and the bits it carries; 0 for a byte that opens none.
int SequenceLength(unsigned char lead, char32_t &bits)
{
    if (lead < 0x80) {
        bits = lead;
        return 1;
    }
    if (lead >= 0xC2 && lead < 0xE0) {
        bits = lead & 0x1F;
        return 2;
    }
    if (lead >= 0xE0 && lead < 0xF0) {
        bits = lead & 0x0F;
        return 3;
    }
    if (lead >= 0xF0 && lead < 0xF5) {
        bits = lead & 0x07;
        return 4;
    }
    return 0;
}

} // namespace

std::string Utf8(std::u16string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (IsHighSurrogate(c) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
            c = 0x10000 + ((c - 0xD800) << 10) + (char32_t(text[i + 1]) - 0xDC00);
            ++i;
        } else if (IsHighSurrogate(c) || IsLowSurrogate(c)) {
            c = Replacement;
        }
        AppendUtf8(out, c);
    }
    return out;
}

std::u16string Utf16(std::string_view utf8)
{
    // Indexed by length. F0 80 80 80 passes the byte tests but yields 0, below 0x10000, and is
    // replaced.
    static constexpr char32_t Smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    std::u16string out;
    out.reserve(utf8.size());
    size_t i = 0;
    while (i < utf8.size()) {
        char32_t c = 0;
        const int length = SequenceLength((unsigned char)utf8[i], c);
        int taken = 1;
        for (; length > 1 && taken < length && i + size_t(taken) < utf8.size(); ++taken) {
            const auto next = (unsigned char)utf8[i + size_t(taken)];
            if ((next & 0xC0) != 0x80)
                break;
            c = (c << 6) | (next & 0x3F);
        }
        // False too when the text ends inside a sequence: a final E2 82 gives one U+FFFD.
        const bool whole = length > 0 && taken == length;
        if (!whole || c < Smallest[length] || c > 0x10FFFF || IsHighSurrogate(c) || IsLowSurrogate(c))
            c = Replacement;
        AppendUtf16(out, c);
        i += size_t(whole ? length : taken);
    }
    return out;
}

std::string Latin1(std::u16string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (const char16_t c : text)
        out += c < 0x100 ? char(c) : '?';
    return out;
}

} // namespace lumora::x11
