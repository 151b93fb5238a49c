#pragma once

#include "core/geometry.h"

#include <cstdint>

namespace lumora::x11 {

// A pixel of a picture `size` large sampled between its pixel centres, as Qt's smooth transform
// draws a picture stretched: bilinear in each of the four bytes, the edges held. A byte that is 0
// in every pixel (a picture's unused top byte) stays 0.
std::uint32_t SampledPixel(const std::uint32_t *pixels, Size size, double x, double y);

} // namespace lumora::x11
