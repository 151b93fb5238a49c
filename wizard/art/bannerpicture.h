#pragma once

#include <QImage>

namespace lumora::wizard {

// The banner's picture as the build painted it with PaintBannerArt, at BannerPictureTwipsPerPixel
// (written by makebannerpicture into the build folder).
QImage BannerPicture();

} // namespace lumora::wizard
