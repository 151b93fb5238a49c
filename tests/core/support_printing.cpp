/*
 * Turns UTF-16 text and raw bytes into strings that a test report can show, for the StringMaker
 * specialisations and for checks on byte strings.
 */
#include "support_printing.h"

#include <cstdio>

namespace lumora {

std::string Utf8(const std::u16string &text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        // Joins a surrogate pair and steps over its second half: D83D DE00 becomes 10000 + F400 +
        // 200 = 1F600. A surrogate without its partner falls through and is written as three
        // bytes.
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF)
            c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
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
    return out;
}

std::string Escaped(const std::string &bytes)
{
    std::string out;
    for (const char byte : bytes) {
        // Where char is signed, a high byte such as B6 would otherwise widen to a negative int and
        // print as FFFFFFB6.
        const auto c = static_cast<unsigned char>(byte);
        if (c >= 0x20 && c < 0x7F) {
            out += char(c);
        } else {
            // Room for the backslash, the x, two digits and the closing zero.
            char code[5];
            std::snprintf(code, sizeof code, "\\x%02X", c);
            out += code;
        }
    }
    return out;
}

} // namespace lumora
