#include "win32/menuwindow.h"

#include "../core/support_printing.h"

#include <windows.h>

using namespace lumora;
using namespace lumora::win32;

namespace {

struct RecordedEvents : MenuWindowEvents {
    void pointerOverButton(int) override {}
    void buttonPressed(int) override {}
    void buttonFocused(int) override {}
    void buttonClicked(int) override {}
    void pointerOverTextArea() override {}
    void pointerOverBackground(POINT) override {}
    void backgroundPressed(int, POINT) override { ++backgroundPresses; }
    void backgroundReleased() override {}
    void minExitPressed(Point pixel) override { pressedAt = pixel; }
    void minExitReleased(Point) override {}
    void timerFired(UINT_PTR) override {}
    void closeRequested() override {}
    void windowRescaled() override { ++rescaled; }
    Point pressedAt{-1, -1};
    int backgroundPresses = 0;
    int rescaled = 0;
};

Rect PlaceInWindow(HWND child, HWND window)
{
    RECT r;
    GetWindowRect(child, &r);
    MapWindowPoints(nullptr, window, reinterpret_cast<POINT *>(&r), 2);
    return Rect{int(r.left), int(r.top), int(r.right - r.left), int(r.bottom - r.top)};
}

void PressAt(HWND window, int x, int y)
{
    SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
    SendMessageW(window, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
}

} // namespace

// A real move onto another monitor cannot be made under Wine: the message the system sends then
// is sent here by hand.
TEST_CASE("the menu window shows its design scaled, and a move to a monitor of another dpi scales it anew")
{
    RecordedEvents events;
    MenuWindow window(GetModuleHandleW(nullptr), events, 120);
    if (!window.handle()) {
        // Without a display there is no window: the Wine suite runs this case in its X server.
        MESSAGE("no window can be made here");
        return;
    }
    window.setButton(0, u"One", Size{120 * 15, 24 * 15}, Point{20 * 15, 40 * 15});
    window.moveMinExitPixels(Point{360, 8});
    CHECK(PlaceInWindow(window.button(0), window.handle()) == Rect{25, 50, 150, 30});
    CHECK(PlaceInWindow(window.controlHalf(ControlHalf::Minimise), window.handle()) == Rect{450, 10, 21, 18});

    RECT suggested{100, 80, 100 + 600, 80 + 450};
    SendMessageW(window.handle(), WM_DPICHANGED, MAKEWPARAM(144, 144), reinterpret_cast<LPARAM>(&suggested));
    CHECK(events.rescaled == 1);
    CHECK(window.scale().dpi() == 144);
    CHECK(PlaceInWindow(window.button(0), window.handle()) == Rect{30, 60, 180, 36});
    CHECK(PlaceInWindow(window.controlHalf(ControlHalf::Exit), window.handle()) == Rect{566, 12, 22, 21});
    RECT now;
    GetWindowRect(window.handle(), &now);
    CHECK(Rect{int(now.left), int(now.top), int(now.right - now.left), int(now.bottom - now.top)} ==
          Rect{100, 80, 600, 450});

    // A press lands on the design pixel drawn under it: the control's first pixel covers 540 and
    // 541 at 1.5, its last one ends at 588; the background begins there.
    PressAt(window.handle(), 541, 13);
    CHECK(events.pressedAt == Point{0, 0});
    PressAt(window.handle(), 587, 32);
    CHECK(events.pressedAt == Point{31, 13});
    PressAt(window.handle(), 588, 13);
    CHECK(events.backgroundPresses == 1);
}
