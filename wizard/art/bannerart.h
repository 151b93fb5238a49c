#pragma once

#include <QSizeF>

class QPainter;

namespace lumora::wizard {

// The banner down the wizard window's left edge, in twips.
constexpr int BannerWidthTwips = 705;
constexpr int BannerHeightTwips = 5310;
// At the usual 96 dots per inch, 15 twips a pixel: the size of the picture the build paints.
constexpr int BannerPictureTwipsPerPixel = 15;

// Paints the banner's picture over an area of `size` pixels from the painter's origin: the disc of
// the demo medium on its night sky, with the wizard's name.
void PaintBannerArt(QPainter &painter, QSizeF size);

} // namespace lumora::wizard
