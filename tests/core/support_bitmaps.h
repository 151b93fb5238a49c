#pragma once

#include "core/bitmapcheck.h"

#include <cstdint>
#include <string>
#include <vector>

namespace lumora::testing {

// A BMP file put together field by field, for the cases an encoder would never write.
struct BmpParts {
    std::uint32_t headerSize = 40;
    std::int32_t width = 3;
    std::int32_t height = 2;
    std::uint32_t planes = 1;
    std::uint32_t bits = 24;
    std::uint32_t compression = 0;
    std::uint32_t imageSize = 0;
    std::uint32_t coloursUsed = 0;
    std::uint32_t palette = 0; // entries written
    std::string extra;         // masks, written between the header and the palette
    std::string pixels;
    bool offsetGiven = true;
};

std::string BmpBytes(const BmpParts &b);

// 3 x 2 pixels of 24 bits: rows of 9 bytes padded to 12.
BmpParts TrueColourBmp();
// 3 x 2 pixels of 8 bits with a full table: rows of 4 bytes.
BmpParts PalettedBmp();
// 4 x 3 pixels in RLE8: a run, a literal run of three (padded), a delta, and the end.
BmpParts RunLength8Bmp();

// One bitmap and what the Windows player's guard must say of it.
struct BitmapCase {
    const char *name;
    std::string bytes;
    BitmapFault fault;
    int width = 0; // the picture's size, for those the player shows
    int height = 0;
};

// The one table of bitmaps that the guard, the Windows player's loading and the medium's check
// are each held against: what the guard passes the player shows, and the check says the same.
std::vector<BitmapCase> BitmapCases();

// The fault's name, so that a failed comparison says which fault was found.
std::string BitmapFaultName(BitmapFault fault);

} // namespace lumora::testing
