#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace lumora {

// Whether the Windows player can show a background: it loads BMP files only, through the system
// (LoadImageW), which reads uncompressed, RLE and bit-field BMPs of 1 to 32 bits a pixel, and
// nothing else (no PNG or JPEG, not even inside a BMP).
struct WindowsBitmapVerdict {
    bool readable = false;
    std::u16string reason; // why not, for an author: "it is a PNG file"
};

// `head` is the start of the file (at least its first 64 bytes when it has them), `fileSize` its
// whole size.
WindowsBitmapVerdict JudgeWindowsBitmap(std::string_view head, std::uint64_t fileSize);

} // namespace lumora
