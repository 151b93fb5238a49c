/*
 * Draws the source, selected into one memory DC, stretched onto a new screen-format bitmap
 * selected into another.
 */
#include "win32/scaledpicture.h"

namespace lumora::win32 {

HBITMAP ScaledPicture(HBITMAP source, Size sourceSize, Size size)
{
    if (!source || size.width <= 0 || size.height <= 0)
        return nullptr;
    const HDC screen = GetDC(nullptr);
    const HBITMAP scaled = CreateCompatibleBitmap(screen, size.width, size.height);
    const HDC from = CreateCompatibleDC(screen);
    const HDC to = CreateCompatibleDC(screen);
    ReleaseDC(nullptr, screen);
    if (scaled && from && to) {
        // A bitmap can be selected into one DC at a time, so the source must not be in another
        // when this is called.
        const HGDIOBJ oldFrom = SelectObject(from, source);
        const HGDIOBJ oldTo = SelectObject(to, scaled);
        SetStretchBltMode(to, HALFTONE);
        SetBrushOrgEx(to, 0, 0, nullptr); // the halftone mode asks for it
        StretchBlt(to, 0, 0, size.width, size.height, from, 0, 0, sourceSize.width, sourceSize.height,
                   SRCCOPY);
        // Both bitmaps leave their DCs before these are deleted, so the caller can select or
        // delete them.
        SelectObject(from, oldFrom);
        SelectObject(to, oldTo);
    }
    if (from)
        DeleteDC(from);
    if (to)
        DeleteDC(to);
    return scaled;
}

} // namespace lumora::win32
