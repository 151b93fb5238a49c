#include "core/displayscale.h"

namespace lumora {

namespace {

// Division rounded towards minus infinity, for places left of or above the window too.
long long FloorDiv(long long a, long long b)
{
    const long long q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

} // namespace

int DisplayScale::toDevice(int designPixels) const
{
    return int(FloorDiv(2LL * designPixels * m_dpi + DesignDpi, 2LL * DesignDpi));
}

Size DisplayScale::toDevice(Size design) const
{
    return Size{toDevice(design.width), toDevice(design.height)};
}

Rect DisplayScale::toDevice(const Rect &design) const
{
    const int left = toDevice(design.left);
    const int top = toDevice(design.top);
    return Rect{left, top, toDevice(design.left + design.width) - left,
                toDevice(design.top + design.height) - top};
}

// Design pixel k covers the device pixels from toDevice(k) up to toDevice(k + 1), so device pixel
// d lies in the largest k whose edge rounds to d or less: k * dpi / 96 < d + 1/2.
int DisplayScale::toDesign(int devicePixels) const
{
    return int(FloorDiv((2LL * devicePixels + 1) * DesignDpi - 1, 2LL * m_dpi));
}

int DisplayScale::twipsToDevice(int twips) const
{
    const long long twipsPerInch = 1440;
    return int(FloorDiv(2LL * twips * m_dpi + twipsPerInch, 2 * twipsPerInch));
}

int DisplayScale::deviceToTwips(int devicePixels) const
{
    const long long twipsPerInch = 1440;
    return int(FloorDiv(2LL * devicePixels * twipsPerInch + m_dpi, 2LL * m_dpi));
}

} // namespace lumora
