/*
 * Blends the four pixels around a fractional position into one, byte by byte, weighted by how near
 * each lies.
 */
#include "x11/pixelsampling.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace lumora::x11 {

std::uint32_t SampledPixel(const std::uint32_t *pixels, Size size, double x, double y)
{
    // The clamps keep every index inside the picture, which must be at least one pixel each way; a
    // point beyond an edge takes the edge's colour.
    x = std::clamp(x, 0.0, double(size.width - 1));
    y = std::clamp(y, 0.0, double(size.height - 1));
    const int x0 = int(x), y0 = int(y);
    const int x1 = std::min(x0 + 1, size.width - 1), y1 = std::min(y0 + 1, size.height - 1);
    const double fx = x - x0, fy = y - y0;
    const auto at = [pixels, size](int px, int py) {
        return pixels[std::size_t(py) * std::size_t(size.width) + std::size_t(px)];
    };
    const std::uint32_t a = at(x0, y0), b = at(x1, y0), c = at(x0, y1), d = at(x1, y1);
    std::uint32_t out = 0;
    for (int shift = 0; shift <= 24; shift += 8) {
        const auto part = [shift](std::uint32_t v) { return double((v >> shift) & 0xFF); };
        const double top = part(a) + (part(b) - part(a)) * fx;
        const double bottom = part(c) + (part(d) - part(c)) * fx;
        // A weighted mean of bytes stays within 0 to 255, so no carry reaches the next byte: 100
        // and 200 at fx 0.25 give 125.
        out |= std::uint32_t(std::lround(top + (bottom - top) * fy)) << shift;
    }
    return out;
}

} // namespace lumora::x11
