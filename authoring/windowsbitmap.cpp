/*
 * Judges from a BMP's first bytes and its file size whether Windows can load it, without decoding
 * pixels. JudgeWindowsBitmap checks the signature, reads either kind of header into one Facts, and
 * JudgeFacts tests those values. The first test that fails gives the reason, so the order decides
 * what the author is told.
 */
#include "authoring/windowsbitmap.h"

#include "core/wavformat.h"

namespace lumora {

namespace {

constexpr std::size_t FileHeaderBytes = 14;
constexpr std::uint32_t CoreHeaderBytes = 12;

enum Compression : std::uint32_t { Rgb = 0, Rle8 = 1, Rle4 = 2, BitFields = 3, Jpeg = 4, Png = 5 };

// Names the common formats by their leading bytes, so that a picture merely renamed to .bmp gets a
// useful reason.
std::u16string OtherFormat(std::string_view head)
{
    if (head.substr(0, 8) == std::string_view("\x89PNG\r\n\x1a\n", 8))
        return u"it is a PNG file";
    if (head.substr(0, 3) == "\xff\xd8\xff")
        return u"it is a JPEG file";
    if (head.substr(0, 4) == "GIF8")
        return u"it is a GIF file";
    return u"it is no BMP file";
}

// The header's size field tells its version; the sizes accepted here all begin with the same
// 40-byte layout.
bool KnownInfoHeader(std::uint32_t size)
{
    return size == 40 || size == 52 || size == 56 || size == 108 || size == 124;
}

bool KnownDepth(int bits)
{
    return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
}

std::int32_t Signed32(std::string_view bytes, std::size_t at)
{
    return std::int32_t(LittleEndian32(bytes, at));
}

// 64 bits wide, so that the lowest 32-bit height can be negated without overflow.
struct Facts {
    std::int64_t width = 0;
    std::int64_t height = 0; // negative: stored top row first
    int planes = 0;
    int bits = 0;
    std::uint32_t compression = Rgb;
};

WindowsBitmapVerdict Refused(std::u16string reason)
{
    return {false, std::move(reason)};
}

WindowsBitmapVerdict JudgeFacts(const Facts &f, std::uint32_t pixelOffset, std::uint64_t fileSize)
{
    if (f.planes != 1 || !KnownDepth(f.bits))
        return Refused(u"its pixel format is not one Windows reads");
    if (f.compression == Jpeg || f.compression == Png)
        return Refused(u"it holds a compressed (JPEG or PNG) picture inside the BMP");
    const bool rle = f.compression == Rle8 || f.compression == Rle4;
    // RLE8 goes only with 8 bits a pixel, RLE4 with 4, and bit fields with 16 or 32.
    const bool fits = f.compression == Rgb || (f.compression == Rle8 && f.bits == 8) ||
                      (f.compression == Rle4 && f.bits == 4) ||
                      (f.compression == BitFields && (f.bits == 16 || f.bits == 32));
    // Run-length coded pictures have to be stored bottom row first, so a negative height is
    // refused for them.
    if (!fits || (rle && f.height < 0))
        return Refused(u"its compression is not one Windows reads");
    // Has to come before the size sum below, which casts the width to unsigned.
    if (f.width <= 0 || f.height == 0)
        return Refused(u"it has no pixels");
    if (pixelOffset >= fileSize)
        return Refused(u"the file ends before its pixels");
    if (f.compression == Rgb) {
        // Rows are padded to whole 4-byte units: 3 pixels of 24 bits are 72 bits, (72 + 31) / 32 =
        // 3 units, so 12 bytes.
        const std::uint64_t stride = (std::uint64_t(f.width) * std::uint64_t(f.bits) + 31) / 32 * 4;
        const std::uint64_t rows = std::uint64_t(f.height < 0 ? -f.height : f.height);
        if (pixelOffset + stride * rows > fileSize)
            return Refused(u"the file ends before its last row of pixels");
    }
    return {true, {}};
}

} // namespace

WindowsBitmapVerdict JudgeWindowsBitmap(std::string_view head, std::uint64_t fileSize)
{
    if (head.substr(0, 2) != "BM")
        return Refused(OtherFormat(head));
    // 14 + 12 = 26 bytes cover every field read for the short header; the longer one asks for its
    // 54 below.
    if (head.size() < FileHeaderBytes + CoreHeaderBytes || fileSize < head.size())
        return Refused(u"the file is cut short");
    const std::uint32_t pixelOffset = LittleEndian32(head, 10);
    const std::uint32_t headerSize = LittleEndian32(head, 14);
    Facts facts;
    // The short header holds 16-bit unsigned sizes and no compression field, so the height cannot
    // be negative and compression stays Rgb.
    if (headerSize == CoreHeaderBytes) {
        facts.width = LittleEndian16(head, 18);
        facts.height = LittleEndian16(head, 20);
        facts.planes = LittleEndian16(head, 22);
        facts.bits = LittleEndian16(head, 24);
    } else if (KnownInfoHeader(headerSize) && head.size() >= FileHeaderBytes + 40) {
        facts.width = Signed32(head, 18);
        facts.height = Signed32(head, 22);
        facts.planes = LittleEndian16(head, 26);
        facts.bits = LittleEndian16(head, 28);
        facts.compression = LittleEndian32(head, 30);
    } else {
        return Refused(u"its header is of a kind Windows does not read");
    }
    return JudgeFacts(facts, pixelOffset, fileSize);
}

} // namespace lumora
