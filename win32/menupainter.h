#pragma once

#include "core/geometry.h"
#include "core/minexitcontrol.h"

#include <windows.h>

#include <string>
#include <vector>

namespace lumora::win32 {

// What the menu window paints itself, beneath its buttons: the background bitmap (black where it
// has none), the minimise/exit control and, in front of it, the text area. Places are pixels.
struct MenuFace {
    HBITMAP background = nullptr;
    Size backgroundSize;
    Point minExit;
    std::vector<ControlLine> lines = MinExitLines();
    std::u16string text;
    Rect textArea;
    HFONT font = nullptr;
    COLORREF textColour = RGB(0, 0, 0);
};

void PaintMenuFace(HDC dc, const RECT &client, const MenuFace &face);

// The text as DrawTextW breaks it: a lone CR (the player's "¶") or LF becomes CR LF.
std::wstring TextForDrawing(const std::u16string &text);

} // namespace lumora::win32
