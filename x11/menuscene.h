#pragma once

#include "core/displayscale.h"
#include "core/geometry.h"
#include "core/menudefinition.h"
#include "core/minexitcontrol.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace lumora::x11 {

// A picture in memory: rows from the top, each pixel 0x00RRGGBB, as an X server of depth 24 takes it.
struct Picture {
    Size size;
    std::vector<std::uint32_t> pixels;

    bool isEmpty() const { return size.width <= 0 || size.height <= 0; }
};

// One of the menu's buttons as the window shows it. Places are pixels of the menu's design.
struct SceneButton {
    bool shown = false;
    Rect place;
    std::u16string caption; // "&" marks the mnemonic letter, "&&" is a plain "&"
    bool hovered = false;
    bool pressed = false; // held down by the mouse or by Space
    bool focused = false; // has the keyboard focus (and draws the focus frame)
};

// Everything the menu window paints, as plain values: the painter draws it into a Picture of the
// window's size; the window only keeps the scene up to date and puts the picture on the screen.
// Places are pixels of the menu's design, which the screen shows at `scale`: each rectangle by
// its edges, so parts that touch in the design touch on the screen.
struct MenuScene {
    DisplayScale scale;
    Size window;                              // pixels of the screen
    const Picture *background = nullptr;      // null: black; of the design's size
    const Picture *sharpBackground = nullptr; // its twin of twice the size, drawn in its place
    std::array<SceneButton, MaxButtons> buttons;
    Point minExit; // top-left of the minimise/exit control, pixels
    std::vector<ControlLine> controlLines = MinExitLines();
    std::u16string text;
    Rect textArea;
    TextLook look;
};

} // namespace lumora::x11
