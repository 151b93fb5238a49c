#pragma once

#include "core/geometry.h"

#include <windows.h>

namespace lumora::win32 {

// A copy of a picture at another size, smoothed by the system's halftone stretch (a bitmap of
// the screen's format, made once per size so that painting only copies it). Null on failure;
// the caller deletes it.
HBITMAP ScaledPicture(HBITMAP source, Size sourceSize, Size size);

} // namespace lumora::win32
