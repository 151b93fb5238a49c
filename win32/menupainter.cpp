/*
 * Composes the menu window's face in an off-screen bitmap and copies it to the window in one step,
 * so that no half-drawn state shows. PaintMenuFace() lays down black, the background, the control
 * and the text in that order, each over the one before. The helpers count from the canvas's
 * corner; only the last copy adds the client rectangle's offset.
 */
#include "win32/menupainter.h"

namespace lumora::win32 {

namespace {

// The system's 3D element colours, as the control's line table names them.
COLORREF SystemColour(ControlColour colour)
{
    switch (colour) {
    case ControlColour::Highlight:
        return GetSysColor(COLOR_3DHIGHLIGHT);
    case ControlColour::Light:
        return GetSysColor(COLOR_3DLIGHT);
    case ControlColour::Shadow:
        return GetSysColor(COLOR_3DSHADOW);
    case ControlColour::DarkShadow:
        return GetSysColor(COLOR_3DDKSHADOW);
    }
    return RGB(0, 0, 0);
}

void FillPixels(HDC dc, int left, int top, int width, int height, COLORREF colour)
{
    // FillRect leaves out the right and bottom edges: 1 x 1 at 5, 7 gives 5, 7, 6, 8 and fills one
    // pixel.
    const RECT r{left, top, left + width, top + height};
    SetDCBrushColor(dc, colour);
    FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(DC_BRUSH))); // no brush to make for each pixel
}

void PaintMinExit(HDC dc, const MenuFace &face)
{
    const Point at = face.minExit;
    FillPixels(dc, at.x, at.y, MinExitWidth, MinExitHeight, GetSysColor(COLOR_3DFACE));
    for (const ControlLine &line : face.lines) {
        const COLORREF colour = SystemColour(line.colour);
        // Pixels are relative to the control and not clipped to its area: with the control at 100,
        // 50, pixel 3, 14 lands at 103, 64.
        for (const Point &p : ControlLinePixels(line))
            FillPixels(dc, at.x + p.x, at.y + p.y, 1, 1, colour);
    }
}

void PaintText(HDC dc, const MenuFace &face)
{
    if (face.text.empty() || face.textArea.width <= 0 || face.textArea.height <= 0)
        return;
    RECT r{face.textArea.left, face.textArea.top, face.textArea.left + face.textArea.width,
           face.textArea.top + face.textArea.height};
    const std::wstring text = TextForDrawing(face.text);
    const HGDIOBJ oldFont = SelectObject(dc, face.font ? face.font : GetStockObject(DEFAULT_GUI_FONT));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, face.textColour);
    // DT_NOPREFIX draws "&" as itself instead of underlining the next letter.
    DrawTextW(dc, text.c_str(), int(text.size()), &r, DT_LEFT | DT_TOP | DT_WORDBREAK | DT_NOPREFIX);
    SelectObject(dc, oldFont);
}

} // namespace

std::wstring TextForDrawing(const std::u16string &text)
{
    std::wstring out;
    out.reserve(text.size() + 8);
    for (size_t i = 0; i < text.size(); ++i) {
        const char16_t ch = text[i];
        if (ch == u'\r') {
            out += L"\r\n";
            // A CR LF pair is taken as one break; without the skip its LF would add a second.
            if (i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
        } else if (ch == u'\n') {
            out += L"\r\n";
        } else {
            out += wchar_t(ch);
        }
    }
    return out;
}

void PaintMenuFace(HDC dc, const RECT &client, const MenuFace &face)
{
    const int width = client.right - client.left;
    const int height = client.bottom - client.top;
    const HDC canvas = CreateCompatibleDC(dc);
    // Made from the window's DC: a new memory DC holds a monochrome bitmap, and a frame compatible
    // with that would lose the colours.
    const HBITMAP frame = CreateCompatibleBitmap(dc, width, height);
    const HGDIOBJ oldFrame = SelectObject(canvas, frame);

    FillPixels(canvas, 0, 0, width, height, RGB(0, 0, 0));
    if (face.background) {
        const HDC picture = CreateCompatibleDC(dc);
        const HGDIOBJ old = SelectObject(picture, face.background);
        // Copied unscaled: a larger picture is cut at the canvas edge, a smaller one leaves black
        // around it.
        BitBlt(canvas, 0, 0, face.backgroundSize.width, face.backgroundSize.height, picture, 0, 0, SRCCOPY);
        SelectObject(picture, old);
        DeleteDC(picture);
    }
    PaintMinExit(canvas, face);
    PaintText(canvas, face);

    BitBlt(dc, client.left, client.top, width, height, canvas, 0, 0, SRCCOPY);
    // The frame must be out of the DC before it can be deleted.
    SelectObject(canvas, oldFrame);
    DeleteObject(frame);
    DeleteDC(canvas);
}

} // namespace lumora::win32
