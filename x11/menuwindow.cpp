#include "x11/menuwindow.h"

#include "core/utf8text.h"
#include "x11/menupainter.h"

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <new>

namespace lumora::x11 {

namespace {

constexpr const char *AtomNames[] = {
    "WM_PROTOCOLS",
    "WM_DELETE_WINDOW",
    "_NET_WM_PING",
    "_MOTIF_WM_HINTS",
    "_NET_WM_WINDOW_TYPE",
    "_NET_WM_WINDOW_TYPE_NORMAL",
    "_NET_WM_STATE",
    "_NET_WM_STATE_ABOVE",
    "_NET_WM_STATE_MAXIMIZED_VERT",
    "_NET_WM_STATE_MAXIMIZED_HORZ",
    "_NET_WM_STATE_FULLSCREEN",
    "_NET_WM_NAME",
    "UTF8_STRING",
    "_NET_ACTIVE_WINDOW",
    "_NET_WM_PID",
};
constexpr int AtomCount = int(sizeof AtomNames / sizeof AtomNames[0]);

bool Inside(Point p, const Rect &r)
{
    return p.x >= r.left && p.y >= r.top && p.x < r.left + r.width && p.y < r.top + r.height;
}

bool IsInput(int type)
{
    switch (type) {
    case KeyPress:
    case KeyRelease:
    case ButtonPress:
    case ButtonRelease:
    case MotionNotify:
    case EnterNotify:
    case LeaveNotify:
        return true;
    default:
        return false;
    }
}

Bool NotInput(Display *, XEvent *event, XPointer)
{
    return IsInput(event->type) ? False : True;
}

// X's mouse buttons as the menus number them: 1 left, 2 right, 4 middle.
int MenuMouseButton(unsigned button)
{
    switch (button) {
    case Button1:
        return 1;
    case Button3:
        return 2;
    case Button2:
        return 4;
    default:
        return 0;
    }
}

// The caption in ISO 8859-1, for WM_NAME: characters beyond it become "?".
std::string Latin1(const std::u16string &text)
{
    std::string out;
    for (const char16_t c : text)
        out += c < 0x100 ? char(c) : '?';
    return out;
}

const std::chrono::steady_clock::time_point ClockStart = std::chrono::steady_clock::now();

} // namespace

struct MenuWindow::Atoms {
    Atom protocols, deleteWindow, ping, motifHints, windowType, windowTypeNormal, state, stateAbove,
        stateMaximizedVert, stateMaximizedHorz, stateFullscreen, netName, utf8, activeWindow, pid;
};

MenuWindow::MenuWindow(Display *display, MenuWindowEvents &events, MenuPainter &painter)
    : m_display(display), m_events(events), m_painter(painter), m_atoms(new Atoms)
{
    static_assert(sizeof(Atoms) == AtomCount * sizeof(Atom), "one atom per name");
    XInternAtoms(m_display, const_cast<char **>(AtomNames), AtomCount, False,
                 reinterpret_cast<Atom *>(m_atoms));
    m_screen = DefaultScreen(m_display);
    m_root = RootWindow(m_display, m_screen);
    m_visual = ChooseWindowVisual(m_display, m_screen);
    createWindow();
}

MenuWindow::~MenuWindow()
{
    m_picture.reset();
    if (m_window)
        XDestroyWindow(m_display, m_window);
    if (m_visual.ownColormap)
        XFreeColormap(m_display, m_visual.colormap);
    XFlush(m_display);
    delete m_atoms;
}

// The window is made where m_place says, with the caption it has.
void MenuWindow::createWindow()
{
    XSetWindowAttributes attributes{};
    attributes.background_pixel = 0; // black until the first picture
    attributes.border_pixel = 0;
    attributes.colormap = m_visual.colormap;
    attributes.event_mask = KeyPressMask | KeyReleaseMask | ButtonPressMask | ButtonReleaseMask |
                            PointerMotionMask | EnterWindowMask | LeaveWindowMask | StructureNotifyMask |
                            FocusChangeMask | PropertyChangeMask;
    m_window = XCreateWindow(m_display, m_root, m_place.left, m_place.top, unsigned(m_place.width),
                             unsigned(m_place.height), 0, m_visual.depth, InputOutput, m_visual.visual,
                             CWBackPixel | CWBorderPixel | CWColormap | CWEventMask, &attributes);
    m_picture = std::make_unique<WindowPicture>(m_display, m_window, m_visual);
    setWindowManagerHints();
    setCaption(m_caption);
}

// Some window managers (weston's for Xwayland) place a new window where it was made, not where it
// was moved before it was first shown: until then a new place is a new window, made there.
void MenuWindow::makeWindowAnew()
{
    m_picture.reset();
    XDestroyWindow(m_display, m_window);
    createWindow();
    markDirty();
}

void MenuWindow::setWindowManagerHints()
{
    // The class the desktop knows the player by; the name a window manager's rules can match.
    char name[] = "lumorun-x11";
    char className[] = "Lumorun";
    XClassHint classHint{name, className};
    XWMHints wmHints{};
    wmHints.flags = InputHint | StateHint;
    wmHints.input = True;
    wmHints.initial_state = NormalState;
    XSetWMProperties(m_display, m_window, nullptr, nullptr, nullptr, 0, nullptr, &wmHints, &classHint);
    setSizeHints();

    Atom protocols[] = {m_atoms->deleteWindow, m_atoms->ping};
    XSetWMProtocols(m_display, m_window, protocols, 2);
    // No border and no title bar: the menu's picture is all there is of the window.
    const long motif[5] = {2 /* the decorations are given */, 0, 0 /* none */, 0, 0};
    XChangeProperty(m_display, m_window, m_atoms->motifHints, m_atoms->motifHints, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char *>(motif), 5);
    XChangeProperty(m_display, m_window, m_atoms->windowType, XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char *>(&m_atoms->windowTypeNormal), 1);
    const long pid = long(getpid());
    XChangeProperty(m_display, m_window, m_atoms->pid, XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char *>(&pid), 1);
}

// The window keeps the size of its background: no resizing, no maximising, and the place the
// player gives it is the user's choice, not the window manager's.
void MenuWindow::setSizeHints()
{
    XSizeHints hints{};
    hints.flags = USPosition | USSize | PPosition | PSize | PMinSize | PMaxSize | PWinGravity;
    hints.x = m_place.left;
    hints.y = m_place.top;
    hints.width = hints.min_width = hints.max_width = std::max(1, m_place.width);
    hints.height = hints.min_height = hints.max_height = std::max(1, m_place.height);
    hints.win_gravity = NorthWestGravity;
    XSetWMNormalHints(m_display, m_window, &hints);
}

void MenuWindow::setCaption(const std::u16string &caption)
{
    m_caption = caption;
    const std::string latin1 = Latin1(caption);
    XStoreName(m_display, m_window, latin1.c_str());
    const std::string utf8 = Utf8(caption);
    XChangeProperty(m_display, m_window, m_atoms->netName, m_atoms->utf8, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char *>(utf8.data()), int(utf8.size()));
}

void MenuWindow::setScale(const DisplayScale &scale)
{
    m_scene.scale = scale;
    markDirty();
}

void MenuWindow::setBackground(const Picture *picture, const Picture *sharp)
{
    m_scene.background = picture;
    m_scene.sharpBackground = sharp;
    markDirty();
}

void MenuWindow::setButton(int index, const std::u16string &caption, Size size)
{
    if (index < 0 || index >= MaxButtons)
        return;
    SceneButton &b = m_scene.buttons[size_t(index)];
    b.caption = caption;
    b.place.width = std::max(0, size.width);
    b.place.height = std::max(0, size.height);
    markDirty();
}

void MenuWindow::moveButton(int index, Point topLeft, bool show)
{
    if (index < 0 || index >= MaxButtons)
        return;
    SceneButton &b = m_scene.buttons[size_t(index)];
    b.place.left = topLeft.x;
    b.place.top = topLeft.y;
    if (show)
        b.shown = true;
    markDirty();
}

void MenuWindow::hideAllButtons()
{
    for (SceneButton &b : m_scene.buttons) {
        b.shown = false;
        b.hovered = false;
        b.pressed = false;
    }
    if (m_pressed == Target::Button)
        m_pressed = Target::Nothing;
    m_spaceDown = -1;
    // A hidden button keeps no focus, as a window system takes it from a control it hides: the
    // next menu's buttons come in without one until Tab or the start-up gives it.
    m_focus = -1;
    markDirty();
}

// A hidden button takes the focus without a word, as a window system gives none to a control it
// does not show: start-up gives it to the first button while the menu loads, and so the first
// button has it once the menu is in, without a second, heard, move of the focus.
void MenuWindow::focusButton(int index)
{
    if (index >= 0 && index < MaxButtons)
        moveFocus(index, m_scene.buttons[size_t(index)].shown);
}

// The focus moves; the owner hears of it only while the window is active, as a window system
// tells a focus that moves within the window that has the keyboard.
void MenuWindow::moveFocus(int index, bool tell)
{
    if (index < 0 || index == m_focus)
        return;
    m_focus = index;
    markDirty();
    if (tell && m_active)
        m_events.buttonFocused(index);
}

void MenuWindow::setText(const std::u16string &text)
{
    if (text == m_scene.text)
        return;
    m_scene.text = text;
    markDirty();
}

void MenuWindow::setTextArea(const Rect &place, const TextLook &look)
{
    m_scene.look = look;
    // A rectangle with a negative size cannot be applied: the text area stays where it was.
    if (place.width >= 0 && place.height >= 0) {
        m_scene.textArea = place;
        m_textAreaPlaced = true;
    }
    markDirty();
}

void MenuWindow::moveMinExit(Point topLeft)
{
    m_scene.minExit = topLeft;
    markDirty();
}

void MenuWindow::setMinExitLines(const std::vector<ControlLine> &lines)
{
    if (lines == m_scene.controlLines)
        return;
    m_scene.controlLines = lines;
    markDirty();
}

// --- the window on the screen ----------------------------------------------------------------

void MenuWindow::place(const Rect &window)
{
    // A window's size is a 16-bit number of the protocol; no screen shows more than this of it.
    constexpr int Largest = 32767;
    const Rect wanted{window.left, window.top, std::clamp(window.width, 1, Largest),
                      std::clamp(window.height, 1, Largest)};
    if (wanted == m_place)
        return;
    const bool resized = wanted.width != m_place.width || wanted.height != m_place.height;
    m_place = wanted;
    m_scene.window = Size{m_place.width, m_place.height};
    if (!m_wantShown && !m_everShown) {
        makeWindowAnew();
        return;
    }
    setSizeHints();
    XMoveResizeWindow(m_display, m_window, m_place.left, m_place.top, unsigned(m_place.width),
                      unsigned(m_place.height));
    if (resized)
        markDirty();
}

void MenuWindow::moveTo(Point topLeft)
{
    place(Rect{topLeft.x, topLeft.y, m_place.width, m_place.height});
}

// Before the window is mapped its state is a property the window manager reads; afterwards it is
// asked for by a message to the root window.
void MenuWindow::setTopmost(bool topmost)
{
    m_topmost = topmost;
    if (m_mapped) {
        sendState(topmost, m_atoms->stateAbove);
    } else if (topmost) {
        XChangeProperty(m_display, m_window, m_atoms->state, XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char *>(&m_atoms->stateAbove), 1);
    } else {
        XDeleteProperty(m_display, m_window, m_atoms->state);
    }
}

void MenuWindow::sendState(bool add, Atom first, Atom second)
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = m_window;
    event.xclient.message_type = m_atoms->state;
    event.xclient.format = 32;
    event.xclient.data.l[0] = add ? 1 : 0;
    event.xclient.data.l[1] = long(first);
    event.xclient.data.l[2] = long(second);
    event.xclient.data.l[3] = 1; // from an application
    XSendEvent(m_display, m_root, False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
}

// A window shown already stays where it is in the stack (and minimised, if it is).
void MenuWindow::show()
{
    if (m_wantShown)
        return;
    m_wantShown = true;
    m_everShown = true;
    // Asked for first: the picture is made while the window manager maps the window.
    XMapRaised(m_display, m_window);
    XFlush(m_display);
    paintNow();
}

void MenuWindow::hide()
{
    m_wantShown = false;
    XWithdrawWindow(m_display, m_window, m_screen);
    XFlush(m_display);
}

void MenuWindow::minimise()
{
    XIconifyWindow(m_display, m_window, m_screen);
    XFlush(m_display);
}

void MenuWindow::activate()
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = m_window;
    event.xclient.message_type = m_atoms->activeWindow;
    event.xclient.format = 32;
    event.xclient.data.l[0] = 1; // from an application
    event.xclient.data.l[1] = long(m_lastEventTime);
    XSendEvent(m_display, m_root, False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XRaiseWindow(m_display, m_window);
    XFlush(m_display);
}

// --- the picture ----------------------------------------------------------------------------

void MenuWindow::paintNow()
{
    paintIfDue();
    XFlush(m_display);
}

void MenuWindow::paintIfDue()
{
    // A window not shown is painted when it is: then while the window manager maps it.
    if (!m_dirty || !m_wantShown || m_place.width <= 0 || m_place.height <= 0)
        return;
    m_dirty = false;
    m_scene.window = Size{m_place.width, m_place.height};
    for (int i = 0; i < MaxButtons; ++i) {
        SceneButton &b = m_scene.buttons[size_t(i)];
        b.focused = b.shown && m_active && i == m_focus;
    }
    // A window too large for this machine's memory (a background of thousands of pixels each way)
    // stays black rather than ending the player.
    try {
        m_canvas.size = m_scene.window;
        m_canvas.pixels.assign(size_t(m_canvas.size.width) * size_t(m_canvas.size.height), 0);
        m_painter.paint(m_scene, m_canvas);
    } catch (const std::bad_alloc &) {
        m_canvas = Picture{};
        return;
    }
    m_picture->show(m_canvas);
}

void MenuWindow::showFirstFrame(int waitMs)
{
    paintNow();
    const long long until = clockMs() + waitMs;
    while (!m_mapped && !m_quit && clockMs() < until) {
        processEventsButInput();
        if (m_mapped)
            break;
        pollfd connection{ConnectionNumber(m_display), POLLIN, 0};
        poll(&connection, 1, int(std::max(1LL, std::min(until - clockMs(), 20LL))));
    }
    paintNow();
    XSync(m_display, False);
}

// --- timers and the loop ----------------------------------------------------------------------

long long MenuWindow::clockMs() const
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                 ClockStart)
        .count();
}

