#pragma once

#include "core/displayscale.h"
#include "core/geometry.h"
#include "core/minexitcontrol.h"

#include <windows.h>

#include <string>
#include <vector>

namespace lumora::win32 {

// What the menu window paints itself, beneath its buttons: the background bitmap (black where it
// has none), the minimise/exit control and, in front of it, the text area. Places are pixels of
// the menu's design, drawn at `scale`; the background is already at the screen's size.
struct MenuFace {
    DisplayScale scale;
    HBITMAP background = nullptr;
    Size backgroundSize; // device pixels
    Point minExit;
    std::vector<ControlLine> lines = MinExitLines();
    std::u16string text;
    Rect textArea;
    HFONT font = nullptr;       // at the screen's size
    HFONT designFont = nullptr; // at the design's size: where the lines break
    COLORREF textColour = RGB(0, 0, 0);
};

void PaintMenuFace(HDC dc, const RECT &client, const MenuFace &face);

// The text as the text area breaks it at its design width, measured in `designFont`.
std::vector<std::u16string> TextAreaLines(HDC dc, const MenuFace &face);

} // namespace lumora::win32
