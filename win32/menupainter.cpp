/*
 * Paints the menu's face into an off-screen bitmap and copies it to the window in one blit, so no
 * half-drawn state shows. The order of painting is the stacking: black, background, minimise/exit
 * control, text. Places stay in design pixels until the moment of drawing, when the face's scale
 * turns them into device pixels. Text is broken and measured in the design font but drawn in the
 * screen's font. The face is only read: its fonts and background bitmap stay the caller's to
 * delete.
 */
#include "win32/menupainter.h"

#include "core/wordwrap.h"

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

void FillPixels(HDC dc, const Rect &r, COLORREF colour)
{
    const RECT box{r.left, r.top, r.left + r.width, r.top + r.height};
    // The stock DC_BRUSH takes its colour from the device context, so this must come before the
    // fill.
    SetDCBrushColor(dc, colour);
    FillRect(dc, &box, static_cast<HBRUSH>(GetStockObject(DC_BRUSH))); // no brush to make for each pixel
}

void PaintMinExit(HDC dc, const MenuFace &face)
{
    const Point at = face.minExit;
    const DisplayScale &s = face.scale;
    FillPixels(dc, s.toDevice(Rect{at.x, at.y, MinExitWidth, MinExitHeight}), GetSysColor(COLOR_3DFACE));
    for (const ControlLine &line : face.lines) {
        const COLORREF colour = SystemColour(line.colour);
        for (const Point &p : ControlLinePixels(line))
            FillPixels(dc, s.toDevice(Rect{at.x + p.x, at.y + p.y, 1, 1}), colour);
    }
}

// One line of text, each character at its design place scaled: the line keeps the width it had
// at the design size, while the glyphs are drawn sharp at the screen's size.
void PaintLine(HDC dc, const MenuFace &face, const std::u16string &line, Point designAt, const RECT &clip)
{
    if (line.empty())
        return;
    const std::wstring wide(line.begin(), line.end());
    const int count = int(wide.size());
    // At a scale of 1.5, a line at design x 10 whose glyphs end 6 and 14 pixels on has device
    // edges 15, 24 and 36, so its advances are 9 and 12. Each edge is scaled from the line's
    // start, so rounding errors do not add up along the line.
    std::vector<int> reach(size_t(count), 0); // design pixels from the line's start to each glyph's end
    SIZE extent;
    SelectObject(dc, face.designFont);
    GetTextExtentExPointW(dc, wide.c_str(), count, 0, nullptr, reach.data(), &extent);
    std::vector<int> advances(size_t(count), 0);
    const DisplayScale &s = face.scale;
    int previous = s.toDevice(designAt.x);
    for (int i = 0; i < count; ++i) {
        const int next = s.toDevice(designAt.x + reach[size_t(i)]);
        advances[size_t(i)] = next - previous;
        previous = next;
    }
    // The screen's font stays selected on return; PaintText puts the caller's font back after the
    // last line.
    SelectObject(dc, face.font);
    ExtTextOutW(dc, s.toDevice(designAt.x), s.toDevice(designAt.y), ETO_CLIPPED, &clip, wide.c_str(),
                UINT(count), advances.data());
}

void PaintText(HDC dc, const MenuFace &face)
{
    const Rect &area = face.textArea;
    if (face.text.empty() || area.width <= 0 || area.height <= 0 || !face.font || !face.designFont)
        return;
    const HGDIOBJ oldFont = SelectObject(dc, face.designFont);
    // Read while the design font is selected, because the line tops below advance in design
    // pixels.
    TEXTMETRICW metrics;
    GetTextMetricsW(dc, &metrics);
    const std::vector<std::u16string> lines = TextAreaLines(dc, face);
    const Rect shown = face.scale.toDevice(area);
    const RECT clip{shown.left, shown.top, shown.left + shown.width, shown.top + shown.height};
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, face.textColour);
    SetTextAlign(dc, TA_LEFT | TA_TOP | TA_NOUPDATECP);
    int top = area.top;
    for (const std::u16string &line : lines) {
        // With top 10, height 40 and a line height of 15, lines start at 10, 25 and 40; the third
        // is clipped at 50 and a fourth, at 55, is not drawn.
        if (top >= area.top + area.height)
            break; // the text is cut off at the area's bottom
        PaintLine(dc, face, line, Point{area.left, top}, clip);
        top += metrics.tmHeight;
    }
    SelectObject(dc, oldFont);
}

} // namespace

std::vector<std::u16string> TextAreaLines(HDC dc, const MenuFace &face)
{
    const HGDIOBJ oldFont = SelectObject(dc, face.designFont);
    const auto measure = [dc](std::u16string_view piece) {
        const std::wstring wide(piece.begin(), piece.end());
        SIZE extent{0, 0};
        GetTextExtentPoint32W(dc, wide.c_str(), int(wide.size()), &extent);
        return int(extent.cx);
    };
    // Both the width and the measure are in design pixels, so the breaks do not depend on the
    // screen's dpi.
    std::vector<std::u16string> lines = WrapWords(face.text, face.textArea.width, measure);
    SelectObject(dc, oldFont);
    return lines;
}

void PaintMenuFace(HDC dc, const RECT &client, const MenuFace &face)
{
    const int width = client.right - client.left;
    const int height = client.bottom - client.top;
    const HDC canvas = CreateCompatibleDC(dc);
    // Made from the window's context, since a new memory context holds a monochrome bitmap and
    // would give a monochrome frame.
    const HBITMAP frame = CreateCompatibleBitmap(dc, width, height);
    const HGDIOBJ oldFrame = SelectObject(canvas, frame);

    FillPixels(canvas, Rect{0, 0, width, height}, RGB(0, 0, 0));
    if (face.background) {
        const HDC picture = CreateCompatibleDC(dc);
        const HGDIOBJ old = SelectObject(picture, face.background);
        BitBlt(canvas, 0, 0, face.backgroundSize.width, face.backgroundSize.height, picture, 0, 0, SRCCOPY);
        SelectObject(picture, old);
        DeleteDC(picture);
    }
    PaintMinExit(canvas, face);
    PaintText(canvas, face);

    BitBlt(dc, client.left, client.top, width, height, canvas, 0, 0, SRCCOPY);
    // A bitmap cannot be deleted while a context has it selected, so the old one goes back first.
    SelectObject(canvas, oldFrame);
    DeleteObject(frame);
    DeleteDC(canvas);
}

} // namespace lumora::win32