void MenuWindow::startTimer(PlayerTimer timer, int intervalMs, int firstMs)
{
    m_timers.start(timer, intervalMs, clockMs(), firstMs);
}

void MenuWindow::stopTimer(PlayerTimer timer)
{
    m_timers.stop(timer);
}

std::optional<long long> MenuWindow::remainingMs(PlayerTimer timer) const
{
    return m_timers.remainingMs(timer, clockMs());
}

void MenuWindow::fireDueTimers()
{
    const long long now = clockMs();
    for (const std::optional<PlayerTimer> &timer : m_timers.due(now)) {
        if (timer && !m_quit && m_timers.takeIfDue(*timer, now))
            m_events.timerFired(*timer);
    }
}

void MenuWindow::processPendingEvents()
{
    XFlush(m_display);
    while (!m_quit && XEventsQueued(m_display, QueuedAfterReading) > 0) {
        XEvent event;
        XNextEvent(m_display, &event);
        handle(event);
    }
    if (!m_quit)
        fireDueTimers();
    if (!m_quit)
        paintNow();
}

void MenuWindow::processEventsButInput()
{
    XFlush(m_display);
    XEventsQueued(m_display, QueuedAfterReading);
    XEvent event;
    while (!m_quit && XCheckIfEvent(m_display, &event, NotInput, nullptr))
        handle(event);
    if (!m_quit)
        fireDueTimers();
    if (!m_quit)
        paintNow();
}

