/*
 * Turns the bytes of a checked BMP into 32-bit pixels, rows from the top. DecodeBitmapInto first
 * has the size and pixel offset approved, then ReadLayout gathers header fields, masks and colour
 * table into a Layout. From there RunDecoder handles the run-length forms and RowDecoder the rest,
 * both placing rows through RowOf. ReadLayout, ReadPalette and DecodeRows compare nothing with the
 * file's size, so they must run after that approval.
 */
#include "core/bitmappixels.h"

#include "core/bitmapcheck.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace lumora {

namespace {

constexpr std::size_t FileHeaderSize = 14;
constexpr std::uint32_t CoreHeaderSize = 12;
constexpr std::uint32_t Rle8 = 1, Rle4 = 2, BitFields = 3;

std::uint32_t Read16(const unsigned char *p)
{
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8;
}

std::uint32_t Read32(const unsigned char *p)
{
    return Read16(p) | Read16(p + 2) << 16;
}

// One colour channel of a pixel of masks, widened to 8 bits by repeating its top bits, as the
// system draws such pixels.
class Channel {
  public:
    // Finds the lowest run of ones in the mask and tabulates the widened value for each number it
    // can hold. The mask 0x7C00 gives shift 10, length 5 and 32 entries.
    explicit Channel(std::uint32_t mask)
    {
        int length = 0;
        // A zero mask would never end the search for its lowest one bit. It keeps length 0, so its
        // channel reads 0 for any pixel.
        if (mask != 0) {
            while ((mask & 1u) == 0) {
                mask >>= 1;
                ++m_shift;
            }
            while ((mask & 1u) != 0 && length < 32) {
                mask >>= 1;
                ++length;
            }
        }
        // Wider channels keep their top 8 bits: a 10-bit mask at shift 20 becomes 8 bits at shift
        // 22. This also keeps the table within its 256 entries.
        if (length > 8) {
            m_shift += length - 8;
            length = 8;
        }
        m_valueMask = length == 0 ? 0 : (1u << length) - 1;
        for (std::uint32_t value = 0; value <= m_valueMask; ++value)
            m_widened[value] = Widened(value, length);
    }

    std::uint32_t of(std::uint32_t pixel) const { return m_widened[(pixel >> m_shift) & m_valueMask]; }

  private:
    static std::uint8_t Widened(std::uint32_t value, int length)
    {
        if (length == 0)
            return 0;
        // The value goes to the top of the byte and is copied down until 8 bits are filled. With 3
        // bits, 5 becomes 160, then 180, then 182; with 5 bits, 31 becomes 248, then 255.
        std::uint32_t widened = value << (8 - length);
        for (int filled = length; filled < 8; filled += length)
            widened |= widened >> length;
        return std::uint8_t(widened & 0xFF);
    }

