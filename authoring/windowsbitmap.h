#pragma once

#include "core/geometry.h"

#include <QString>

#include <string>
#include <string_view>

namespace lumora {

// Whether the Windows player can show a background: the verdict of the player's own guard
// (core/bitmapcheck), which passes the BMP kinds Windows loads and whose bytes are all there, and
// nothing else (no PNG or JPEG, not even inside a BMP).
struct WindowsBitmapVerdict {
    bool readable = false;
    std::u16string reason; // why not, for an author: "it is a PNG file"
    Size size;             // the picture's, from its headers, when readable
};

// The whole file's bytes.
WindowsBitmapVerdict JudgeWindowsBitmap(std::string_view bytes);
// The file at `path`; one that cannot be read is no bitmap either.
WindowsBitmapVerdict JudgeWindowsBitmapFile(const QString &path);

} // namespace lumora
