/*
 * Converts between Windows-1252 bytes and UTF-16 and lists what cannot be converted. Decoding is
 * one lookup per byte in a table built at compile time from High. Encoding goes the other way
 * through ByteOf, which Holds also uses to tell whether a character fits.
 */
#include "core/codepage1252.h"

#include <array>

namespace lumora {

namespace {

// The characters of the bytes 0x80..0x9F; the others are the same as their Latin-1 code points.
constexpr std::array<char16_t, 32> High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, //
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, //
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, //
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, //
};

constexpr char16_t CharOf(unsigned char byte)
{
    if (byte >= 0x80 && byte <= 0x9F) {
        return High[byte - 0x80];
    }
    return byte;
}

// Every byte's character, looked up rather than worked out: decoding is most of what reading does.
constexpr std::array<char16_t, 256> MakeCharacters()
{
    std::array<char16_t, 256> characters{};
    for (int byte = 0; byte < 256; ++byte) {
        characters[std::size_t(byte)] = CharOf(static_cast<unsigned char>(byte));
    }
    return characters;
}

constexpr std::array<char16_t, 256> Characters = MakeCharacters();

// Undoes CharOf: codes shared with Latin-1 pass straight through, the others are searched for in
// High. 0x2122 stands at index 25 and gives byte 0x99.
char ByteOf(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
        return char(c);
    }
    for (std::size_t i = 0; i < High.size(); ++i) {
        if (High[i] == c) {
            return char(0x80 + i);
        }
    }
    return '?';
}

bool Holds(char16_t c)
{
    // ByteOf answers "?" for a failure too, so a real question mark has to be recognised first.
    return c == u'?' || ByteOf(c) != '?';
}

bool IsHighSurrogate(char16_t c)
{
    return c >= 0xD800 && c <= 0xDBFF;
}

bool IsLowSurrogate(char16_t c)
{
    return c >= 0xDC00 && c <= 0xDFFF;
}

} // namespace

std::u16string DecodeWindows1252(std::string_view bytes)
{
    std::u16string text(bytes.size(), u'\0');
    char16_t *out = text.data();
    // The cast matters: where char is signed, bytes from 0x80 up would otherwise be negative
    // indexes.
    for (const char byte : bytes) {
        *out++ = Characters[static_cast<unsigned char>(byte)];
    }
    return text;
}

std::string EncodeWindows1252(std::u16string_view text)
{
    std::string bytes;
    bytes.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        // A character outside the basic plane is one "?", not two.
        if (IsHighSurrogate(c) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
            // Skips the low half; `c` is still the high half, for which ByteOf gives the single
            // "?". A lone surrogate also becomes "?".
            ++i;
        }
        bytes.push_back(ByteOf(c));
    }
    return bytes;
}

std::u16string CharactersOutsideWindows1252(std::u16string_view text)
{
    std::u16string outside;
    for (std::size_t i = 0; i < text.size(); ++i) {
        std::u16string_view one = text.substr(i, 1);
        if (IsHighSurrogate(text[i]) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
            // The pair is taken from the old position, then `i` moves on to its second half.
            one = text.substr(i++, 2);
        } else if (Holds(text[i])) {
            continue;
        }
        if (outside.find(one) == std::u16string::npos) {
            outside += one;
        }
    }
    return outside;
}

} // namespace lumora