    int m_shift = 0;
    std::uint32_t m_valueMask = 0;
    std::array<std::uint8_t, 256> m_widened{};
};

// The header facts both decoders work from. `pixels` points into the caller's bytes, so a Layout
// must not outlive them.
struct Layout {
    std::uint32_t headerSize = 0;
    int width = 0;
    int height = 0; // rows, whichever way they are stored
    bool topDown = false;
    std::uint32_t bits = 0;
    std::uint32_t compression = 0;
    std::uint32_t masks[3] = {0, 0, 0}; // red, green, blue
    std::vector<std::uint32_t> palette; // 0x00RRGGBB, 256 entries
    const unsigned char *pixels = nullptr;
    std::size_t available = 0; // pixel bytes there are (of a run-length stream, as the header gives)
};

std::vector<std::uint32_t> ReadPalette(const unsigned char *bytes, const Layout &layout,
                                       std::uint32_t coloursUsed)
{
    std::size_t count = 0;
    std::size_t entryBytes = 4;
    // The core header has 3-byte entries and no colour count, so its table is full for the depth:
    // 16 entries at 4 bits, none at 24.
    if (layout.headerSize == CoreHeaderSize) {
        entryBytes = 3;
        count = layout.bits <= 8 ? std::size_t(1) << layout.bits : 0;
    } else {
        // The cap keeps the loop below inside the 256 entries whatever the header says. A count of
        // 0 means a full table at 8 bits or fewer.
        count = coloursUsed < 256 ? coloursUsed : 256;
        if (count == 0 && layout.bits <= 8)
            count = std::size_t(1) << layout.bits;
    }
    // With the 40-byte header the three masks stand between header and table, so the table starts
    // at 14 + 40 + 12 = 66. Larger headers hold the masks within their own size.
    const bool masksAfter = layout.headerSize == 40 && layout.compression == BitFields;
    const unsigned char *at = bytes + FileHeaderSize + layout.headerSize + (masksAfter ? 12 : 0);
    // Every index of a byte looks up an entry: those beyond the table are black.
    std::vector<std::uint32_t> palette(256, 0);
    for (std::size_t i = 0; i < count; ++i, at += entryBytes)
        palette[i] = std::uint32_t(at[2]) << 16 | std::uint32_t(at[1]) << 8 | at[0];
    return palette;
}

Layout ReadLayout(const unsigned char *bytes, std::size_t size, Size picture, std::size_t pixelOffset)
{
    Layout layout;
    const unsigned char *info = bytes + FileHeaderSize;
    layout.headerSize = Read32(info);
    layout.width = picture.width;
    layout.height = picture.height;
    std::uint32_t coloursUsed = 0;
    std::uint32_t imageSize = 0;
    if (layout.headerSize == CoreHeaderSize) {
        layout.bits = Read16(info + 10);
    } else {
        // The sign of the stored height tells only the row order; the row count comes from
        // `picture`.
        layout.topDown = std::int32_t(Read32(info + 8)) < 0;
        layout.bits = Read16(info + 14);
        layout.compression = Read32(info + 16);
        imageSize = Read32(info + 20);
        coloursUsed = Read32(info + 32);
    }
    if (layout.compression == BitFields) {
        // Masks must be in place before a RowDecoder is made, since it builds its channel tables
        // from them once.
        for (int i = 0; i < 3; ++i)
            layout.masks[i] = Read32(info + 40 + 4 * i); // after the header of 40, or inside the later ones
    } else if (layout.bits == 16) {
        // Without masks of its own, a 16-bit pixel has 5 bits for each colour and its top bit is
        // ignored.
        layout.masks[0] = 0x7C00;
        layout.masks[1] = 0x03E0;
        layout.masks[2] = 0x001F;
    }
    layout.palette = ReadPalette(bytes, layout, coloursUsed);
    layout.pixels = bytes + pixelOffset;
    layout.available = size - pixelOffset;
    // A stated stream size ends the run-length data there, so bytes that follow it are not read as
    // codes. With 0 the stream may run to the end of the file.
    if ((layout.compression == Rle8 || layout.compression == Rle4) && imageSize != 0)
        layout.available = imageSize;
    return layout;
}

// Where the decoded rows go: `rowPixels` apart, rows from the top.
struct Target {
    std::uint32_t *pixels;
    std::size_t rowPixels;
    std::uint32_t setBits; // in every pixel
};

// Maps a row's place in the file to its place in the target. In a bottom-up picture of 10 rows,
// stored row 0 lands in row 9.
std::uint32_t *RowOf(const Target &target, const Layout &layout, int storedRow)
{
    const int row = layout.topDown ? storedRow : layout.height - 1 - storedRow;
    return target.pixels + std::size_t(row) * target.rowPixels;
}

// Decodes one stored row at a time, with the channel tables built once for the whole picture. It
// keeps a reference to the layout, which must outlive it.
class RowDecoder {
  public:
    RowDecoder(const Layout &layout, std::uint32_t setBits)
        : m_layout(layout), m_red(layout.masks[0]), m_green(layout.masks[1]), m_blue(layout.masks[2]),
          m_masked(layout.bits == 16 || layout.compression == BitFields), m_set(setBits)
    {
    }

