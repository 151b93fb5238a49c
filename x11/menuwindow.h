#pragma once

#include "core/menudefinition.h"
#include "core/playerport.h"
#include "x11/menukeys.h"
#include "x11/menuscene.h"
#include "x11/playertimers.h"
#include "x11/windowpicture.h"

#include <X11/Xlib.h>

#include <memory>
#include <string>

namespace lumora::x11 {

class MenuPainter;

// What the pointer, the keyboard, the timers and the window manager do to the menu window; what
// it means is the owner's business. Screen points and window points are pixels; control points
// are pixels within its 32 x 14 area.
class MenuWindowEvents {
  public:
    virtual ~MenuWindowEvents() = default;
    virtual void pointerOverButton(int index) = 0;
    virtual void buttonPressed(int index) = 0; // a mouse or key press on a button
    virtual void buttonFocused(int index) = 0;
    virtual void buttonClicked(int index) = 0;
    virtual void pointerOverTextArea() = 0;
    virtual void pointerOverBackground(Point screen) = 0;
    virtual void backgroundPressed(int mouseButton, Point screen) = 0; // 1 left, 2 right, 4 middle
    virtual void backgroundReleased() = 0;
    virtual void minExitPressed(Point pixel) = 0;
    virtual void minExitReleased(Point pixel) = 0;
    virtual void timerFired(PlayerTimer timer) = 0;
    virtual void closeRequested() = 0;
};

// The menu window on an X server: one top-level window without decorations whose every pixel is
// the picture the painter makes of the scene. Buttons are places of that picture, in front of the
// text area, which is in front of the minimise/exit control, in front of the background; a later
// button is in front of an earlier one. The picture is the window's background (WindowPicture),
// so the server itself repaints what another window uncovers, also while the player waits for a
// sound or a message. The window's place is pixels of the screen; the menu's parts are placed in
// pixels of its design, which the window shows at the screen's scale.
class MenuWindow {
  public:
    MenuWindow(Display *display, MenuWindowEvents &events, MenuPainter &painter);
    ~MenuWindow();
    MenuWindow(const MenuWindow &) = delete;
    MenuWindow &operator=(const MenuWindow &) = delete;

    Display *display() const { return m_display; }
    Window handle() const { return m_window; }
    const MenuScene &scene() const { return m_scene; }
    int focusedButton() const { return m_focus; }
    bool isMapped() const { return m_mapped; }

    void setCaption(const std::u16string &caption);
    // The scale the screen shows the menu at.
    void setScale(const DisplayScale &scale);
    const DisplayScale &scale() const { return m_scene.scale; }
    void setBackground(const Picture *picture, const Picture *sharp = nullptr);
    void setButton(int index, const std::u16string &caption, Size size);
    void moveButton(int index, Point topLeft, bool show);
    void hideAllButtons();
    // Moves the keyboard's focus there, and tells it when the focus moved to a shown button of the
    // active window.
    void focusButton(int index);
    void setText(const std::u16string &text);
    void setTextArea(const Rect &place, const TextLook &look);
    void moveMinExit(Point topLeft);
    void setMinExitLines(const std::vector<ControlLine> &lines);

    // The window's place on the screen.
    void place(const Rect &window);
    void moveTo(Point topLeft);
    Point topLeft() const { return Point{m_place.left, m_place.top}; }
    void setTopmost(bool topmost);
    void show();
    void hide();
    void minimise();
    // To the front with the keyboard's focus; the focus stays on the button that had it.
    void activate();

    // Puts what changed on the screen now.
    void paintNow();
    // Shows the window's first picture before the caller goes on: waits until the server has mapped
    // the window (at most `waitMs`), with what is not input.
    void showFirstFrame(int waitMs);

    void startTimer(PlayerTimer timer, int intervalMs, int firstMs = -1);
    void stopTimer(PlayerTimer timer);
    std::optional<long long> remainingMs(PlayerTimer timer) const;
    long long clockMs() const;

    // Every queued event and every due timer, then the picture; nothing once quit() was called.
    void processPendingEvents();
    // The same without the pointer's and the keyboard's events, which stay queued for later: what
    // the window does while a sound plays to its end.
    void processEventsButInput();
    // An event that came while another window of the player (a message) ran its own loop.
    void handleOtherEvent(XEvent &event) { handle(event); }
    // Until quit().
    void run();
    void quit();
    bool hasQuit() const { return m_quit; }

  private:
    enum class Target { Nothing, Button, TextArea, MinExit, Background };
    struct Atoms;

    void createWindow();
    void makeWindowAnew();
    void setWindowManagerHints();
    void setSizeHints();
    void sendState(bool add, Atom first, Atom second = 0);
    void handle(XEvent &event);
    void askForRepeatsAsPresses();
    void handleClientMessage(const XClientMessageEvent &message);
    void handleStateChange();
    bool isRepeatedRelease(const XKeyEvent &release);
    void handleKey(XKeyEvent &key);
    void handleMnemonic(unsigned long keysym);
    void handlePress(const XButtonEvent &press);
    void handleRelease(const XButtonEvent &release);
    void handleMotion(int x, int y, int rootX, int rootY);
    void fireDueTimers();
    Target targetAt(Point p, int &button) const;
    bool insideButton(Point p, const SceneButton &button) const;
    Point onMinExit(Point p) const; // a pixel of the window as a pixel of the control's design
    void moveFocus(int index, bool tell);
    void setPressed(int index, bool pressed);
    void updateHover(int button);
    void click(int index);
    KeyboardButtons keyboardButtons() const;
    void markDirty() { m_dirty = true; }
    void paintIfDue();

    Display *m_display;
    MenuWindowEvents &m_events;
    MenuPainter &m_painter;
    Atoms *m_atoms = nullptr;
    int m_screen = 0;
    Window m_root = 0;
    Window m_window = 0;
    WindowVisual m_visual;
    std::unique_ptr<WindowPicture> m_picture;
    MenuScene m_scene;
    Picture m_canvas;
    bool m_dirty = true;
    bool m_textAreaPlaced = false;
    Rect m_place{0, 0, 1, 1};
    std::u16string m_caption = u"Lumora";
    bool m_mapped = false;
    bool m_askedForRepeats = false;
    bool m_wantShown = false;
    bool m_everShown = false;
    bool m_topmost = false;
    bool m_active = false;
    int m_focus = -1;
    Target m_pressed = Target::Nothing;
    int m_pressedButton = -1;
    unsigned m_pressMouseButton = 0;
    int m_spaceDown = -1;
    HeldKeys m_enterKeys;
    HeldKeys m_spaceKeys;
    Time m_lastEventTime = CurrentTime;
    PlayerTimers m_timers;
    bool m_quit = false;
};

} // namespace lumora::x11
