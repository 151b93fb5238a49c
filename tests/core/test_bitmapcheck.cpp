/*
 * Tests CheckBitmapFile on bitmaps put together byte by byte, then on files from disk. TrueColour,
 * Paletted and RunLength8 give sound pictures; a test changes some fields, and Bytes writes
 * header, masks, palette and pixels in file order. Bytes doesn't make the fields agree with each
 * other, so a header can promise more than the file holds. Check runs the checker and returns the
 * name of the fault, which the tests compare with the expected one.
 */
#include "core/bitmapcheck.h"

#include <doctest/doctest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using namespace lumora;

namespace {

// Compared by name, so that a failed check says which fault it found.
std::string Name(BitmapFault fault)
{
    // Indexed by the enumerator's value, so the names must keep the order of BitmapFault, and a
    // new fault needs its name here.
    static const char *const names[] = {"None",        "NotABitmap", "CutHeader",
                                        "Unsupported", "CutPalette", "CutPixels"};
    return names[int(fault)];
}

void Put(std::string &out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out += char((value >> (8 * i)) & 0xFF);
}

// What the header claims and what is written are set apart: coloursUsed and imageSize go into the
// header, while palette and pixels decide which bytes follow.
struct Bmp {
    std::uint32_t headerSize = 40;
    std::int32_t width = 3;
    std::int32_t height = 2;
    std::uint32_t bits = 24;
    std::uint32_t compression = 0;
    std::uint32_t imageSize = 0;
    std::uint32_t coloursUsed = 0;
    std::uint32_t palette = 0; // entries written
    std::string extra;         // masks, written between the header and the palette
    std::string pixels;
    bool offsetGiven = true;
};

std::string Bytes(const Bmp &b)
{
    std::string info;
    Put(info, b.headerSize, 4);
    // The 12-byte header has 16-bit dimensions and ends with the bit count, so compression,
    // imageSize and coloursUsed are not written for it.
    if (b.headerSize == 12) {
        Put(info, std::uint32_t(b.width), 2);
        Put(info, std::uint32_t(b.height), 2);
        Put(info, 1, 2);
        Put(info, b.bits, 2);
    } else {
        Put(info, std::uint32_t(b.width), 4);
        Put(info, std::uint32_t(b.height), 4);
        Put(info, 1, 2);
        Put(info, b.bits, 2);
        Put(info, b.compression, 4);
        Put(info, b.imageSize, 4);
        Put(info, 2835, 4);
        Put(info, 2835, 4);
        Put(info, b.coloursUsed, 4);
        Put(info, 0, 4);
        // The fields above fill 40 bytes; longer headers are padded with zeros. In a V5 header the
        // masks are among those zeros.
        info.resize(b.headerSize, '\0');
    }
    // Palette entries take three bytes behind the 12-byte header and four behind the others, so 16
    // entries are 48 bytes and 256 are 1024.
    const std::string palette(b.palette * (b.headerSize == 12 ? 3 : 4), '\x40');
    // For Paletted this is 14 + 40 + 0 + 1024 = 1078.
    const std::size_t offset = 14 + info.size() + b.extra.size() + palette.size();
    std::string file = "BM";
    Put(file, std::uint32_t(offset + b.pixels.size()), 4);
    Put(file, 0, 4);
    Put(file, b.offsetGiven ? std::uint32_t(offset) : 0, 4);
    return file + info + b.extra + palette + b.pixels;
}

std::string Check(const std::string &file)
{
    // The checker takes unsigned bytes, and the string has to outlive the call, as only a pointer
    // and a length are passed.
    return Name(CheckBitmapFile(reinterpret_cast<const unsigned char *>(file.data()), file.size()));
}

// 3 x 2 pixels of 24 bits: rows of 9 bytes padded to 12.
Bmp TrueColour()
{
    Bmp b;
    b.pixels = std::string(24, '\x7f');
    return b;
}

// 3 x 2 pixels of 8 bits with a full table: rows of 4 bytes.
Bmp Paletted()
{
    Bmp b;
    b.bits = 8;
    b.palette = 256;
    b.pixels = std::string(8, '\x01');
    return b;
}

// 4 x 3 pixels in RLE8: a run, a literal run of three (padded), a delta, and the end.
Bmp RunLength8()
{
    Bmp b = Paletted();
    b.width = 4;
    b.height = 3;
    b.compression = 1;
    // The length is given because the codes contain zero bytes, at the first of which the string
    // would otherwise end. It must be kept in step with the codes: 4 + 6 + 4 + 4 + 2 = 20.
    b.pixels = std::string("\x04\x05\x00\x00"         // four pixels of colour 5, end of line
                           "\x00\x03\x01\x02\x03\x00" // three literal pixels and a pad byte
                           "\x01\x09\x00\x00"         // one pixel, end of line
                           "\x00\x02\x01\x00"         // a delta, one pixel right
                           "\x00\x01",                // the end of the picture
                           20);
    // Taken once from these pixels; a test that replaces them has to set imageSize again.
    b.imageSize = std::uint32_t(b.pixels.size());
    return b;
}

std::string Cut(const Bmp &b, std::size_t size)
{
    // The size counts from the start of the file, headers included. Sizes and offsets inside still
    // describe the whole picture.
    return Bytes(b).substr(0, size);
}

} // namespace