    // Table pixels need no m_set here, because DecodeBitmapInto has already put the set bits into
    // the palette.
    void decode(const unsigned char *in, std::uint32_t *out) const
    {
        const int width = m_layout.width;
        const std::uint32_t *table = m_layout.palette.data();
        switch (m_layout.bits) {
        case 1:
            // The leftmost pixel is the highest bit: x = 10 reads byte 1 shifted right by 5.
            for (int x = 0; x < width; ++x)
                out[x] = table[(in[x / 8] >> (7 - x % 8)) & 1u];
            return;
        case 4:
            // The high half of a byte comes first, so x = 3 is the low half of byte 1.
            for (int x = 0; x < width; ++x)
                out[x] = table[(in[x / 2] >> (x % 2 == 0 ? 4 : 0)) & 0xFu];
            return;
        case 8:
            for (int x = 0; x < width; ++x)
                out[x] = table[in[x]];
            return;
        case 24:
            for (int x = 0; x < width; ++x, in += 3)
                out[x] = std::uint32_t(in[2]) << 16 | std::uint32_t(in[1]) << 8 | in[0] | m_set;
            return;
        case 16:
            for (int x = 0; x < width; ++x, in += 2)
                out[x] = masked(Read16(in));
            return;
        default:
            if (!m_masked) {
                // The fourth byte is dropped, so the top byte of the result comes from setBits
                // alone.
                for (int x = 0; x < width; ++x, in += 4)
                    out[x] = (Read32(in) & 0xFFFFFFu) | m_set;
                return;
            }
            for (int x = 0; x < width; ++x, in += 4)
                out[x] = masked(Read32(in));
            return;
        }
    }

  private:
    std::uint32_t masked(std::uint32_t pixel) const
    {
        return m_red.of(pixel) << 16 | m_green.of(pixel) << 8 | m_blue.of(pixel) | m_set;
    }

    const Layout &m_layout;
    const Channel m_red, m_green, m_blue;
    const bool m_masked;
    const std::uint32_t m_set;
};

void DecodeRows(const Layout &layout, const Target &target)
{
    // Stored rows are padded to 4 bytes: 5 pixels of 24 bits take 15 bytes and a stride of 16. The
    // multiplication is done in std::size_t so that wide rows do not overflow an int.
    const std::size_t stride = (std::size_t(layout.width) * layout.bits + 31) / 32 * 4;
    const RowDecoder decoder(layout, target.setBits);
    for (int y = 0; y < layout.height; ++y)
        decoder.decode(layout.pixels + std::size_t(y) * stride, RowOf(target, layout, y));
}

// Run-length pixels land from the bottom row up; what no code reaches keeps the table's first
// colour, as in the system's freshly made picture.
class RunDecoder {
  public:
    RunDecoder(const Layout &layout, const Target &target) : m_layout(layout), m_target(target) {}

