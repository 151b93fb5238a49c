#include "core/bitmapcheck.h"

#include <cstdint>
#include <limits>

namespace lumora {

namespace {

constexpr std::uint64_t FileHeaderSize = 14;
constexpr std::uint64_t CoreHeaderSize = 12;
constexpr std::uint32_t Rgb = 0, Rle8 = 1, Rle4 = 2, BitFields = 3;

std::uint32_t Read16(const unsigned char *p)
{
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8;
}

std::uint32_t Read32(const unsigned char *p)
{
    return Read16(p) | Read16(p + 2) << 16;
}

struct Header {
    std::uint64_t size = 0; // of the information header
    std::int64_t width = 0;
    std::int64_t height = 0; // negative: rows from the top down
    std::uint32_t planes = 0;
    std::uint32_t bitCount = 0;
    std::uint32_t compression = Rgb;
    std::uint32_t imageSize = 0;
    std::uint32_t coloursUsed = 0;
};

bool KnownHeaderSize(std::uint64_t size)
{
    // The core header, then BITMAPINFOHEADER and its later forms (with masks, with alpha, V4, V5).
    return size == CoreHeaderSize || size == 40 || size == 52 || size == 56 || size == 108 || size == 124;
}

Header ReadHeader(const unsigned char *info, std::uint64_t size)
{
    Header h;
    h.size = size;
    if (size == CoreHeaderSize) {
        h.width = Read16(info + 4);
        h.height = Read16(info + 6);
        h.planes = Read16(info + 8);
        h.bitCount = Read16(info + 10);
        return h;
    }
    h.width = std::int32_t(Read32(info + 4));
    h.height = std::int32_t(Read32(info + 8));
    h.planes = Read16(info + 12);
    h.bitCount = Read16(info + 14);
    h.compression = Read32(info + 16);
    h.imageSize = Read32(info + 20);
    h.coloursUsed = Read32(info + 32);
    return h;
}

// What Windows documents for its desktop loader; Wine takes more (32 bits in a core header, the
// alpha masks of Windows CE, compressed rows from the top down), which Windows itself refuses.
bool LoaderTakes(const Header &h)
{
    if (h.width <= 0 || h.height == 0 || h.planes != 1)
        return false;
    const std::uint32_t bits = h.bitCount;
    if (h.size == CoreHeaderSize)
        return bits == 1 || bits == 4 || bits == 8 || bits == 24;
    switch (h.compression) {
    case Rgb:
        return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
    case BitFields:
        return bits == 16 || bits == 32;
    case Rle8:
        return bits == 8 && h.height > 0; // a compressed picture is always stored from the bottom up
    case Rle4:
        return bits == 4 && h.height > 0;
    default:
        return false; // JPEG and PNG inside a BMP are for printers, not for the screen
    }
}

// The colour masks that follow a BITMAPINFOHEADER; the later headers hold them inside.
std::uint64_t MaskBytes(const Header &h)
{
    if (h.size != 40)
        return 0;
    return h.compression == BitFields ? 12 : 0;
}

std::uint64_t PaletteBytes(const Header &h)
{
    if (h.size == CoreHeaderSize)
        return h.bitCount <= 8 ? (std::uint64_t(1) << h.bitCount) * 3 : 0;
    // The loader reads at most 256 entries, and for up to 8 bits per pixel a full table when the
    // header names no count.
    std::uint64_t colours = h.coloursUsed < 256 ? h.coloursUsed : 256;
    if (colours == 0 && h.bitCount <= 8)
        colours = std::uint64_t(1) << h.bitCount;
    return colours * 4;
}

bool RowsFit(const Header &h, std::uint64_t available)
{
    const std::uint64_t stride = (std::uint64_t(h.width) * h.bitCount + 31) / 32 * 4;
    const std::uint64_t rows = std::uint64_t(h.height < 0 ? -h.height : h.height);
    return stride <= available / rows;
}

// Walks the run-length codes as a decoder does, only to see that each code, delta and literal run
// lies within the stream: the stream ends with its end-of-picture code, or with its last row.
bool RunsFit(const unsigned char *data, std::uint64_t length, const Header &h)
{
    const bool eightBits = h.compression == Rle8;
    const std::uint64_t rows = std::uint64_t(h.height);
    std::uint64_t row = 0;
    std::uint64_t at = 0;
    while (at + 2 <= length) {
        const unsigned count = data[at];
        const unsigned code = data[at + 1];
        at += 2;
        if (count > 0)
            continue; // a run of one colour: both of its bytes are read
        if (code == 0) {
            ++row;
        } else if (code == 1) {
            return true;
        } else if (code == 2) {
            if (at + 2 > length)
                return false;
            row += data[at + 1];
            at += 2;
        } else {
            std::uint64_t literal = eightBits ? code : (code + 1) / 2;
            literal += literal & 1; // literal runs are padded to a 16-bit boundary
            if (at + literal > length)
                return false;
            at += literal;
        }
    }
    return row >= rows;
}

} // namespace

BitmapFault CheckBitmapFile(const unsigned char *bytes, std::size_t size)
{
    const std::uint64_t fileSize = size;
    if (fileSize < 2 || bytes[0] != 'B' || bytes[1] != 'M')
        return fileSize < 2 ? BitmapFault::CutHeader : BitmapFault::NotABitmap;
    if (fileSize < FileHeaderSize + 4)
        return BitmapFault::CutHeader;
    const std::uint64_t pixelOffset = Read32(bytes + 10);
    const std::uint64_t headerSize = Read32(bytes + FileHeaderSize);
    if (!KnownHeaderSize(headerSize))
        return BitmapFault::Unsupported;
    if (fileSize < FileHeaderSize + headerSize)
        return BitmapFault::CutHeader;
    const Header h = ReadHeader(bytes + FileHeaderSize, headerSize);
    if (!LoaderTakes(h))
        return BitmapFault::Unsupported;

    const std::uint64_t paletteEnd = FileHeaderSize + headerSize + MaskBytes(h) + PaletteBytes(h);
    if (fileSize < paletteEnd)
        return BitmapFault::CutPalette;
    // The pixels begin where the file header says; a header that says nothing has them follow the
    // colour table.
    const std::uint64_t pixels = pixelOffset != 0 ? pixelOffset : paletteEnd;
    if (fileSize < pixels)
        return BitmapFault::CutPixels;
    const std::uint64_t available = fileSize - pixels;
    if (h.compression != Rle8 && h.compression != Rle4)
        return RowsFit(h, available) ? BitmapFault::None : BitmapFault::CutPixels;
    // The decoder reads as many bytes as the header gives for the compressed picture.
    if (h.imageSize > available)
        return BitmapFault::CutPixels;
    const std::uint64_t stream = h.imageSize != 0 ? h.imageSize : available;
    return RunsFit(bytes + pixels, stream, h) ? BitmapFault::None : BitmapFault::CutPixels;
}

std::optional<Size> BitmapPictureSize(const unsigned char *bytes, std::size_t size)
{
    if (CheckBitmapFile(bytes, size) != BitmapFault::None)
        return std::nullopt;
    const Header h = ReadHeader(bytes + FileHeaderSize, Read32(bytes + FileHeaderSize));
    const std::int64_t height = h.height < 0 ? -h.height : h.height;
    if (height > std::numeric_limits<int>::max())
        return std::nullopt; // -2^31 rows stored from the top down: more than an int counts
    return Size{int(h.width), int(height)};
}

} // namespace lumora