void MenuWindow::run()
{
    while (!m_quit) {
        processPendingEvents();
        if (m_quit || XEventsQueued(m_display, QueuedAlready) > 0)
            continue;
        const std::optional<long long> wait = m_timers.waitMs(clockMs());
        pollfd connection{ConnectionNumber(m_display), POLLIN, 0};
        const int timeout = wait ? int(std::min<long long>(*wait, 1 << 30)) : -1;
        if (poll(&connection, 1, timeout) > 0 && (connection.revents & (POLLERR | POLLHUP))) {
            std::fputs("lumorun-x11: the display's connection was lost\n", stderr);
            std::exit(1);
        }
    }
}

void MenuWindow::quit()
{
    m_quit = true;
    hide();
}

// --- events -------------------------------------------------------------------------------------

void MenuWindow::handle(XEvent &event)
{
    switch (event.type) {
    case KeyPress:
    case KeyRelease:
        m_lastEventTime = event.xkey.time;
        handleKey(event.xkey);
        break;
    case ButtonPress:
        m_lastEventTime = event.xbutton.time;
        handlePress(event.xbutton);
        break;
    case ButtonRelease:
        m_lastEventTime = event.xbutton.time;
        handleRelease(event.xbutton);
        break;
    case MotionNotify: {
        // Of moves that follow one another only the last counts: the pointer is where it ended.
        // A move after a press or a release is kept for after it.
        XEvent next;
        while (XEventsQueued(m_display, QueuedAlready) > 0) {
            XPeekEvent(m_display, &next);
            if (next.type != MotionNotify || next.xmotion.window != m_window)
                break;
            XNextEvent(m_display, &event);
        }
        m_lastEventTime = event.xmotion.time;
        handleMotion(event.xmotion.x, event.xmotion.y, event.xmotion.x_root, event.xmotion.y_root);
        break;
    }
    case EnterNotify:
        if (m_pressed == Target::Nothing) {
            int button = -1;
            targetAt(Point{event.xcrossing.x, event.xcrossing.y}, button);
            updateHover(button);
        }
        break;
    case LeaveNotify:
        if (event.xcrossing.mode == NotifyNormal)
            updateHover(-1);
        break;
    case FocusIn:
        if (event.xfocus.detail != NotifyPointer && !m_active) {
            m_active = true; // coming back to the window is no move of the focus
            markDirty();
        }
        break;
    case FocusOut:
        if (event.xfocus.detail != NotifyPointer && event.xfocus.mode != NotifyGrab &&
            event.xfocus.detail != NotifyInferior && m_active) {
            m_active = false;
            markDirty();
        }
        break;
    case MapNotify:
        if (event.xmap.window == m_window) {
            if (!m_mapped)
                askForRepeatsAsPresses();
            m_mapped = true;
            // A topmost place asked for while the window was being mapped is asked for again.
            if (m_topmost)
                sendState(true, m_atoms->stateAbove);
        }
        break;
    case UnmapNotify:
        if (event.xunmap.window == m_window)
            m_mapped = false;
        break;
    case PropertyNotify:
        if (event.xproperty.atom == m_atoms->state)
            handleStateChange();
        break;
    case ClientMessage:
        handleClientMessage(event.xclient);
        break;
    case MappingNotify:
        XRefreshKeyboardMapping(&event.xmapping);
        break;
    default:
        break;
    }
}

