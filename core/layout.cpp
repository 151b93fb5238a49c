#include "core/layout.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace lumora {

int TwipsPerPixel(double logicalDpi)
{
    // A screen that reports no usable density is taken as the common 96 dpi.
    if (!(logicalDpi > 0))
        return 15;
    return std::max(1, RoundHalfEven(1440.0 / logicalDpi));
}

int RoundHalfEven(double value)
{
    if (std::isnan(value))
        return 0;
    double whole = std::floor(value);
    double fraction = value - whole;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0))
        whole += 1;
    // Converting a double beyond the int range is undefined; saturate instead.
    if (whole >= double(INT_MAX))
        return INT_MAX;
    if (whole <= double(INT_MIN))
        return INT_MIN;
    return int(whole);
}

Point WindowPlace(int displayPos, Size screen, Size window)
{
    const int right = screen.width - window.width;
    const int bottom = screen.height - window.height;
    switch (displayPos) {
    case 1:
        return {0, 0};
    case 2:
        return {right, 0};
    case 3:
        return {0, bottom};
    case 4:
        return {right, bottom};
    default:
        // Whole twips: an odd difference loses half a twip, far below one pixel.
        return {right / 2, bottom / 2};
    }
}

std::vector<Point> ColumnOrRow(Point first, Size buttonSize, int gap, int alignVal, int count)
{
    std::vector<Point> places;
    if (count <= 0)
        return places;
    places.reserve(std::size_t(count));
    places.push_back(first);
    const Point advance =
        alignVal == 0 ? Point{0, buttonSize.height + gap} : Point{buttonSize.width + gap, 0};
    for (int i = 1; i < count; ++i)
        places.push_back(places.back() + advance);
    return places;
}

Readjusted ReadjustOffFormButtons(double left, double top, Size window)
{
    Readjusted result{left, top, false};
    auto offWindow = [&] { return result.left > window.width || result.top > window.height; };
    while (offWindow()) {
        const double newLeft = result.left / 15;
        const double newTop = result.top / 15;
        // A window of negative size, or an infinite coordinate, would otherwise divide for ever.
        if (newLeft == result.left && newTop == result.top)
            break;
        result.left = newLeft;
        result.top = newTop;
        result.moved = true;
    }
    return result;
}

} // namespace lumora