TEST_CASE("a bitmap is checked against the bytes its headers promise")
{
    Bmp core = Paletted();
    core.headerSize = 12;
    core.bits = 4;
    core.palette = 16;
    core.pixels = std::string(8, '\x11'); // two rows of 4 bytes
    Bmp fields = TrueColour();
    // Three pixels of 16 bits are 6 bytes, padded to 8, so two rows make 16. The three masks of 4
    // bytes each stand between header and pixels.
    fields.bits = 16;
    fields.compression = 3;
    fields.extra = std::string(12, '\xff');
    fields.pixels = std::string(16, '\x00');
    Bmp topDown = TrueColour();
    topDown.height = -2;
    Bmp fewColours = Paletted();
    // The header names 2 colours and just those are written, instead of the 256 that 8 bits can
    // address.
    fewColours.coloursUsed = 2;
    fewColours.palette = 2;
    Bmp noOffset = Paletted();
    noOffset.offsetGiven = false;
    Bmp rle4 = RunLength8();
    rle4.bits = 4;
    rle4.compression = 2;
    rle4.palette = 16;
    // five literal pixels take three bytes, padded to four
    rle4.pixels = std::string("\x00\x05\x12\x34\x50\x00\x00\x00\x00\x01", 10);
    rle4.imageSize = 10;
    // Three pixels of 32 bits fill 12 bytes without padding. The masks belong to the 124-byte
    // header, so extra stays empty.
    Bmp v5 = TrueColour();
    v5.headerSize = 124;
    v5.bits = 32;
    v5.compression = 3;
    v5.pixels = std::string(24, '\x00');

    struct Row {
        const char *name;
        std::string file;
        BitmapFault fault;
    };
    // The cuts are counted from the layout. A 40-byte header ends at 54, so 60 leaves half of the
    // 12 mask bytes, 54 + 1000 lacks 24 bytes of the table, and 54 + 23 lacks the last pixel byte.
    // The 12-byte header ends at 26, and 47 is one short of its 48 palette bytes. An empty file
    // counts as cut, not as foreign, since nothing in it contradicts a bitmap.
    const Row rows[] = {
        {"24 bits", Bytes(TrueColour()), BitmapFault::None},
        {"8 bits with its table", Bytes(Paletted()), BitmapFault::None},
        {"the core header with a table of three-byte entries", Bytes(core), BitmapFault::None},
        {"16 bits with its three masks", Bytes(fields), BitmapFault::None},
        {"rows from the top down", Bytes(topDown), BitmapFault::None},
        {"a table of the two colours the header names", Bytes(fewColours), BitmapFault::None},
        {"no pixel offset: the pixels follow the table", Bytes(noOffset), BitmapFault::None},
        {"RLE8", Bytes(RunLength8()), BitmapFault::None},
        {"RLE4 with a padded literal run", Bytes(rle4), BitmapFault::None},
        {"a V5 header with its masks inside", Bytes(v5), BitmapFault::None},
        {"an empty file", "", BitmapFault::CutHeader},
        {"a menu file", "Lumora Programmer Menu Definition File. Version: 4.0.0\r\n",
         BitmapFault::NotABitmap},
        {"cut in the file header", Cut(TrueColour(), 12), BitmapFault::CutHeader},
        {"cut in the information header", Cut(TrueColour(), 30), BitmapFault::CutHeader},
        {"cut in the masks", Cut(fields, 60), BitmapFault::CutPalette},
        {"cut in the palette", Cut(Paletted(), 54 + 1000), BitmapFault::CutPalette},
        {"cut in the core header's palette", Cut(core, 26 + 47), BitmapFault::CutPalette},
        {"cut in the pixels", Cut(TrueColour(), 54 + 23), BitmapFault::CutPixels},
        {"cut in the pixels of a top-down picture", Cut(topDown, 54 + 13), BitmapFault::CutPixels},
    };
    for (const Row &row : rows) {
        INFO(std::string(row.name));
        CHECK(Check(row.file) == Name(row.fault));
    }
}

