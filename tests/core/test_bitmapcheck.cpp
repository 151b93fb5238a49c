/*
 * Holds the bitmap check against the shared table, against hand-made run-length streams and
 * against fixture files. Most cases start from a sound BmpParts, spoil a field or the pixels, turn
 * it into bytes and compare the fault found with the one expected. Faults are compared by name, so
 * a failure can be read.
 */
#include "core/bitmapcheck.h"
#include "support_bitmaps.h"

#include <doctest/doctest.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <string>

using namespace lumora;
using namespace lumora::testing;

namespace {

using Bmp = BmpParts;

std::string Name(BitmapFault fault)
{
    return BitmapFaultName(fault);
}

std::string Bytes(const Bmp &b)
{
    return BmpBytes(b);
}

std::string Check(const std::string &file)
{
    return Name(CheckBitmapFile(reinterpret_cast<const unsigned char *>(file.data()), file.size()));
}

} // namespace

// The table that the Windows player's loading and the medium's check are held against too.
TEST_CASE("a bitmap is checked against the bytes its headers promise")
{
    for (const BitmapCase &c : BitmapCases()) {
        INFO(std::string(c.name));
        CHECK(Check(c.bytes) == Name(c.fault));
        const std::optional<Size> size =
            BitmapPictureSize(reinterpret_cast<const unsigned char *>(c.bytes.data()), c.bytes.size());
        // A size must come back exactly when there is no fault, so the two functions cannot
        // disagree about a file.
        CHECK(size.has_value() == (c.fault == BitmapFault::None));
        if (size) {
            CHECK(size->width == c.width);
            CHECK(size->height == c.height);
        }
    }
}

TEST_CASE("a run-length picture's codes must lie within its stream")
{
    Bmp literalPast = RunLength8Bmp();
    // The explicit length is needed because the stream holds null bytes, at which a plain literal
    // would end. Here 00 40 announces 64 literal pixels.
    literalPast.pixels = std::string("\x00\x40\x01\x02\x03\x04", 6); // 64 literal pixels promised, 4 there
    literalPast.imageSize = 6;
    Bmp deltaPast = RunLength8Bmp();
    // A run of four and an end of line, then the delta code 00 02, which needs two offset bytes
    // and has one.
    deltaPast.pixels = std::string("\x04\x05\x00\x00\x00\x02\x01", 7);
    deltaPast.imageSize = 7;
    Bmp noEnd = RunLength8Bmp();
    noEnd.pixels = noEnd.pixels.substr(0, 10); // two of three rows, no end code
    noEnd.imageSize = 10;
    Bmp rowsThenNoEnd = RunLength8Bmp();
    // Three times a run of four pixels and an end of line fill the 4 x 3 picture, so the end code
    // 00 01 may be left out.
    rowsThenNoEnd.pixels = std::string("\x04\x05\x00\x00\x04\x06\x00\x00\x04\x07\x00\x00", 12);
    rowsThenNoEnd.imageSize = 12;
    Bmp sizeBeyond = RunLength8Bmp();
    sizeBeyond.imageSize = 4000;
    Bmp noSize = RunLength8Bmp();
    noSize.imageSize = 0;

    struct Row {
        const char *name;
        std::string file;
        BitmapFault fault;
    };
    const Row rows[] = {
        {"a literal run past the end", Bytes(literalPast), BitmapFault::CutPixels},
        {"a delta cut in two", Bytes(deltaPast), BitmapFault::CutPixels},
        {"a stream that breaks off before its last row", Bytes(noEnd), BitmapFault::CutPixels},
        {"a stream that ends with its last row", Bytes(rowsThenNoEnd), BitmapFault::None},
        {"a compressed size beyond the file", Bytes(sizeBeyond), BitmapFault::CutPixels},
        {"no compressed size: the rest of the file", Bytes(noSize), BitmapFault::None},
    };
    for (const Row &row : rows) {
        INFO(std::string(row.name));
        CHECK(Check(row.file) == Name(row.fault));
    }
}

TEST_CASE("no file cut short of a sound bitmap passes, wherever it breaks off")
{
    for (const Bmp &b : {TrueColourBmp(), PalettedBmp(), RunLength8Bmp()}) {
        const std::string whole = Bytes(b);
        // The whole file has to pass first; otherwise the cuts below could fail for another reason
        // and prove nothing.
        REQUIRE(Check(whole) == Name(BitmapFault::None));
        // Even the loss of the last byte must be noticed, so the three sample bitmaps may not
        // carry spare bytes at their end.
        for (std::size_t size = 0; size < whole.size(); ++size) {
            CAPTURE(size);
            CHECK(Check(whole.substr(0, size)) != Name(BitmapFault::None));
        }
    }
}

TEST_CASE("what the loader does not take is refused before any arithmetic")
{
    // Neither pair can be decoded: compression 4 with 0 bits is an embedded JPEG, and compression
    // 1 is RLE8, which goes with 8 bits and not 24.
    Bmp jpeg = TrueColourBmp();
    jpeg.bits = 0;
    jpeg.compression = 4;
    Bmp rleOf24 = TrueColourBmp();
    rleOf24.compression = 1;
    for (const Bmp &b : {jpeg, rleOf24})
        CHECK(Check(Bytes(b)) == Name(BitmapFault::Unsupported));
}

TEST_CASE("a picture too large for any file does not overflow the arithmetic")
{
    Bmp huge = TrueColourBmp();
    // A row takes 2147483647 x 4 = 8589934588 bytes, already beyond 32 bits, and that many rows
    // come to just under 2^64, beyond a signed 64-bit number. The negative height means rows
    // stored from the top down.
    huge.width = 0x7fffffff;
    huge.height = -0x7fffffff;
    huge.bits = 32;
    CHECK(Check(Bytes(huge)) == Name(BitmapFault::CutPixels));
    Bmp offsetBeyond = TrueColourBmp();
    std::string file = Bytes(offsetBeyond);
    // Bytes 10 and 11 are the low half of the little-endian pixel offset, which now is at least
    // 65535 and far past the end of this small file.
    file[10] = '\xff';
    file[11] = '\xff';
    CHECK(Check(file) == Name(BitmapFault::CutPixels));
}

TEST_CASE("the fixture bitmaps of other encoders pass, the cut one does not")
{
    const struct {
        const char *file;
        BitmapFault fault;
    } cases[] = {
        {"palette8.bmp", BitmapFault::None},
        {"rle8.bmp", BitmapFault::None},
        {"true24.bmp", BitmapFault::None},
        {"truncated.bmp", BitmapFault::CutPixels},
    };
    for (const auto &c : cases) {
        INFO(std::string(c.file));
        std::ifstream in(std::string(LUMORA_TEST_DATA "/bitmaps/") + c.file, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // A fixture that cannot be opened reads as empty and stops the test here.
        REQUIRE(!bytes.empty());
        CHECK(Check(bytes) == Name(c.fault));
    }
}
