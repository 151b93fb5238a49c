#pragma once

#include "core/geometry.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace lumora {

// The most pixels a background may have: a run-length file of a few bytes may name a picture of
// any size, and more than this is no screen's background.
constexpr long long LargestPicturePixels = 64LL * 1024 * 1024;

// A picture's pixels, rows from the top, each 0x00RRGGBB.
struct BitmapPixels {
    Size size;
    std::vector<std::uint32_t> pixels;
};

// The picture of a BMP file's bytes as Windows shows it: what the one bitmap rule passes
// (bitmapcheck.h) decodes (1, 4 and 8 bits with their table, RLE8 and RLE4, 16 bits of 5-5-5 or
// of masks, 24, 32 bits plain or of masks, rows stored either way); nothing for what it refuses
// or for a picture above LargestPicturePixels. Channels of masks narrower than 8 bits widen by
// repeating their top bits, so a full channel is full; an index beyond the table is black, and
// what no run of a run-length picture reaches has the table's first colour.
std::optional<BitmapPixels> DecodeBitmapPixels(const unsigned char *bytes, std::size_t size);

// The size of the picture DecodeBitmapPixels would give; none where it gives none.
std::optional<Size> DecodableBitmapSize(const unsigned char *bytes, std::size_t size);
// The same pixels into a picture of that size the caller holds, rows `rowPixels` apart, with
// `setBits` set in each (0xFF000000 where the top byte is opacity); false (and nothing written)
// where DecodeBitmapPixels gives none.
bool DecodeBitmapInto(const unsigned char *bytes, std::size_t size, std::uint32_t *pixels,
                      std::size_t rowPixels, std::uint32_t setBits = 0);

} // namespace lumora
