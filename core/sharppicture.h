#pragma once

#include "core/geometry.h"

#include <string>

namespace lumora {

// A background "back.bmp" may have a sharper twin "back@2x.bmp" beside it, of exactly twice its
// width and height: a screen that shows the menu at 1.5 times its design size or more draws that
// one instead of stretching the picture. The menu's size and layout stay those of the picture.
constexpr double SharpPictureScale = 1.5;

// "back.bmp" -> "back@2x.bmp", "pictures\back.bmp" -> "pictures\back@2x.bmp", "back" -> "back@2x".
std::u16string SharpPictureName(const std::u16string &picture);
bool UsesSharpPicture(double scale);
bool IsSharpPictureSize(Size picture, Size sharp);

} // namespace lumora