// A key held down repeats as presses alone, where the server can say so. Asked once the window is
// on the screen: no key reaches it before, and the question costs a round trip to the server.
void MenuWindow::askForRepeatsAsPresses()
{
    if (m_askedForRepeats)
        return;
    m_askedForRepeats = true;
    Bool detectable = False;
    XkbSetDetectableAutoRepeat(m_display, True, &detectable);
}

void MenuWindow::handleClientMessage(const XClientMessageEvent &message)
{
    if (message.message_type != m_atoms->protocols || message.format != 32)
        return;
    const Atom protocol = Atom(message.data.l[0]);
    if (protocol == m_atoms->deleteWindow) {
        m_events.closeRequested();
    } else if (protocol == m_atoms->ping) {
        XEvent reply{};
        reply.xclient = message;
        reply.xclient.window = m_root;
        XSendEvent(m_display, m_root, False, SubstructureRedirectMask | SubstructureNotifyMask, &reply);
    }
}

// The window keeps its size: maximised or made full-screen by any means, it is set back at once.
void MenuWindow::handleStateChange()
{
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char *data = nullptr;
    if (XGetWindowProperty(m_display, m_window, m_atoms->state, 0, 64, False, XA_ATOM, &type, &format, &count,
                           &after, &data) != Success ||
        !data)
        return;
    bool maximised = false;
    bool fullscreen = false;
    const Atom *states = reinterpret_cast<const Atom *>(data);
    for (unsigned long i = 0; i < count; ++i) {
        maximised |= states[i] == m_atoms->stateMaximizedVert || states[i] == m_atoms->stateMaximizedHorz;
        fullscreen |= states[i] == m_atoms->stateFullscreen;
    }
    XFree(data);
    if (maximised)
        sendState(false, m_atoms->stateMaximizedVert, m_atoms->stateMaximizedHorz);
    if (fullscreen)
        sendState(false, m_atoms->stateFullscreen);
}

