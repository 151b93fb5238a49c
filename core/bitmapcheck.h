#pragma once

#include "core/geometry.h"

#include <cstddef>
#include <optional>

namespace lumora {

// What a BMP file's headers promise, set against the bytes it holds. The system's loader trusts
// the headers and reads where they point, so a file cut short (a copy that broke off, a damaged
// medium) must be caught before it is handed over.
enum class BitmapFault {
    None,        // every byte the headers promise is there
    NotABitmap,  // no "BM" signature
    CutHeader,   // the file or information header is incomplete
    Unsupported, // a header size, plane or bit count or compression that the loader does not take
    CutPalette,  // the colour masks or the colour table are incomplete
    CutPixels,   // fewer pixel bytes than the picture needs, or an RLE stream that runs past them
};

// Checks the whole file's bytes: BITMAPCOREHEADER and BITMAPINFOHEADER to V5, uncompressed, with
// bit fields, RLE8 and RLE4. The one rule of what a Windows background is: the Windows player shows
// what passes, and the medium's check and the wizard's Finish refuse what does not.
BitmapFault CheckBitmapFile(const unsigned char *bytes, std::size_t size);

// The picture's width and height in pixels, as the headers of a file that CheckBitmapFile passes
// give them (rows stored from the top down count as many as any others); none for a file it
// refuses. Only the headers are read: the size of a large background costs no decoding.
std::optional<Size> BitmapPictureSize(const unsigned char *bytes, std::size_t size);

} // namespace lumora
