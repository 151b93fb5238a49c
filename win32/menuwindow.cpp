#include "win32/menuwindow.h"

#include "core/sharppicture.h"
#include "win32/scaledpicture.h"
#include "win32/widetext.h"

#include <windowsx.h>

#include <cmath>

namespace lumora::win32 {

namespace {

const wchar_t WindowClass[] = L"LumoraMenuWindow";
constexpr int FirstButtonId = 100;
constexpr int FirstHalfId = 90;
// The buttons' face: Arial like the text area, at the size of the system's dialog font.
constexpr double ButtonFontPoints = 8;

MenuWindow *WindowOf(HWND window)
{
    return reinterpret_cast<MenuWindow *>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

bool Inside(POINT p, int left, int top, int width, int height)
{
    return p.x >= left && p.y >= top && p.x < left + width && p.y < top + height;
}

} // namespace

MenuWindow::MenuWindow(HINSTANCE instance, MenuWindowEvents &events, int dpi)
    : m_instance(instance), m_events(events)
{
    m_face.scale = DisplayScale(dpi);
    WNDCLASSEXW type{};
    type.cbSize = sizeof type;
    type.lpfnWndProc = WindowProc;
    type.hInstance = instance;
    type.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    type.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(1));
    type.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    type.lpszClassName = WindowClass;
    RegisterClassExW(&type);
    // A window of its own on the task bar, without border or title bar; "Lumora" until a menu names it.
    m_window = CreateWindowExW(WS_EX_APPWINDOW, WindowClass, L"Lumora",
                               WS_POPUP | WS_CLIPCHILDREN | WS_MINIMIZEBOX | WS_SYSMENU, 0, 0, 0, 0, nullptr,
                               nullptr, instance, this);
    makeControlHalves();
}

MenuWindow::~MenuWindow()
{
    if (m_window)
        DestroyWindow(m_window);
    for (HGDIOBJ object : {HGDIOBJ(m_buttonFont), HGDIOBJ(m_face.font), HGDIOBJ(m_face.designFont),
                           HGDIOBJ(m_face.background)}) {
        if (object)
            DeleteObject(object);
    }
}

HFONT MenuWindow::makeFont(const TextLook &look, int dpi) const
{
    const int height = -int(std::lround(look.points * dpi / 72.0));
    return CreateFontW(height, 0, 0, 0, look.bold ? FW_BOLD : FW_NORMAL, look.italic, look.underline, FALSE,
                       DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                       DEFAULT_PITCH | FF_SWISS, L"Arial");
}

// The text area's font twice: at the design's size, where its lines break, and at the screen's,
// where they are drawn; the buttons' at the screen's.
void MenuWindow::makeFonts()
{
    for (HFONT *font : {&m_buttonFont, &m_face.font, &m_face.designFont}) {
        if (*font)
            DeleteObject(*font);
    }
    TextLook buttonLook;
    buttonLook.points = ButtonFontPoints;
    m_buttonFont = makeFont(buttonLook, m_face.scale.dpi());
    m_face.font = makeFont(m_look, m_face.scale.dpi());
    m_face.designFont = makeFont(m_look, DesignDpi);
    for (const HWND b : m_buttons) {
        if (b)
            SendMessageW(b, WM_SETFONT, WPARAM(m_buttonFont), TRUE);
    }
}

void MenuWindow::setDpi(int dpi, const RECT *window)
{
    m_face.scale = DisplayScale(dpi);
    makeFonts();
    scaleBackground();
    for (int i = 0; i < MaxButtons; ++i) {
        if (m_buttons[size_t(i)])
            placeButton(i, 0);
    }
    setTextAreaRectTwips(m_textAreaTwips);
    placeControlHalves();
    if (window) {
        SetWindowPos(m_window, nullptr, window->left, window->top, window->right - window->left,
                     window->bottom - window->top, SWP_NOZORDER | SWP_NOACTIVATE);
    } else {
        const Size size = m_face.scale.toDevice(m_pictureSize);
        SetWindowPos(m_window, nullptr, 0, 0, size.width, size.height,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    InvalidateRect(m_window, nullptr, FALSE);
}

void MenuWindow::setCaption(const std::u16string &caption)
{
    SetWindowTextW(m_window, Wide(caption).c_str());
}

void MenuWindow::setBackground(HBITMAP bitmap, Size pixels, HBITMAP sharp)
{
    m_picture = bitmap;
    m_sharpPicture = sharp;
    m_pictureSize = pixels;
    scaleBackground();
    InvalidateRect(m_window, nullptr, FALSE);
}

// The picture at the screen's size, made once per picture and dpi: from the sharp one where the
// scale calls for it, else from the picture itself.
void MenuWindow::scaleBackground()
{
    if (m_face.background)
        DeleteObject(m_face.background);
    m_face.background = nullptr;
    const DisplayScale &s = m_face.scale;
    const bool sharp = m_sharpPicture && UsesSharpPicture(s.factor());
    const HBITMAP source = sharp ? m_sharpPicture : m_picture;
    const Size sourceSize = sharp ? Size{m_pictureSize.width * 2, m_pictureSize.height * 2} : m_pictureSize;
    m_face.backgroundSize = s.toDevice(m_pictureSize);
    m_face.background = ScaledPicture(source, sourceSize, m_face.backgroundSize);
}

HWND MenuWindow::button(int index)
{
    if (index < 0 || index >= MaxButtons)
        return nullptr;
    if (m_buttons[size_t(index)])
        return m_buttons[size_t(index)];
    // Buttons come into being as a menu needs them: a window shows sooner without twenty of them.
    // The buttons are a group of their own for the arrow keys, apart from the control's halves.
    const DWORD group = index == 0 ? WS_GROUP : 0;
    const HWND b = CreateWindowExW(
        0, L"BUTTON", L"", WS_CHILD | WS_TABSTOP | WS_CLIPSIBLINGS | BS_PUSHBUTTON | group, 0, 0, 0, 0,
        m_window, reinterpret_cast<HMENU>(INT_PTR(FirstButtonId + index)), m_instance, nullptr);
    if (!b)
        return nullptr;
    if (!m_buttonFont)
        makeFonts();
    SendMessageW(b, WM_SETFONT, WPARAM(m_buttonFont), FALSE);
    SetWindowLongPtrW(b, GWLP_USERDATA, LONG_PTR(this));
    const WNDPROC previous =
        reinterpret_cast<WNDPROC>(SetWindowLongPtrW(b, GWLP_WNDPROC, LONG_PTR(ButtonProc)));
    if (!m_buttonProc)
        m_buttonProc = previous;
    m_buttons[size_t(index)] = b;
    return b;
}

int MenuWindow::buttonIndex(HWND window) const
{
    for (int i = 0; i < MaxButtons; ++i) {
        if (window && m_buttons[size_t(i)] == window)
            return i;
    }
    return -1;
}

void MenuWindow::setButton(int index, const std::u16string &caption, Size sizeTwips, Point topLeftTwips)
{
    const HWND b = button(index);
    if (!b)
        return;
    SetWindowTextW(b, Wide(caption).c_str());
    m_buttonPlaces[size_t(index)] =
        Rect{topLeftTwips.x, topLeftTwips.y, std::max(0, sizeTwips.width), std::max(0, sizeTwips.height)};
    placeButton(index, 0);
}

void MenuWindow::moveButtonTwips(int index, Point topLeftTwips, bool show)
{
    if (button(index)) {
        m_buttonPlaces[size_t(index)].left = topLeftTwips.x;
        m_buttonPlaces[size_t(index)].top = topLeftTwips.y;
        placeButton(index, show ? SWP_SHOWWINDOW : 0);
    }
}

// A button's edges are scaled, not its size: buttons that touch in the design touch on the screen.
void MenuWindow::placeButton(int index, UINT flags)
{
    const Rect &place = m_buttonPlaces[size_t(index)];
    const DisplayScale &s = m_face.scale;
    const int left = s.twipsToDevice(place.left);
    const int top = s.twipsToDevice(place.top);
    SetWindowPos(m_buttons[size_t(index)], nullptr, left, top,
                 s.twipsToDevice(place.left + place.width) - left,
                 s.twipsToDevice(place.top + place.height) - top, SWP_NOZORDER | SWP_NOACTIVATE | flags);
}

void MenuWindow::hideAllButtons()
{
    for (int i = MaxButtons - 1; i >= 0; --i) {
        if (m_buttons[size_t(i)])
            ShowWindow(m_buttons[size_t(i)], SW_HIDE);
    }
}

void MenuWindow::focusButton(int index)
{
    const HWND b = index >= 0 && index < MaxButtons ? m_buttons[size_t(index)] : nullptr;
    if (b && IsWindowVisible(b))
        SetFocus(b);
}

void MenuWindow::restoreFocus()
{
    if (!m_lastFocus || !IsWindowVisible(m_lastFocus))
        return;
    m_restoringFocus = true;
    SetFocus(m_lastFocus);
    m_restoringFocus = false;
}

void MenuWindow::setTextAreaText(const std::u16string &text)
{
    if (text == m_face.text)
        return;
    m_face.text = text;
    const Rect shown = m_face.scale.toDevice(m_face.textArea);
    const RECT r{shown.left, shown.top, shown.left + shown.width, shown.top + shown.height};
    InvalidateRect(m_window, &r, FALSE);
}

void MenuWindow::setTextAreaRectTwips(const Rect &rect)
{
    if (rect.width < 0 || rect.height < 0)
        return;
    m_textAreaTwips = rect;
    const auto design = [](int twips) { return int(std::lround(double(twips) / DesignTwipp)); };
    m_face.textArea = Rect{design(rect.left), design(rect.top), design(rect.width), design(rect.height)};
    InvalidateRect(m_window, nullptr, FALSE);
}

void MenuWindow::setTextAreaLook(const TextLook &look)
{
    m_look = look;
    makeFonts();
    m_face.textColour = RGB(look.red, look.green, look.blue);
    InvalidateRect(m_window, nullptr, FALSE);
}

void MenuWindow::moveMinExitPixels(Point topLeft)
{
    m_face.minExit = topLeft;
    placeControlHalves();
    InvalidateRect(m_window, nullptr, FALSE);
}

// Made before any menu button, the halves lead the children's order in a group of their own.
// An empty window region keeps every pixel and every pointer event of their place the window's.
void MenuWindow::makeControlHalves()
{
    const wchar_t *const names[] = {L"Minimise", L"Exit"};
    for (int i = 0; i < 2; ++i) {
        const DWORD group = i == 0 ? WS_GROUP : 0;
        const HWND half =
            CreateWindowExW(0, L"BUTTON", names[i], WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON | group, 0, 0, 0, 0,
                            m_window, reinterpret_cast<HMENU>(INT_PTR(FirstHalfId + i)), m_instance, nullptr);
        if (!half)
            continue;
        SetWindowRgn(half, CreateRectRgn(0, 0, 0, 0), FALSE);
        SetWindowLongPtrW(half, GWLP_USERDATA, LONG_PTR(this));
        const WNDPROC previous =
            reinterpret_cast<WNDPROC>(SetWindowLongPtrW(half, GWLP_WNDPROC, LONG_PTR(HalfProc)));
        if (!m_halfProc)
            m_halfProc = previous;
        m_halves[size_t(i)] = half;
    }
    placeControlHalves();
}

void MenuWindow::placeControlHalves()
{
    for (const ControlHalf half : {ControlHalf::Minimise, ControlHalf::Exit}) {
        const Rect area = HalfArea(half);
        const Rect shown = m_face.scale.toDevice(
            Rect{m_face.minExit.x + area.left, m_face.minExit.y + area.top, area.width, area.height});
        if (const HWND h = controlHalf(half))
            SetWindowPos(h, nullptr, shown.left, shown.top, shown.width, shown.height,
                         SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

int MenuWindow::halfIndex(HWND window) const
{
    for (int i = 0; i < 2; ++i) {
        if (window && m_halves[size_t(i)] == window)
            return i;
    }
    return -1;
}

// A press and a release in the middle of the half, as the pointer would make them.
void MenuWindow::clickHalf(ControlHalf half)
{
    const Rect area = HalfArea(half);
    const Point middle{area.left + area.width / 2, area.top + area.height / 2};
    m_events.minExitPressed(middle);
    m_events.minExitReleased(middle);
}

void MenuWindow::setMinExitLines(const std::vector<ControlLine> &lines)
{
    if (lines == m_face.lines)
        return;
    m_face.lines = lines;
    // The lines reach one pixel beyond the area at the bottom.
    const Rect shown =
        m_face.scale.toDevice(Rect{m_face.minExit.x, m_face.minExit.y, MinExitWidth, MinExitHeight + 1});
    const RECT r{shown.left, shown.top, shown.left + shown.width, shown.top + shown.height};
    InvalidateRect(m_window, &r, FALSE);
}

void MenuWindow::paintNow()
{
    UpdateWindow(m_window);
}

void MenuWindow::paint()
{
    PAINTSTRUCT ps;
    const HDC dc = BeginPaint(m_window, &ps);
    RECT client;
    GetClientRect(m_window, &client);
    PaintMenuFace(dc, client, m_face);
    EndPaint(m_window, &ps);
}

// The design pixel under a point of the window: a part is hit exactly where it is drawn.
Point MenuWindow::designPoint(LPARAM l) const
{
    return Point{m_face.scale.toDesign(GET_X_LPARAM(l)), m_face.scale.toDesign(GET_Y_LPARAM(l))};
}

// In front to the back: the text area (its rectangle whether or not it shows a text), the
// minimise/exit control's 32 x 14 area, the background. The buttons are child windows above all.
// The point is in design pixels.
MenuWindow::Target MenuWindow::targetAt(POINT p) const
{
    const Rect &t = m_face.textArea;
    if (Inside(p, t.left, t.top, t.width, t.height))
        return Target::TextArea;
    if (Inside(p, m_face.minExit.x, m_face.minExit.y, MinExitWidth, MinExitHeight))
        return Target::MinExit;
    return Target::Background;
}

void MenuWindow::mousePressed(int mouseButton, LPARAM l)
{
    if (m_pressed != Target::None)
        return; // a second button while one is held belongs to the first press
    const Point design = designPoint(l);
    const Target target = targetAt(POINT{design.x, design.y});
    if (target == Target::TextArea)
        return; // the text area is no handle for dragging the window
    m_pressed = target;
    SetCapture(m_window);
    if (target == Target::MinExit) {
        m_events.minExitPressed(Point{design.x - m_face.minExit.x, design.y - m_face.minExit.y});
        return;
    }
    POINT screen{GET_X_LPARAM(l), GET_Y_LPARAM(l)};
    ClientToScreen(m_window, &screen);
    m_events.backgroundPressed(mouseButton, screen);
}

void MenuWindow::mouseReleased(LPARAM l)
{
    const Target pressed = m_pressed;
    m_pressed = Target::None;
    if (pressed == Target::None)
        return;
    if (GetCapture() == m_window)
        ReleaseCapture();
    if (pressed == Target::MinExit) {
        const Point design = designPoint(l);
        m_events.minExitReleased(Point{design.x - m_face.minExit.x, design.y - m_face.minExit.y});
    } else {
        m_events.backgroundReleased();
    }
}

void MenuWindow::abandonPress()
{
    const Target pressed = m_pressed;
    m_pressed = Target::None;
    if (pressed == Target::MinExit) {
        m_events.minExitReleased(Point{-1, -1});
    } else if (pressed == Target::Background) {
        m_events.backgroundReleased();
    }
}

void MenuWindow::mouseMoved(LPARAM l)
{
    const POINT p{GET_X_LPARAM(l), GET_Y_LPARAM(l)};
    const Point design = designPoint(l);
    // While the background is held every move is the background's, wherever the pointer is.
    const Target target = m_pressed == Target::None ? targetAt(POINT{design.x, design.y}) : m_pressed;
    if (target == Target::TextArea) {
        m_events.pointerOverTextArea();
    } else if (target == Target::Background) {
        POINT screen = p;
        ClientToScreen(m_window, &screen);
        m_events.pointerOverBackground(screen);
    }
}

LRESULT CALLBACK MenuWindow::WindowProc(HWND window, UINT message, WPARAM w, LPARAM l)
{
    if (message == WM_NCCREATE) {
        auto *self = static_cast<MenuWindow *>(reinterpret_cast<CREATESTRUCTW *>(l)->lpCreateParams);
        SetWindowLongPtrW(window, GWLP_USERDATA, LONG_PTR(self));
        self->m_window = window;
    }
    MenuWindow *self = WindowOf(window);
    return self ? self->handle(message, w, l) : DefWindowProcW(window, message, w, l);
}

LRESULT MenuWindow::handle(UINT message, WPARAM w, LPARAM l)
{
    switch (message) {
    case WM_PAINT:
        paint();
        return 0;
    case WM_ERASEBKGND:
        return 1; // the paint covers every pixel
    case WM_MOUSEMOVE:
        mouseMoved(l);
        return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        mousePressed(1, l);
        return 0;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
        mousePressed(2, l);
        return 0;
    case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK:
        mousePressed(4, l);
        return 0;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
        mouseReleased(l);
        return 0;
    case WM_CAPTURECHANGED:
        // A message box or another window took the mouse: the press ends where nothing happens.
        if (HWND(l) != m_window)
            abandonPress();
        return 0;
    case WM_COMMAND:
        if (HIWORD(w) == BN_CLICKED) {
            const HWND from = reinterpret_cast<HWND>(l);
            const int index = buttonIndex(from);
            if (index >= 0) {
                m_events.buttonClicked(index);
            } else if (halfIndex(from) >= 0) {
                clickHalf(halfIndex(from) == 0 ? ControlHalf::Minimise : ControlHalf::Exit);
            }
        }
        return 0;
    case DM_GETDEFID: {
        // Enter clicks the button that has the focus, as Space does.
        const int index = buttonIndex(GetFocus());
        return index >= 0 ? MAKELRESULT(FirstButtonId + index, DC_HASDEFID) : 0;
    }
    case WM_TIMER:
        m_events.timerFired(w);
        return 0;
    case WM_CLOSE:
        m_events.closeRequested();
        return 0;
    case WM_SYSCOMMAND:
        if ((w & 0xFFF0) == SC_MAXIMIZE)
            return 0; // the window keeps the size of its background
        break;
    case WM_DPICHANGED:
        // Moved onto a monitor of another scale: the menu is drawn anew at it.
        setDpi(LOWORD(w), reinterpret_cast<const RECT *>(l));
        m_events.windowRescaled();
        return 0;
    case WM_SIZE:
        if (w == SIZE_MAXIMIZED)
            ShowWindow(m_window, SW_RESTORE);
        return 0;
    case WM_ACTIVATE:
        if (LOWORD(w) == WA_INACTIVE) {
            if (buttonIndex(GetFocus()) >= 0)
                m_lastFocus = GetFocus();
        } else if (!HIWORD(w)) {
            restoreFocus();
        }
        return 0;
    case WM_SETFOCUS:
        restoreFocus();
        return 0;
    default:
        break;
    }
    return DefWindowProcW(m_window, message, w, l);
}

LRESULT CALLBACK MenuWindow::ButtonProc(HWND button, UINT message, WPARAM w, LPARAM l)
{
    MenuWindow *self = WindowOf(button);
    const int index = self ? self->buttonIndex(button) : -1;
    if (index < 0)
        return DefWindowProcW(button, message, w, l);
    return self->handleButton(index, button, message, w, l);
}

// What a screen reader's press of a half sends (BM_CLICK) is the half's click, without the focus
// and the mouse capture a system button takes for it; the pointer goes through to the window.
LRESULT CALLBACK MenuWindow::HalfProc(HWND half, UINT message, WPARAM w, LPARAM l)
{
    MenuWindow *self = WindowOf(half);
    const int index = self ? self->halfIndex(half) : -1;
    if (index < 0)
        return DefWindowProcW(half, message, w, l);
    if (message == BM_CLICK) {
        self->clickHalf(index == 0 ? ControlHalf::Minimise : ControlHalf::Exit);
        return 0;
    }
    if (message == WM_NCHITTEST)
        return HTTRANSPARENT;
    return CallWindowProcW(self->m_halfProc, half, message, w, l);
}

LRESULT MenuWindow::handleButton(int index, HWND button, UINT message, WPARAM w, LPARAM l)
{
    switch (message) {
    case WM_MOUSEMOVE:
        m_events.pointerOverButton(index);
        break;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
        m_events.buttonPressed(index);
        break;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        // Tab moves the focus: it is the keyboard's way onto a button, not a press on one.
        if (w != VK_TAB)
            m_events.buttonPressed(index);
        break;
    case WM_SETFOCUS:
        m_lastFocus = button;
        if (!m_restoringFocus)
            m_events.buttonFocused(index);
        break;
    default:
        break;
    }
    return CallWindowProcW(m_buttonProc, button, message, w, l);
}

} // namespace lumora::win32
