/*
 * Derives the name of a picture's double-size twin and decides when that twin is wanted and fits.
 */
#include "core/sharppicture.h"

namespace lumora {

std::u16string SharpPictureName(const std::u16string &picture)
{
    const size_t nameStart = picture.find_last_of(u"\\/:");
    const size_t dot = picture.rfind(u'.');
    // A dot in a folder's name or directly after a separator starts no extension: "a.b\back"
    // becomes "a.b\back@2x".
    const bool hasExtension =
        dot != std::u16string::npos && (nameStart == std::u16string::npos || dot > nameStart + 1);
    const size_t at = hasExtension ? dot : picture.size();
    return picture.substr(0, at) + u"@2x" + picture.substr(at);
}

bool UsesSharpPicture(double scale)
{
    return scale >= SharpPictureScale;
}

bool IsSharpPictureSize(Size picture, Size sharp)
{
    return picture.width > 0 && picture.height > 0 && sharp.width == 2 * picture.width &&
           sharp.height == 2 * picture.height;
}

} // namespace lumora
