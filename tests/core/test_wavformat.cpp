/*
 * Builds format chunks and file beginnings byte by byte and checks how their fields, sub-format,
 * signature and padded size are read.
 */
#include "core/wavformat.h"

#include <doctest/doctest.h>

#include <string>

using namespace lumora;

namespace {

// Writes the lowest byte first, whatever the byte order of the machine: 6 in two bytes becomes 06
// 00.
void Put(std::string &out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out += char((value >> (8 * i)) & 0xFF);
}

// A "fmt " body: tag, channels, rate, byte rate, block align, bits, then `extra` bytes of zeros.
std::string FormatBody(std::uint32_t tag, std::size_t extra = 0, std::uint32_t subTag = 0)
{
    std::string body;
    Put(body, tag, 2);
    Put(body, 6, 2);
    Put(body, 192000, 4);
    // Six channels of 24 bits make 6 * 3 = 18 bytes a frame, which is also the block align below.
    Put(body, 192000 * 18, 4);
    Put(body, 18, 2);
    Put(body, 24, 2);
    body += std::string(extra, '\0');
    // The sub-format's first two bytes sit at offset 24, after 16 basic bytes and 8 of the
    // extension. Ten extra bytes are the least that hold them; with fewer than 8, replace would
    // throw.
    if (extra >= 10)
        body.replace(24, 2, std::string{char(subTag & 0xFF), char(subTag >> 8)});
    return body;
}

} // namespace

TEST_CASE("a format chunk's fields are read little-endian, an extensible one's coding from its sub-format")
{
    const WavFormat f = ReadWavFormat(FormatBody(WavTagExtensible, 24, WavTagFloat));
    CHECK(f.tag == WavTagExtensible);
    CHECK(f.channels == 6);
    CHECK(f.sampleRate == 192000u);
    CHECK(f.byteRate == 192000u * 18);
    CHECK(f.blockAlign == 18);
    CHECK(f.bitsPerSample == 24);
    CHECK(ExtensibleSubFormatTag(FormatBody(WavTagExtensible, 24, WavTagFloat)) == WavTagFloat);
    CHECK(ExtensibleSubFormatTag(FormatBody(WavTagExtensible, 23, WavTagFloat)) == 0); // a byte short
    CHECK(ExtensibleSubFormatTag(FormatBody(WavTagPcm, 24, 0xABCD)) == 0xABCD);
}

TEST_CASE("a WAV file begins with RIFF, a size and WAVE")
{
    using namespace std::string_view_literals;
    // The sv suffix keeps the zero bytes inside the literals, and the size field may hold
    // anything.
    CHECK(IsRiffWave("RIFF\xff\xff\xff\xffWAVE"sv));
    CHECK(IsRiffWave("RIFF\0\0\0\0WAVEfmt "sv));
    CHECK_FALSE(IsRiffWave("RIFF\0\0\0\0WAV"sv));
    CHECK_FALSE(IsRiffWave("RIFX\0\0\0\0WAVE"sv));
    CHECK_FALSE(IsRiffWave("RIFF\0\0\0\0AVI "sv));
    CHECK(PaddedChunkSize(5) == 6);
    // Padding the largest odd size needs more than 32 bits.
    CHECK(PaddedChunkSize(0xFFFFFFFFu) == 0x100000000ull);
}
