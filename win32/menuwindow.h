#pragma once

#include "core/menudefinition.h"
#include "core/minexitcontrol.h"
#include "core/playermenu.h"
#include "win32/menupainter.h"

#include <windows.h>

#include <array>
#include <string>

namespace lumora::win32 {

// What the pointer and the keyboard do over the menu window's elements; what it means is the
// owner's business. Screen points are pixels; control points are pixels within its 32 x 14 area.
class MenuWindowEvents {
  public:
    virtual ~MenuWindowEvents() = default;
    virtual void pointerOverButton(int index) = 0;
    virtual void buttonPressed(int index) = 0; // a mouse or key press on a button
    virtual void buttonFocused(int index) = 0;
    virtual void buttonClicked(int index) = 0;
    virtual void pointerOverTextArea() = 0;
    virtual void pointerOverBackground(POINT screen) = 0;
    virtual void backgroundPressed(int mouseButton, POINT screen) = 0; // 1 left, 2 right, 4 middle
    virtual void backgroundReleased() = 0;
    virtual void minExitPressed(Point pixel) = 0;
    virtual void minExitReleased(Point pixel) = 0;
    virtual void timerFired(UINT_PTR id) = 0;
    virtual void closeRequested() = 0;
    virtual void windowRescaled() = 0; // shown at another dpi, and maybe moved
};

// The menu window: a borderless top-level window that paints the background, the text area and
// the minimise/exit control itself, over which a pool of 20 system push buttons lies. Everything
// the window paints is beneath the buttons, so a button can always be seen and clicked whole.
// The control's two halves are named system buttons too, "Minimise" and "Exit", for a screen
// reader only: they draw nothing and take no pointer, keyboard focus or Tab stop, and their press
// action is a click on that half. Places are given in twips of the menu's design (15 to the pixel)
// and shown at the scale of the monitor's dpi: the whole menu grows with it, its layout unchanged.
class MenuWindow {
  public:
    MenuWindow(HINSTANCE instance, MenuWindowEvents &events, int dpi);
    ~MenuWindow();
    MenuWindow(const MenuWindow &) = delete;
    MenuWindow &operator=(const MenuWindow &) = delete;

    HWND handle() const { return m_window; }
    const DisplayScale &scale() const { return m_face.scale; }
    // Shows the menu at another dpi: the window keeps its top-left corner unless `window` (the
    // system's choice on a move to another monitor) says where it goes.
    void setDpi(int dpi, const RECT *window = nullptr);

    void setCaption(const std::u16string &caption);
    // The picture and the design size it covers; a sharper one of twice that size, if any, is
    // shown instead at a scale of 1.5 or more.
    void setBackground(HBITMAP bitmap, Size pixels, HBITMAP sharp = nullptr);

    // The button of that index, made when it is first asked for; null outside the pool.
    HWND button(int index);
    int buttonIndex(HWND window) const;
    void setButton(int index, const std::u16string &caption, Size sizeTwips, Point topLeftTwips);
    void moveButtonTwips(int index, Point topLeftTwips, bool show);
    void hideAllButtons();
    void focusButton(int index);

    void setTextAreaText(const std::u16string &text);
    const std::u16string &textAreaText() const { return m_face.text; }
    void setTextAreaRectTwips(const Rect &rect);
    void setTextAreaLook(const TextLook &look);

    void moveMinExitPixels(Point topLeft); // design pixels
    // The named button over that half of the control.
    HWND controlHalf(ControlHalf half) const { return m_halves[half == ControlHalf::Minimise ? 0 : 1]; }
    void setMinExitLines(const std::vector<ControlLine> &lines);
    const MenuFace &face() const { return m_face; }

    // Repaints what is due now, before the caller goes on.
    void paintNow();
    // Gives the focus back to the button that had it, without telling it as a move of the focus.
    void restoreFocus();

    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM w, LPARAM l);
    static LRESULT CALLBACK ButtonProc(HWND button, UINT message, WPARAM w, LPARAM l);
    static LRESULT CALLBACK HalfProc(HWND half, UINT message, WPARAM w, LPARAM l);

  private:
    enum class Target { None, Background, TextArea, MinExit };

    LRESULT handle(UINT message, WPARAM w, LPARAM l);
    LRESULT handleButton(int index, HWND button, UINT message, WPARAM w, LPARAM l);
    void makeControlHalves();
    void placeControlHalves();
    int halfIndex(HWND window) const;
    void clickHalf(ControlHalf half);
    Target targetAt(POINT client) const;
    void mousePressed(int mouseButton, LPARAM l);
    void mouseReleased(LPARAM l);
    void mouseMoved(LPARAM l);
    void abandonPress();
    void paint();
    HFONT makeFont(const TextLook &look, int dpi) const;
    void makeFonts();
    void placeButton(int index, UINT flags);
    void scaleBackground();
    Point designPoint(LPARAM l) const;

    HINSTANCE m_instance;
    MenuWindowEvents &m_events;
    HWND m_window = nullptr;
    std::array<HWND, MaxButtons> m_buttons{};
    std::array<Rect, MaxButtons> m_buttonPlaces{}; // twips
    Rect m_textAreaTwips;
    TextLook m_look;
    HBITMAP m_picture = nullptr;
    HBITMAP m_sharpPicture = nullptr;
    Size m_pictureSize;
    WNDPROC m_buttonProc = nullptr;
    std::array<HWND, 2> m_halves{}; // minimise, exit
    WNDPROC m_halfProc = nullptr;
    HFONT m_buttonFont = nullptr;
    MenuFace m_face;
    Target m_pressed = Target::None;
    HWND m_lastFocus = nullptr;
    bool m_restoringFocus = false;
};

} // namespace lumora::win32