KeyboardButtons MenuWindow::keyboardButtons() const
{
    KeyboardButtons buttons;
    for (int i = 0; i < MaxButtons; ++i) {
        buttons.shown[size_t(i)] = m_scene.buttons[size_t(i)].shown;
        buttons.captions[size_t(i)] = m_scene.buttons[size_t(i)].caption;
    }
    return buttons;
}

// A server that cannot report a held key as presses alone sends a release and a press of the
// same moment for each repeat: the release is no release then.
bool MenuWindow::isRepeatedRelease(const XKeyEvent &release)
{
    if (release.type != KeyRelease || XEventsQueued(m_display, QueuedAfterReading) == 0)
        return false;
    XEvent next;
    XPeekEvent(m_display, &next);
    return next.type == KeyPress && next.xkey.keycode == release.keycode && next.xkey.time == release.time;
}

void MenuWindow::handleKey(XKeyEvent &event)
{
    if (isRepeatedRelease(event))
        return;
    char text[16];
    KeySym keysym = NoSymbol;
    XLookupString(&event, text, sizeof text, &keysym, nullptr);
    MenuKey key;
    key.keysym = keysym;
    key.shift = event.state & ShiftMask;
    key.control = event.state & ControlMask;
    key.alt = event.state & Mod1Mask;
    key.press = event.type == KeyPress;
    const KeyAction action = ActionOf(key);

    // Enter or Space held down clicks once.
    bool repeat = false;
    if (keysym == XK_Return || keysym == XK_KP_Enter)
        repeat = m_enterKeys.isRepeat(XK_Return, key.press, event.time);
    if (keysym == XK_space)
        repeat = m_spaceKeys.isRepeat(XK_space, key.press, event.time);
    if (repeat)
        return;
    if (action == KeyAction::SpaceUp) {
        const int down = m_spaceDown;
        m_spaceDown = -1;
        if (down >= 0) {
            setPressed(down, false);
            if (down == m_focus)
                click(down);
        }
        return;
    }
    if (!key.press)
        return;
    if (m_focus >= 0 && CountsAsPressOnButton(key))
        m_events.buttonPressed(m_focus);
    switch (action) {
    case KeyAction::FocusNext:
    case KeyAction::FocusPrevious:
        moveFocus(NextShownButton(keyboardButtons(), m_focus, action == KeyAction::FocusNext), true);
        break;
    case KeyAction::Click:
        if (m_focus >= 0)
            click(m_focus);
        break;
    case KeyAction::SpaceDown:
        if (m_focus >= 0 && m_scene.buttons[size_t(m_focus)].shown) {
            m_spaceDown = m_focus;
            setPressed(m_focus, true);
        }
        break;
    case KeyAction::Mnemonic:
        handleMnemonic(keysym);
        break;
    default:
        break;
    }
}

