/*
 * Builds BMP files in memory from a description of their parts, and from them a table of pictures
 * with the fault a reader should find in each. BmpBytes() writes the parts as given and checks
 * nothing, so a header can contradict its pixels. The cases start from a few sound pictures,
 * change single fields or cut the finished bytes short, and name the expected fault, with width
 * and height where the picture can be shown.
 */
#include "support_bitmaps.h"

namespace lumora::testing {

namespace {

// Lowest byte first, as BMP stores numbers, and higher bytes are dropped: 0x07e0 in four bytes
// gives e0 07 00 00. A height of -2 arrives as fe ff ff ff.
void Put(std::string &out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out += char((value >> (8 * i)) & 0xFF);
}

// The headers stay as they were and still promise the full size; only the end is missing.
std::string Cut(const BmpParts &b, std::size_t size)
{
    return BmpBytes(b).substr(0, size);
}

// The masks of 32-bit pixels as Windows' own encoders write them: red, green, blue (and alpha).
std::string Masks32(bool alpha)
{
    // Twelve bytes, or sixteen with alpha.
    std::string masks;
    Put(masks, 0x00ff0000, 4);
    Put(masks, 0x0000ff00, 4);
    Put(masks, 0x000000ff, 4);
    if (alpha)
        Put(masks, 0xff000000, 4);
    return masks;
}

} // namespace

std::string BmpBytes(const BmpParts &b)
{
    std::string info;
    Put(info, b.headerSize, 4);
    // The 12-byte core header has 16-bit sizes and ends after the bit depth, so compression, image
    // size and colour count are not written.
    if (b.headerSize == 12) {
        Put(info, std::uint32_t(b.width), 2);
        Put(info, std::uint32_t(b.height), 2);
        Put(info, b.planes, 2);
        Put(info, b.bits, 2);
    } else {
        Put(info, std::uint32_t(b.width), 4);
        Put(info, std::uint32_t(b.height), 4);
        Put(info, b.planes, 2);
        Put(info, b.bits, 2);
        Put(info, b.compression, 4);
        Put(info, b.imageSize, 4);
        Put(info, 2835, 4);
        Put(info, 2835, 4);
        Put(info, b.coloursUsed, 4);
        Put(info, 0, 4);
        // The fields above fill 40 bytes; longer headers get zeros for the rest.
        info.resize(b.headerSize, '\0');
    }
    // Core palettes have three bytes an entry, the others four.
    const std::string palette(b.palette * (b.headerSize == 12 ? 3 : 4), '\x40');
    // Pixels follow the file header, information header, masks and palette. For the paletted
    // picture that is 14 + 40 + 1024 = 1078.
    const std::size_t offset = 14 + info.size() + b.extra.size() + palette.size();
    std::string file = "BM";
    Put(file, std::uint32_t(offset + b.pixels.size()), 4);
    Put(file, 0, 4);
    Put(file, b.offsetGiven ? std::uint32_t(offset) : 0, 4);
    return file + info + b.extra + palette + b.pixels;
}

BmpParts TrueColourBmp()
{
    BmpParts b;
    // Rows are padded to multiples of four bytes: three pixels take 9, padded to 12, and two rows
    // make 24.
    b.pixels = std::string(24, '\x7f');
    return b;
}

BmpParts PalettedBmp()
{
    BmpParts b;
    b.bits = 8;
    b.palette = 256;
    // Three one-byte pixels padded to four, times two rows. Index 1 also fits the table of two
    // colours used below.
    b.pixels = std::string(8, '\x01');
    return b;
}

BmpParts RunLength8Bmp()
{
    BmpParts b = PalettedBmp();
    b.width = 4;
    b.height = 3;
    b.compression = 1;
    // The length is given because the data holds zero bytes, at the first of which a plain literal
    // would end.
    b.pixels = std::string("\x04\x05\x00\x00"         // four pixels of colour 5, end of line
                           "\x00\x03\x01\x02\x03\x00" // three literal pixels and a pad byte
                           "\x01\x09\x00\x00"         // one pixel, end of line
                           "\x00\x02\x01\x00"         // a delta, one pixel right
                           "\x00\x01",                // the end of the picture
                           20);
    b.imageSize = std::uint32_t(b.pixels.size());
    return b;
}

std::vector<BitmapCase> BitmapCases()
{
    BmpParts core = PalettedBmp();
    core.headerSize = 12;
    core.bits = 4;
    core.palette = 16;
    core.pixels = std::string(8, '\x11'); // two rows of 4 bytes
    BmpParts core32 = core;
    core32.bits = 32;
    core32.palette = 0;
    core32.pixels = std::string(24, '\0');
    // The three masks stand between header and pixels. A row of three 16-bit pixels takes 6 bytes,
    // padded to 8.
    BmpParts fields = TrueColourBmp();
    fields.bits = 16;
    fields.compression = 3;
    Put(fields.extra, 0xf800, 4); // 5, 6 and 5 bits of red, green and blue
    Put(fields.extra, 0x07e0, 4);
    Put(fields.extra, 0x001f, 4);
    fields.pixels = std::string(16, '\x00');
    BmpParts fields32 = TrueColourBmp();
    fields32.bits = 32;
    fields32.compression = 3;
    fields32.extra = Masks32(false);
    fields32.pixels = std::string(24, '\x00');
    BmpParts alphaFields = fields32;
    alphaFields.compression = 6;
    alphaFields.extra = Masks32(true);
    BmpParts plain32 = TrueColourBmp();
    plain32.bits = 32;
    plain32.pixels = std::string(24, '\x20');
    BmpParts topDown = TrueColourBmp();
    // A negative height marks rows stored from the top down.
    topDown.height = -2;
    BmpParts fewColours = PalettedBmp();
    fewColours.coloursUsed = 2;
    fewColours.palette = 2;
    BmpParts noOffset = PalettedBmp();
    noOffset.offsetGiven = false;
    BmpParts rle4 = RunLength8Bmp();
    rle4.bits = 4;
    rle4.compression = 2;
    rle4.palette = 16;
    // five literal pixels take three bytes, padded to four
    rle4.pixels = std::string("\x00\x05\x12\x34\x50\x00\x00\x00\x00\x01", 10);
    rle4.imageSize = 10;
    // The data stops without the end mark 00 01, and that makes it cut. The RLE4 picture above
    // also fills one row only, but it has the mark and counts as whole.
    BmpParts rleFirstRowOnly = RunLength8Bmp();
    rleFirstRowOnly.height = 2;
    rleFirstRowOnly.pixels = std::string("\x04\x05\x00\x00", 4); // row 1 of 2, then nothing
    rleFirstRowOnly.imageSize = 4;
    BmpParts rleTopDown = RunLength8Bmp();
    rleTopDown.height = -3;
    BmpParts v5 = TrueColourBmp();
    v5.headerSize = 124;
    v5.bits = 32;
    v5.compression = 3;
    v5.pixels = std::string(24, '\x00');
    // The pixel bytes are still the plain ones; the header alone must lead to the refusal.
    BmpParts pngInside = TrueColourBmp();
    pngInside.bits = 0;
    pngInside.compression = 5;
    BmpParts bits12 = TrueColourBmp();
    bits12.bits = 12;
    BmpParts twoPlanes = TrueColourBmp();
    twoPlanes.planes = 2;
    BmpParts os2v2 = TrueColourBmp();
    os2v2.headerSize = 64;
    BmpParts noWidth = TrueColourBmp();
    noWidth.width = 0;

    // 29 bytes, with the length given because of the zeros inside; the header names 20 by 10
    // pixels.
    const std::string png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x14\0\0\0\x0a\x08\x02\0\0\0", 29);
    using F = BitmapFault;
    // Each cut falls inside the part it names. The headers end at byte 54, so 60 lies in the
    // second mask, 54 + 1000 inside the 1024-byte palette, and 54 + 23 is one byte short of the
    // pixels. The core palette is 48 bytes from byte 26, so 26 + 47 also lacks one. In the
    // top-down picture 54 + 13 leaves one byte of the second row. An empty file counts as a cut
    // header, while wrong first letters make it no bitmap.
    return {
        {"24 bits", BmpBytes(TrueColourBmp()), F::None, 3, 2},
        {"8 bits with its table", BmpBytes(PalettedBmp()), F::None, 3, 2},
        {"32 bits without masks", BmpBytes(plain32), F::None, 3, 2},
        {"the core header with a table of three-byte entries", BmpBytes(core), F::None, 3, 2},
        {"16 bits with its three masks", BmpBytes(fields), F::None, 3, 2},
        {"32 bits with its three masks", BmpBytes(fields32), F::None, 3, 2},
        {"rows from the top down", BmpBytes(topDown), F::None, 3, 2},
        {"a table of the two colours the header names", BmpBytes(fewColours), F::None, 3, 2},
        {"no pixel offset: the pixels follow the table", BmpBytes(noOffset), F::None, 3, 2},
        {"RLE8", BmpBytes(RunLength8Bmp()), F::None, 4, 3},
        {"RLE4 with a padded literal run", BmpBytes(rle4), F::None, 4, 3},
        {"a V5 header with its masks inside", BmpBytes(v5), F::None, 3, 2},
        {"32 bits in the core header", BmpBytes(core32), F::Unsupported},
        {"four masks with alpha (BI_ALPHABITFIELDS)", BmpBytes(alphaFields), F::Unsupported},
        {"RLE8 that stops after row 1 of 2", BmpBytes(rleFirstRowOnly), F::CutPixels},
        {"RLE stored from the top down", BmpBytes(rleTopDown), F::Unsupported},
        {"a PNG inside the BMP", BmpBytes(pngInside), F::Unsupported},
        {"12 bits a pixel", BmpBytes(bits12), F::Unsupported},
        {"two planes", BmpBytes(twoPlanes), F::Unsupported},
        {"an OS/2 2.x header", BmpBytes(os2v2), F::Unsupported},
        {"no width", BmpBytes(noWidth), F::Unsupported},
        {"a PNG file", png, F::NotABitmap},
        {"an empty file", "", F::CutHeader},
        {"BM and nothing more", "BM", F::CutHeader},
        {"a menu file", "Lumora Programmer Menu Definition File. Version: 4.0.0\r\n", F::NotABitmap},
        {"cut in the file header", Cut(TrueColourBmp(), 12), F::CutHeader},
        {"cut in the information header", Cut(TrueColourBmp(), 30), F::CutHeader},
        {"cut in the masks", Cut(fields, 60), F::CutPalette},
        {"cut in the palette", Cut(PalettedBmp(), 54 + 1000), F::CutPalette},
        {"cut in the core header's palette", Cut(core, 26 + 47), F::CutPalette},
        {"cut in the pixels", Cut(TrueColourBmp(), 54 + 23), F::CutPixels},
        {"cut in the pixels of a top-down picture", Cut(topDown, 54 + 13), F::CutPixels},
    };
}

std::string BitmapFaultName(BitmapFault fault)
{
    // Indexed by the enumerator's value, so the names must keep the order of BitmapFault and a new
    // fault needs its name here, or the index runs past the end.
    static const char *const names[] = {"None",        "NotABitmap", "CutHeader",
                                        "Unsupported", "CutPalette", "CutPixels"};
    return names[int(fault)];
}

} // namespace lumora::testing
