/*
 * Turns line breaks into a pilcrow and back, so that a text of several lines fits on one line of a
 * menu definition file.
 */
#include "core/linebreaks.h"

namespace lumora {

namespace {

constexpr char16_t Pilcrow = u'\u00B6';

} // namespace

std::u16string EncodeLineBreaks(std::u16string_view text)
{
    std::u16string encoded;
    encoded.reserve(text.size());
    for (const char16_t c : text) {
        if (c == u'\r') {
            // The CR alone stands for the break, so CR LF gives one pilcrow, not two.
            encoded.push_back(Pilcrow);
        } else if (c != u'\n') {
            encoded.push_back(c);
        }
    }
    return encoded;
}

std::u16string DecodeLineBreaks(std::u16string_view text, LineBreak lineBreak)
{
    std::u16string decoded;
    decoded.reserve(text.size());
    for (const char16_t c : text) {
        if (c != Pilcrow) {
            decoded.push_back(c);
        } else {
            decoded += lineBreak == LineBreak::CrLf ? u"\r\n" : u"\r";
        }
    }
    return decoded;
}

} // namespace lumora