void MenuWindow::handleMnemonic(unsigned long keysym)
{
    const MnemonicTarget target = MnemonicTargetOf(keyboardButtons(), LetterOfKeysym(keysym), m_focus);
    if (target.index < 0)
        return;
    if (!target.click) {
        moveFocus(target.index, true);
        return;
    }
    // The button shows down a moment, as a click of the pointer shows it.
    setPressed(target.index, true);
    paintNow();
    setPressed(target.index, false);
    click(target.index);
}

void MenuWindow::click(int index)
{
    m_events.buttonClicked(index);
}

void MenuWindow::setPressed(int index, bool pressed)
{
    if (index < 0 || index >= MaxButtons)
        return;
    SceneButton &b = m_scene.buttons[size_t(index)];
    if (b.pressed != pressed) {
        b.pressed = pressed;
        markDirty();
    }
}

void MenuWindow::updateHover(int button)
{
    for (int i = 0; i < MaxButtons; ++i) {
        SceneButton &b = m_scene.buttons[size_t(i)];
        const bool hovered = i == button;
        if (b.hovered != hovered) {
            b.hovered = hovered;
            markDirty();
        }
    }
}

// Front to back: the buttons, the later in front; the text area (its rectangle whether or not it
// shows a text, once a menu has placed it); the minimise/exit control's area; the background.
MenuWindow::Target MenuWindow::targetAt(Point p, int &button) const
{
    button = -1;
    for (int i = MaxButtons - 1; i >= 0; --i) {
        const SceneButton &b = m_scene.buttons[size_t(i)];
        if (b.shown && insideButton(p, b)) {
            button = i;
            return Target::Button;
        }
    }
    const DisplayScale &s = m_scene.scale;
    if (m_textAreaPlaced && Inside(p, s.toDevice(m_scene.textArea)))
        return Target::TextArea;
    if (Inside(p, s.toDevice(Rect{m_scene.minExit.x, m_scene.minExit.y, MinExitWidth, MinExitHeight})))
        return Target::MinExit;
    return Target::Background;
}

