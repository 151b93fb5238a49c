#pragma once

#include "x11/menuscene.h"

#include <optional>
#include <string>

namespace lumora::x11 {

// The most pixels a background may have: a run-length file of a few bytes may name a picture of
// any size, and more than this is no screen's background.
constexpr long long LargestPicturePixels = 64LL * 1024 * 1024;

// The picture of a BMP file's bytes as Windows shows it, rows from the top: what the one bitmap
// rule passes decodes (1, 4 and 8 bits with their table, RLE8 and RLE4, 16 bits of 5-5-5 or of
// masks, 24, 32 bits plain or of masks, rows stored either way); nothing for what it refuses or
// for a picture above LargestPicturePixels.
std::optional<Picture> DecodeBitmap(const std::string &bytes);

} // namespace lumora::x11