    void run()
    {
        // The fill must come first: skips, short lines and an early end of the stream leave pixels
        // that no later step touches.
        for (int y = 0; y < m_layout.height; ++y)
            std::fill_n(RowOf(m_target, m_layout, y), m_layout.width, m_layout.palette[0]);
        const unsigned char *data = m_layout.pixels;
        const std::size_t length = m_layout.available;
        const bool eightBits = m_layout.compression == Rle8;
        std::size_t at = 0;
        // Codes come in pairs of bytes, so a single byte left over ends the decoding, as does
        // moving past the last row.
        while (at + 2 <= length && m_y < m_layout.height) {
            const unsigned count = data[at];
            const unsigned code = data[at + 1];
            at += 2;
            if (count > 0) {
                // A 4-bit run alternates the two halves of its code: count 5 with code 0x12 gives
                // 1, 2, 1, 2, 1.
                for (unsigned i = 0; i < count; ++i)
                    put(eightBits ? code : (i % 2 == 0 ? code >> 4 : code & 0xFu));
            } else if (code == 0) {
                m_x = 0;
                ++m_y;
            } else if (code == 1) {
                return;
            } else if (code == 2) {
                if (at + 2 > length)
                    return;
                // A skip moves right and onwards from the current place; unlike an end of line it
                // does not return to column 0.
                m_x += data[at];
                m_y += data[at + 1];
                at += 2;
            } else {
                // A code of 3 or more announces that many literal pixels. In 4 bits, 5 pixels take
                // 3 bytes, and the padding below makes it 4.
                std::size_t bytes = eightBits ? code : (code + 1) / 2;
                // A literal run that is cut off is not drawn at all, while what came before it
                // stays. The padding byte is not counted here, so a last run without one is still
                // drawn.
                if (at + bytes > length)
                    return;
                for (unsigned i = 0; i < code; ++i) {
                    const unsigned byte = data[at + (eightBits ? i : i / 2)];
                    put(eightBits ? byte : (i % 2 == 0 ? byte >> 4 : byte & 0xFu));
                }
                bytes += bytes & 1u; // literal runs are padded to 16 bits
                at += bytes;
            }
        }
    }

  private:
    // Pixels past the right edge are dropped rather than wrapped into the next row, but the column
    // still advances.
    void put(unsigned index)
    {
        if (m_x < m_layout.width && m_y < m_layout.height)
            RowOf(m_target, m_layout, int(m_y))[m_x] = m_layout.palette[index];
        ++m_x;
    }

    const Layout &m_layout;
    const Target &m_target;
    long long m_x = 0;
    long long m_y = 0;
};

} // namespace

std::optional<Size> DecodableBitmapSize(const unsigned char *bytes, std::size_t size)
{
    const std::optional<Size> pictureSize = BitmapPictureSize(bytes, size);
    // The product is taken in long long, as two int sides could overflow before the comparison.
    if (!pictureSize || (long long)pictureSize->width * pictureSize->height > LargestPicturePixels)
        return std::nullopt;
    return pictureSize;
}

bool DecodeBitmapInto(const unsigned char *bytes, std::size_t size, std::uint32_t *pixels,
                      std::size_t rowPixels, std::uint32_t setBits)
{
    const std::optional<Size> pictureSize = DecodableBitmapSize(bytes, size);
    const std::optional<std::size_t> pixelOffset = BitmapPixelOffset(bytes, size);
    // Every refusal comes before the first write, which keeps the caller's picture untouched on
    // false. Rows closer together than the width would overwrite each other.
    if (!pictureSize || !pixelOffset || rowPixels < std::size_t(pictureSize->width))
        return false;
    Layout layout = ReadLayout(bytes, size, *pictureSize, *pixelOffset);
    // Setting the bits in the table once covers indexed pixels, run-length pixels and the
    // background fill.
    for (std::uint32_t &colour : layout.palette)
        colour |= setBits;
    const Target target{pixels, rowPixels, setBits};
    if (layout.compression == Rle8 || layout.compression == Rle4)
        RunDecoder(layout, target).run();
    else
        DecodeRows(layout, target);
    return true;
}

std::optional<BitmapPixels> DecodeBitmapPixels(const unsigned char *bytes, std::size_t size)
{
    const std::optional<Size> pictureSize = DecodableBitmapSize(bytes, size);
    if (!pictureSize)
        return std::nullopt;
    BitmapPixels picture;
    picture.size = *pictureSize;
    // The limit on the picture's size was applied above, so it also bounds this allocation.
    picture.pixels.resize(std::size_t(pictureSize->width) * std::size_t(pictureSize->height));
    if (!DecodeBitmapInto(bytes, size, picture.pixels.data(), std::size_t(pictureSize->width)))
        return std::nullopt;
    return picture;
}

} // namespace lumora