TEST_CASE("a run-length picture's codes must lie within its stream")
{
    Bmp literalPast = RunLength8();
    // imageSize matches the bytes present here and in the next two pictures, so the fault can only
    // be found by following the codes.
    literalPast.pixels = std::string("\x00\x40\x01\x02\x03\x04", 6); // 64 literal pixels promised, 4 there
    literalPast.imageSize = 6;
    Bmp deltaPast = RunLength8();
    // A delta is 00 02 and two distances; the stream ends after the first of them.
    deltaPast.pixels = std::string("\x04\x05\x00\x00\x00\x02\x01", 7);
    deltaPast.imageSize = 7;
    Bmp noEnd = RunLength8();
    // The first ten bytes are the run with its end of line and the padded literal run, so the cut
    // falls between two codes.
    noEnd.pixels = noEnd.pixels.substr(0, 10); // two of three rows, no end code
    noEnd.imageSize = 10;
    Bmp rowsThenNoEnd = RunLength8();
    // Three runs of four pixels, each with its end of line, fill all three rows. That is enough
    // without the end code.
    rowsThenNoEnd.pixels = std::string("\x04\x05\x00\x00\x04\x06\x00\x00\x04\x07\x00\x00", 12);
    rowsThenNoEnd.imageSize = 12;
    Bmp sizeBeyond = RunLength8();
    // Claims 4000 bytes where 20 follow; the codes themselves are sound.
    sizeBeyond.imageSize = 4000;
    Bmp noSize = RunLength8();
    noSize.imageSize = 0;
    Bmp topDown = RunLength8();
    topDown.height = -3;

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
        {"RLE stored from the top down", Bytes(topDown), BitmapFault::Unsupported},
    };
    for (const Row &row : rows) {
        INFO(std::string(row.name));
        CHECK(Check(row.file) == Name(row.fault));
    }
}

TEST_CASE("no file cut short of a sound bitmap passes, wherever it breaks off")
{
    for (const Bmp &b : {TrueColour(), Paletted(), RunLength8()}) {
        const std::string whole = Bytes(b);
        // The whole file has to pass first, or the refusals below would prove nothing about the
        // cut.
        REQUIRE(Check(whole) == Name(BitmapFault::None));
        // Tries each length from 0 up to one byte short: for TrueColour, 54 header and 24 pixel
        // bytes, that is 0 to 77.
        for (std::size_t size = 0; size < whole.size(); ++size) {
            CAPTURE(size);
            CHECK(Check(whole.substr(0, size)) != Name(BitmapFault::None));
        }
    }
}

TEST_CASE("what the loader does not take is refused before any arithmetic")
{
    // Each of the four departs from a sound picture in its own way: a compression of 4 with no bit
    // count, a 64-byte header, no width, and run-length coding on 24 bits. The pixels are left
    // alone, so the answer has to come from the header.
    Bmp jpeg = TrueColour();
    jpeg.bits = 0;
    jpeg.compression = 4;
    Bmp os2 = TrueColour();
    os2.headerSize = 64;
    Bmp noWidth = TrueColour();
    noWidth.width = 0;
    Bmp rleOf24 = TrueColour();
    rleOf24.compression = 1;
    for (const Bmp &b : {jpeg, os2, noWidth, rleOf24})
        CHECK(Check(Bytes(b)) == Name(BitmapFault::Unsupported));
}

TEST_CASE("a picture too large for any file does not overflow the arithmetic")
{
    Bmp huge = TrueColour();
    // A row is 0x7fffffff x 4 bytes, about 8.6 thousand million, which no longer fits 32 bits. All
    // rows together come to 2^64 - 2^34 + 4 bytes, beyond a signed 64-bit number and only just
    // within an unsigned one.
    huge.width = 0x7fffffff;
    huge.height = -0x7fffffff;
    huge.bits = 32;
    CHECK(Check(Bytes(huge)) == Name(BitmapFault::CutPixels));
    Bmp offsetBeyond = TrueColour();
    std::string file = Bytes(offsetBeyond);
    // Bytes 10 to 13 hold the pixel offset, lowest byte first. Setting the lower two turns 54 into
    // 65535, far past the end of the 78-byte file.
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
        // The extra parentheses round the first iterator keep the line from being parsed as a
        // function declaration.
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // A file that can't be opened reads as empty; stopping here keeps that apart from a wrong
        // verdict of the checker.
        REQUIRE(!bytes.empty());
        CHECK(Check(bytes) == Name(c.fault));
    }
}
