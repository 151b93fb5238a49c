/*
 * Checks the decoder in two ways: by the shared table, for which files decode and at what size,
 * and by tiny pictures whose pixels are known. Decoded pixels are 0xRRGGBB numbers, with the top
 * row first whatever the order in the file.
 */
#include "core/bitmappixels.h"

#include "support_bitmaps.h"
#include "support_printing.h"

using namespace lumora;

namespace {

std::optional<BitmapPixels> Decode(const std::string &bytes)
{
    return DecodeBitmapPixels(reinterpret_cast<const unsigned char *>(bytes.data()), bytes.size());
}

} // namespace

TEST_CASE("what the one bitmap rule passes decodes at its size, and nothing else does")
{
    for (const testing::BitmapCase &c : testing::BitmapCases()) {
        INFO(std::string(c.name));
        const std::optional<BitmapPixels> decoded = Decode(c.bytes);
        REQUIRE(decoded.has_value() == (c.fault == BitmapFault::None));
        if (decoded) {
            CHECK(decoded->size == Size{c.width, c.height});
            CHECK(decoded->pixels.size() == std::size_t(c.width) * std::size_t(c.height));
        }
    }
}

TEST_CASE("pixels land as Windows shows them")
{
    SUBCASE("24 bits from the bottom up, rows padded")
    {
        testing::BmpParts parts = testing::TrueColourBmp();
        parts.width = 1;
        // One pixel of three bytes is padded to a row of four. The first row stored is the bottom
        // one, so 01 02 03 becomes 0x030201 and comes second; with a negative height it comes
        // first.
        parts.pixels = std::string("\x01\x02\x03\0\x04\x05\x06\0", 8); // blue, green, red per pixel
        CHECK(Decode(testing::BmpBytes(parts))->pixels == std::vector<std::uint32_t>{0x060504, 0x030201});
        parts.height = -2;
        CHECK(Decode(testing::BmpBytes(parts))->pixels == std::vector<std::uint32_t>{0x030201, 0x060504});
    }
    SUBCASE("16 bits widen to full strength")
    {
        testing::BmpParts parts = testing::TrueColourBmp();
        parts.width = 2;
        parts.height = 1;
        parts.bits = 16;
        // Little-endian 0x7fff has all three five-bit channels full and gives white; 0x001f has
        // only blue full, and 31 must widen to 255, not 248.
        parts.pixels = std::string("\xff\x7f\x1f\x00", 4);
        CHECK(Decode(testing::BmpBytes(parts))->pixels == std::vector<std::uint32_t>{0xffffff, 0x0000ff});
    }
    SUBCASE("what no run reaches has the table's first colour")
    {
        testing::BmpParts parts = testing::RunLength8Bmp();
        parts.pixels = std::string("\x02\x01\x00\x01", 4); // two pixels of colour 1, then the end
        parts.imageSize = 4;
        std::string bytes = testing::BmpBytes(parts);
        // The table starts at 14 + 40 = 54, four bytes an entry, so colour 0 becomes 0x030201 and
        // colour 1 0x060504.
        bytes.replace(54, 8, std::string("\x01\x02\x03\0\x04\x05\x06\0", 8));
        const std::vector<std::uint32_t> pixels = Decode(bytes)->pixels;
        // In a 4 x 3 picture the bottom row starts at index 2 x 4 = 8.
        CHECK(pixels[8] == 0x060504); // the bottom row starts with the runs
        CHECK(pixels[9] == 0x060504);
        CHECK(pixels[10] == 0x030201);
        CHECK(pixels[0] == 0x030201);
    }
}

TEST_CASE("a tiny file naming a huge picture is refused")
{
    testing::BmpParts parts = testing::RunLength8Bmp();
    // That is 3.6 billion pixels, or 14.4 GB at four bytes each, asked for by a stream of two
    // bytes.
    parts.width = 60000;
    parts.height = 60000;
    parts.pixels = std::string("\x00\x01", 2);
    parts.imageSize = 2;
    CHECK_FALSE(Decode(testing::BmpBytes(parts)).has_value());
}