// Places are tested as the screen shows them, in its pixels.
bool MenuWindow::insideButton(Point p, const SceneButton &button) const
{
    return Inside(p, m_scene.scale.toDevice(button.place));
}

Point MenuWindow::onMinExit(Point p) const
{
    const DisplayScale &s = m_scene.scale;
    return Point{s.toDesign(p.x) - m_scene.minExit.x, s.toDesign(p.y) - m_scene.minExit.y};
}

void MenuWindow::handlePress(const XButtonEvent &press)
{
    const int mouseButton = MenuMouseButton(press.button);
    if (mouseButton == 0 || m_pressed != Target::Nothing)
        return; // the wheel; or a second button while one is held, which belongs to the first press
    const Point p{press.x, press.y};
    int button = -1;
    const Target target = targetAt(p, button);
    m_pressed = target;
    m_pressMouseButton = press.button;
    switch (target) {
    case Target::Button:
        m_pressedButton = button;
        m_events.buttonPressed(button);
        moveFocus(button, true);
        if (press.button == Button1)
            setPressed(button, true);
        break;
    case Target::TextArea:
        break; // the text area is no handle for dragging the window
    case Target::MinExit:
        m_events.minExitPressed(onMinExit(p));
        break;
    case Target::Background:
        m_events.backgroundPressed(mouseButton, Point{press.x_root, press.y_root});
        break;
    case Target::Nothing:
        break;
    }
}

void MenuWindow::handleRelease(const XButtonEvent &release)
{
    if (m_pressed == Target::Nothing || release.button != m_pressMouseButton)
        return;
    const Target pressed = m_pressed;
    m_pressed = Target::Nothing;
    const Point p{release.x, release.y};
    switch (pressed) {
    case Target::Button: {
        const int index = m_pressedButton;
        const SceneButton &b = m_scene.buttons[size_t(index)];
        const bool clicked = release.button == Button1 && b.pressed && b.shown && insideButton(p, b);
        setPressed(index, false);
        if (clicked)
            click(index);
        break;
    }
    case Target::MinExit:
        m_events.minExitReleased(onMinExit(p));
        break;
    case Target::Background:
        m_events.backgroundReleased();
        break;
    case Target::TextArea:
    case Target::Nothing:
        break;
    }
}

void MenuWindow::handleMotion(int x, int y, int rootX, int rootY)
{
    const Point p{x, y};
    int button = -1;
    // While the pointer is held, every move belongs to where the press was.
    const Target target = m_pressed != Target::Nothing ? m_pressed : targetAt(p, button);
    switch (target) {
    case Target::Button:
        if (m_pressed == Target::Button) {
            const int index = m_pressedButton;
            const SceneButton &b = m_scene.buttons[size_t(index)];
            if (m_pressMouseButton == Button1)
                setPressed(index, b.shown && insideButton(p, b));
            m_events.pointerOverButton(index);
        } else {
            updateHover(button);
            m_events.pointerOverButton(button);
        }
        return;
    case Target::TextArea:
        updateHover(-1);
        m_events.pointerOverTextArea();
        return;
    case Target::Background:
        updateHover(-1);
        m_events.pointerOverBackground(Point{rootX, rootY});
        return;
    case Target::MinExit:
    case Target::Nothing:
        updateHover(-1);
        return;
    }
}

} // namespace lumora::x11
