#include "core/bitmappixels.h"

#include "core/bitmapcheck.h"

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
    explicit Channel(std::uint32_t mask)
    {
        if (mask == 0)
            return;
        while ((mask & 1u) == 0) {
            mask >>= 1;
            ++m_shift;
        }
        while ((mask & 1u) != 0 && m_length < 32) {
            mask >>= 1;
            ++m_length;
        }
        if (m_length > 8) {
            m_shift += m_length - 8;
            m_length = 8;
        }
    }

    std::uint32_t of(std::uint32_t pixel) const
    {
        if (m_length == 0)
            return 0;
        const std::uint32_t value = (pixel >> m_shift) & ((1u << m_length) - 1);
        std::uint32_t widened = value << (8 - m_length);
        for (int filled = m_length; filled < 8; filled += m_length)
            widened |= widened >> m_length;
        return widened & 0xFF;
    }

  private:
    int m_shift = 0;
    int m_length = 0;
};

struct Layout {
    std::uint32_t headerSize = 0;
    int width = 0;
    int height = 0; // rows, whichever way they are stored
    bool topDown = false;
    std::uint32_t bits = 0;
    std::uint32_t compression = 0;
    std::uint32_t masks[3] = {0, 0, 0}; // red, green, blue
    std::vector<std::uint32_t> palette; // 0x00RRGGBB
    const unsigned char *pixels = nullptr;
    std::size_t available = 0; // pixel bytes there are (of a run-length stream, as the header gives)
};

std::vector<std::uint32_t> ReadPalette(const unsigned char *bytes, const Layout &layout,
                                       std::uint32_t coloursUsed)
{
    std::size_t count = 0;
    std::size_t entryBytes = 4;
    if (layout.headerSize == CoreHeaderSize) {
        entryBytes = 3;
        count = layout.bits <= 8 ? std::size_t(1) << layout.bits : 0;
    } else {
        count = coloursUsed < 256 ? coloursUsed : 256;
        if (count == 0 && layout.bits <= 8)
            count = std::size_t(1) << layout.bits;
    }
    const bool masksAfter = layout.headerSize == 40 && layout.compression == BitFields;
    const unsigned char *at = bytes + FileHeaderSize + layout.headerSize + (masksAfter ? 12 : 0);
    std::vector<std::uint32_t> palette(count);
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
        layout.topDown = std::int32_t(Read32(info + 8)) < 0;
        layout.bits = Read16(info + 14);
        layout.compression = Read32(info + 16);
        imageSize = Read32(info + 20);
        coloursUsed = Read32(info + 32);
    }
    if (layout.compression == BitFields) {
        for (int i = 0; i < 3; ++i)
            layout.masks[i] = Read32(info + 40 + 4 * i); // after the header of 40, or inside the later ones
    } else if (layout.bits == 16) {
        layout.masks[0] = 0x7C00;
        layout.masks[1] = 0x03E0;
        layout.masks[2] = 0x001F;
    }
    layout.palette = ReadPalette(bytes, layout, coloursUsed);
    layout.pixels = bytes + pixelOffset;
    layout.available = size - pixelOffset;
    if ((layout.compression == Rle8 || layout.compression == Rle4) && imageSize != 0)
        layout.available = imageSize;
    return layout;
}

std::uint32_t PaletteColour(const Layout &layout, std::uint32_t index)
{
    return index < layout.palette.size() ? layout.palette[index] : 0; // beyond the table: black
}

std::uint32_t *RowOf(BitmapPixels &picture, const Layout &layout, int storedRow)
{
    const int row = layout.topDown ? storedRow : layout.height - 1 - storedRow;
    return picture.pixels.data() + std::size_t(row) * std::size_t(layout.width);
}

void DecodeRows(const Layout &layout, BitmapPixels &picture)
{
    const std::size_t stride = (std::size_t(layout.width) * layout.bits + 31) / 32 * 4;
    const Channel red(layout.masks[0]), green(layout.masks[1]), blue(layout.masks[2]);
    const bool masked = layout.bits == 16 || layout.compression == BitFields;
    for (int y = 0; y < layout.height; ++y) {
        const unsigned char *in = layout.pixels + std::size_t(y) * stride;
        std::uint32_t *out = RowOf(picture, layout, y);
        for (int x = 0; x < layout.width; ++x) {
            switch (layout.bits) {
            case 1:
                out[x] = PaletteColour(layout, (in[x / 8] >> (7 - x % 8)) & 1u);
                break;
            case 4:
                out[x] = PaletteColour(layout, (in[x / 2] >> (x % 2 == 0 ? 4 : 0)) & 0xFu);
                break;
            case 8:
                out[x] = PaletteColour(layout, in[x]);
                break;
            case 24: {
                const unsigned char *p = in + std::size_t(x) * 3;
                out[x] = std::uint32_t(p[2]) << 16 | std::uint32_t(p[1]) << 8 | p[0];
                break;
            }
            default: {
                const std::uint32_t pixel =
                    layout.bits == 16 ? Read16(in + std::size_t(x) * 2) : Read32(in + std::size_t(x) * 4);
                out[x] =
                    masked ? red.of(pixel) << 16 | green.of(pixel) << 8 | blue.of(pixel) : pixel & 0xFFFFFFu;
                break;
            }
            }
        }
    }
}

// Run-length pixels land from the bottom row up; what no code reaches keeps the table's first
// colour, as in the system's freshly made picture.
class RunDecoder {
  public:
    RunDecoder(const Layout &layout, BitmapPixels &picture) : m_layout(layout), m_picture(picture) {}

    void run()
    {
        const unsigned char *data = m_layout.pixels;
        const std::size_t length = m_layout.available;
        const bool eightBits = m_layout.compression == Rle8;
        std::size_t at = 0;
        while (at + 2 <= length && m_y < m_layout.height) {
            const unsigned count = data[at];
            const unsigned code = data[at + 1];
            at += 2;
            if (count > 0) {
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
                m_x += data[at];
                m_y += data[at + 1];
                at += 2;
            } else {
                std::size_t bytes = eightBits ? code : (code + 1) / 2;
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
    void put(unsigned index)
    {
        if (m_x < m_layout.width && m_y < m_layout.height)
            RowOf(m_picture, m_layout, int(m_y))[m_x] = PaletteColour(m_layout, index);
        ++m_x;
    }

    const Layout &m_layout;
    BitmapPixels &m_picture;
    long long m_x = 0;
    long long m_y = 0;
};

} // namespace

std::optional<BitmapPixels> DecodeBitmapPixels(const unsigned char *bytes, std::size_t size)
{
    const std::optional<Size> pictureSize = BitmapPictureSize(bytes, size);
    const std::optional<std::size_t> pixelOffset = BitmapPixelOffset(bytes, size);
    if (!pictureSize || !pixelOffset ||
        (long long)pictureSize->width * pictureSize->height > LargestPicturePixels)
        return std::nullopt;
    const Layout layout = ReadLayout(bytes, size, *pictureSize, *pixelOffset);
    BitmapPixels picture;
    picture.size = *pictureSize;
    picture.pixels.assign(std::size_t(pictureSize->width) * std::size_t(pictureSize->height),
                          PaletteColour(layout, 0));
    if (layout.compression == Rle8 || layout.compression == Rle4)
        RunDecoder(layout, picture).run();
    else
        DecodeRows(layout, picture);
    return picture;
}

} // namespace lumora
