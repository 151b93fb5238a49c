/*
 * Shows a message in a dialog window of its own and returns only once the user has dismissed it.
 * ShowMessageWindow measures the text, creates the window at the resulting size, paints the whole
 * dialog into a picture in memory and then runs its own event loop. OkButton turns the dialog's
 * events into a button look and a done flag; a changed look leads to a new picture, while an
 * exposure just sends the current one again. The layout is computed once and shared by window
 * creation, painting and hit testing, so the drawn button and the clickable area agree. Events of
 * other windows go to the caller's handler, except input, which is dropped.
 */
#include "x11/messagewindow.h"

#include "core/utf8text.h"
#include "core/wordwrap.h"
#include "x11/fontfaces.h"
#include "x11/menupainter.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace lumora::x11 {

namespace {

constexpr int Margin = 12;
constexpr int IconSize = 32;
constexpr int OkWidth = 75;
constexpr int OkHeight = 23;
// Limits the wrapped text, not the window: with an icon, a line of the full 400 pixels gives a
// window 12 + 32 + 12 + 400 + 12 = 468 wide.
constexpr int MaxTextWidth = 400;
// Also the window's background pixel, so the server fills the dialog with the same grey before the
// first picture arrives.
constexpr std::uint32_t WindowColour = 0xEFEFEF; // the grey of the menu's buttons' style
constexpr std::uint32_t TextColour = 0x000000;
constexpr double TextPoints = 9;

// Where the parts of the message window lie; it is as large as its text needs.
struct MessageLayout {
    // Without an icon the text starts at the left margin, and the height no longer has the icon's
    // 32 pixels as its minimum.
    Size window;
    bool icon = false;
    std::vector<std::u16string> lines;
    Point text;
    long lineHeight = 0; // 1/64 pixels
    Rect ok;
};

FontRequest MessageFont()
{
    FontRequest request;
    request.pixels = PixelsForPoints(TextPoints);
    return request;
}

MessageLayout LayOut(const MessageText &message, FontFace &font)
{
    MessageLayout layout;
    layout.icon = message.icon != MessageIcon{}; // no icon (Xlib takes the name "None" for itself)
    // Font widths are in 1/64 pixels; adding 63 rounds up, so a width of 65 counts as 2 pixels and
    // no part of a glyph's advance is lost to the wrap limit.
    const auto measure = [&font](std::u16string_view piece) { return int((font.width(piece) + 63) / 64); };
    layout.lines = WrapWords(message.text, MaxTextWidth, measure);
    int textWidth = 0;
    for (const std::u16string &line : layout.lines)
        textWidth = std::max(textWidth, measure(line));
    // Rounded up to whole pixels but kept in 1/64 units, so that each line starts on a pixel
    // boundary: 900 becomes 960, which is 15 pixels.
    layout.lineHeight = (font.ascent() + font.descent() + font.leading() + 63) / 64 * 64;
    const int textHeight = int(long(layout.lines.size()) * layout.lineHeight / 64);
    layout.text = Point{layout.icon ? Margin + IconSize + Margin : Margin, Margin};
    if (layout.icon && textHeight < IconSize)
        layout.text.y += (IconSize - textHeight) / 2; // a short text stands beside the icon's middle
    const int contentHeight = std::max(textHeight, layout.icon ? IconSize : 0);
    const int width = std::max(layout.text.x + textWidth + Margin, OkWidth + 2 * Margin);
    layout.window = Size{std::max(width, 200), Margin + contentHeight + Margin + OkHeight + Margin};
    layout.ok = Rect{(layout.window.width - OkWidth) / 2, layout.window.height - Margin - OkHeight, OkWidth,
                     OkHeight};
    return layout;
}

std::uint32_t IconColour(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Stop:
        return 0xC82828;
    case MessageIcon::Exclamation:
        return 0xE6A000;
    default:
        return 0x308CC6; // the style's highlight
    }
}

std::u16string IconMark(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Stop:
        return u"\u00D7";
    case MessageIcon::Exclamation:
        return u"!";
    case MessageIcon::Question:
        return u"?";
    default:
        return u"i";
    }
}

// Blends each of the three 8-bit channels on its own; a share of 0 keeps `under`, 1 gives `over`.
// For example, 0xEF and 0xC8 at 0.5 give 219.5, rounded to 220 (0xDC). The top byte of the result
// stays 0.
std::uint32_t Mix(std::uint32_t under, std::uint32_t over, double share)
{
    std::uint32_t out = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const double a = (under >> shift) & 0xFF, b = (over >> shift) & 0xFF;
        out |= std::uint32_t(std::lround(a + (b - a) * share)) << shift;
    }
    return out;
}

// A round badge with the icon's mark in white, its edge smoothed.
void PaintIcon(Picture &canvas, MessageIcon icon, FontFaces &fonts)
{
    // The circle is centred at 28 in both directions with radius 15.5, half a pixel inside the
    // icon's square. The layout reserves that square whenever there is an icon, so the pixel
    // writes below need no bounds check.
    const double centre = Margin + IconSize / 2.0, radius = IconSize / 2.0 - 0.5;
    const std::uint32_t colour = IconColour(icon);
    for (int y = Margin; y < Margin + IconSize; ++y) {
        for (int x = Margin; x < Margin + IconSize; ++x) {
            int inside = 0;
            // Takes 16 samples per pixel on a 4 x 4 grid, at offsets 0.125, 0.375, 0.625 and
            // 0.875. The fraction inside the circle is the badge's coverage: 8 hits blend half of
            // its colour into the background, none leaves the pixel as it was.
            for (int s = 0; s < 16; ++s) {
                const double dx = x + (s % 4 + 0.5) / 4 - centre, dy = y + (s / 4 + 0.5) / 4 - centre;
                inside += dx * dx + dy * dy <= radius * radius;
            }
            std::uint32_t &pixel = canvas.pixels[size_t(y * canvas.size.width + x)];
            pixel = Mix(pixel, colour, inside / 16.0);
        }
    }
    FontRequest request;
    request.pixels = 22;
    request.bold = true;
    FontFace &face = fonts.face(request);
    const TextRun run = face.layout(IconMark(icon));
    // Positions are in 1/64 pixels, so half the run's width is subtracted from 28 * 64 = 1792 to
    // centre the mark.
    const long x = long(centre * 64) - run.width / 2;
    // Centres the span from ascent to descent on the badge, then raises the baseline by 64 units,
    // one pixel.
    const long baseline = long(centre * 64) + (face.ascent() - face.descent()) / 2 - 64;
    face.draw(canvas, Rect{Margin, Margin, IconSize, IconSize}, run, x, baseline, 0xFFFFFF);
}

struct OkLook {
    bool hovered = false;
    bool pressed = false;
};

Picture PaintMessage(const MessageText &message, const MessageLayout &layout, MenuPainter &painter,
                     OkLook look)
{
    Picture canvas{layout.window, std::vector<std::uint32_t>(
                                      size_t(layout.window.width * layout.window.height), WindowColour)};
    if (layout.icon)
        PaintIcon(canvas, message.icon, painter.fonts());
    FontFace &font = painter.fonts().face(MessageFont());
    const Rect all{0, 0, canvas.size.width, canvas.size.height};
    // Works in 1/64 pixels like the font: `top` is the upper edge of a line, and adding the ascent
    // gives the baseline that draw() takes.
    long top = long(layout.text.y) * 64;
    for (const std::u16string &line : layout.lines) {
        font.draw(canvas, all, font.layout(line), long(layout.text.x) * 64, top + font.ascent(), TextColour);
        top += layout.lineHeight;
    }
    SceneButton ok;
    ok.shown = true;
    ok.place = layout.ok;
    ok.caption = u"OK";
    ok.hovered = look.hovered;
    ok.pressed = look.pressed;
    ok.focused = true; // the only button has the keyboard
    painter.paintButton(ok, canvas);
    return canvas;
}

// Decides which events of other windows are discarded while the message is up, so that clicks and
// keys meant for them have no effect.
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

bool Inside(const Rect &r, int x, int y)
{
    return x >= r.left && y >= r.top && x < r.left + r.width && y < r.top + r.height;
}

// Xlib's default error handler ends the process, so this one stands in while a request is allowed
// to fail.
int IgnoreError(Display *, XErrorEvent *)
{
    return 0;
}

// The focus may be refused (the window is not viewable yet, or no longer): that is no failure.
void FocusQuietly(Display *display, Window window)
{
    // Errors arrive asynchronously. This first sync delivers those of earlier requests to the
    // handler they belong to; the second one, before the handler is restored, makes sure a refused
    // focus is reported while IgnoreError is still installed. Passing False keeps queued events.
    XSync(display, False);
    const auto previous = XSetErrorHandler(IgnoreError);
    XSetInputFocus(display, window, RevertToParent, CurrentTime);
    XSync(display, False);
    XSetErrorHandler(previous);
}

// A key held down repeats as a release and a press of the same moment: neither counts, so a key
// held since before the message (the Enter that pressed a menu button) does not dismiss it, nor
// does a Space held down.
bool IsKeyRepeat(Display *display, const XEvent &event)
{
    // The queue is checked first because XPeekEvent would block on an empty one. With nothing
    // queued, the release counts as a real one.
    if (event.type != KeyRelease || XEventsQueued(display, QueuedAfterReading) == 0)
        return false;
    XEvent next;
    XPeekEvent(display, &next);
    if (next.type != KeyPress || next.xkey.window != event.xkey.window ||
        next.xkey.keycode != event.xkey.keycode || next.xkey.time != event.xkey.time)
        return false;
    // Removing the press here and returning true makes the caller skip both halves of the pair.
    XNextEvent(display, &next); // the press of the pair
    return true;
}

Atom AtomNamed(Display *display, const char *name)
{
    return XInternAtom(display, name, False);
}

// Centres over the owner when it is viewable, otherwise on the screen. An owner of 800 x 600 at
// (100, 50) and a dialog of 200 x 91 give (400, 304). The coordinates are translated to the root
// because a window manager may have put the owner inside a frame, which makes its own x and y
// relative to that frame.
Point CentredPlace(Display *display, Window owner, Size size)
{
    const int screen = DefaultScreen(display);
    Rect over{0, 0, DisplayWidth(display, screen), DisplayHeight(display, screen)};
    XWindowAttributes attributes;
    Window child = None;
    int x = 0, y = 0;
    if (owner != None && XGetWindowAttributes(display, owner, &attributes) &&
        attributes.map_state == IsViewable &&
        XTranslateCoordinates(display, owner, RootWindow(display, screen), 0, 0, &x, &y, &child))
        over = Rect{x, y, attributes.width, attributes.height};
    return Point{over.left + (over.width - size.width) / 2, over.top + (over.height - size.height) / 2};
}

// A dialog of a fixed size, kept in front of its owner by the window manager.
Window CreateDialog(Display *display, Window owner, const MessageText &message, Size size)
{
    // The window is created but not mapped here: its hints and properties are set first, so the
    // window manager finds them when the caller maps it.
    const int screen = DefaultScreen(display);
    const Point at = CentredPlace(display, owner, size);
    XSetWindowAttributes attributes{};
    attributes.background_pixel = WindowColour;
    attributes.event_mask = ExposureMask | KeyPressMask | KeyReleaseMask | ButtonPressMask |
                            ButtonReleaseMask | PointerMotionMask | LeaveWindowMask | StructureNotifyMask;
    const Window dialog = XCreateWindow(display, RootWindow(display, screen), at.x, at.y,
                                        unsigned(size.width), unsigned(size.height), 0, CopyFromParent,
                                        InputOutput, CopyFromParent, CWBackPixel | CWEventMask, &attributes);

    const std::string title = Utf8(message.title);
    XStoreName(display, dialog, title.c_str());
    XChangeProperty(display, dialog, AtomNamed(display, "_NET_WM_NAME"), AtomNamed(display, "UTF8_STRING"), 8,
                    PropModeReplace, reinterpret_cast<const unsigned char *>(title.data()),
                    int(title.size()));
    XSizeHints *hints = XAllocSizeHints();
    hints->flags = PPosition | USPosition | PMinSize | PMaxSize;
    hints->x = at.x;
    hints->y = at.y;
    // Equal minimum and maximum sizes tell the window manager that the dialog cannot be resized.
    hints->min_width = hints->max_width = size.width;
    hints->min_height = hints->max_height = size.height;
    XSetWMNormalHints(display, dialog, hints);
    XFree(hints);
    if (owner != None)
        XSetTransientForHint(display, dialog, owner);
    // The player's class, as its menu window's: the desktop (and its rules) know both as the player's.
    char name[] = "lumorun-x11";
    char className[] = "Lumorun";
    XClassHint classHint{name, className};
    XSetClassHint(display, dialog, &classHint);
    // Xlib expects format 32 property data as an array of longs, whatever their size; Atom is an
    // unsigned long, so its address can be passed directly.
    Atom type = AtomNamed(display, "_NET_WM_WINDOW_TYPE_DIALOG");
    XChangeProperty(display, dialog, AtomNamed(display, "_NET_WM_WINDOW_TYPE"), XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char *>(&type), 1);
    // The menu stays on top of other windows: its message must stand above it.
    Atom states[] = {AtomNamed(display, "_NET_WM_STATE_MODAL"), AtomNamed(display, "_NET_WM_STATE_ABOVE")};
    XChangeProperty(display, dialog, AtomNamed(display, "_NET_WM_STATE"), XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char *>(states), 2);
    Atom close = AtomNamed(display, "WM_DELETE_WINDOW");
    // With this protocol set, closing the window arrives as a ClientMessage, which
    // OkButton::handle treats as dismissal, instead of the window manager cutting the connection.
    XSetWMProtocols(display, dialog, &close, 1);
    return dialog;
}

void PutPicture(Display *display, Window window, const Picture &picture)
{
    // A header on the stack around the picture's own pixels, without a copy. It must not go to
    // XDestroyImage, which would free memory the vector owns. Rows have no padding, hence four
    // bytes times the width per line.
    XImage image{};
    image.width = picture.size.width;
    image.height = picture.size.height;
    image.format = ZPixmap;
    image.data = const_cast<char *>(reinterpret_cast<const char *>(picture.pixels.data()));
    image.byte_order = LSBFirst;
    image.bitmap_unit = 32;
    image.bitmap_bit_order = LSBFirst;
    image.bitmap_pad = 32;
    image.depth = DefaultDepth(display, DefaultScreen(display));
    image.bytes_per_line = picture.size.width * 4;
    image.bits_per_pixel = 32;
    image.red_mask = 0xFF0000;
    image.green_mask = 0x00FF00;
    image.blue_mask = 0x0000FF;
    if (!XInitImage(&image))
        return;
    const GC gc = DefaultGC(display, DefaultScreen(display));
    XPutImage(display, window, gc, &image, 0, 0, 0, 0, unsigned(image.width), unsigned(image.height));
}

// The OK button's part of the dialog's events: its look, and whether the message is done.
class OkButton {
  public:
    explicit OkButton(Rect place) : m_place(place) {}

    // A held mouse button shows as pressed only while the pointer is over OK, so dragging off
    // releases the look and dragging back restores it. Space does not depend on the pointer.
    OkLook look() const { return {m_hovered, (m_held && m_hovered) || m_spaceDown}; }

    // Returns true once the message is done. Enter and Escape finish on the press, Space and the
    // left mouse button on the release.
    bool handle(const XEvent &event, Atom close)
    {
        switch (event.type) {
        case KeyPress: {
            // Index 0 is the key's unshifted symbol, so Shift does not change which key is
            // recognised.
            const KeySym key = XLookupKeysym(const_cast<XKeyEvent *>(&event.xkey), 0);
            if (key == XK_Return || key == XK_KP_Enter || key == XK_Escape)
                return true;
            if (key == XK_space)
                m_spaceDown = true;
            return false;
        }
        case KeyRelease: {
            const KeySym key = XLookupKeysym(const_cast<XKeyEvent *>(&event.xkey), 0);
            // Counts only if the Space went down in this dialog; a release of one pressed earlier
            // finds m_spaceDown false. Releasing another key leaves the flag alone.
            return key == XK_space && std::exchange(m_spaceDown, false);
        }
        case ButtonPress:
            m_hovered = Inside(m_place, event.xbutton.x, event.xbutton.y);
            if (event.xbutton.button == Button1 && m_hovered)
                m_held = true;
            return false;
        case ButtonRelease:
            if (event.xbutton.button != Button1)
                return false;
            m_hovered = Inside(m_place, event.xbutton.x, event.xbutton.y);
            // The press must have begun on OK and the release must end there. The exchange clears
            // m_held either way, so a release outside cancels the click.
            return std::exchange(m_held, false) && m_hovered;
        case MotionNotify:
            m_hovered = Inside(m_place, event.xmotion.x, event.xmotion.y);
            return false;
        case LeaveNotify:
            m_hovered = false;
            return false;
        case ClientMessage:
            return event.xclient.format == 32 && Atom(event.xclient.data.l[0]) == close;
        default:
            return false;
        }
    }

  private:
    Rect m_place;
    bool m_hovered = false;
    bool m_held = false;
    bool m_spaceDown = false;
};

} // namespace

void ShowMessageWindow(Display *display, Window owner, const MessageText &message, MenuPainter &painter,
                       const std::function<void(XEvent &)> &otherEvent)
{
    // The same font request is used here and in PaintMessage, so the lines are drawn with the
    // metrics they were measured with.
    const MessageLayout layout = LayOut(message, painter.fonts().face(MessageFont()));
    const Window dialog = CreateDialog(display, owner, message, layout.window);
    const Atom close = AtomNamed(display, "WM_DELETE_WINDOW");
    XMapRaised(display, dialog);
    OkButton ok(layout.ok);
    OkLook shown = ok.look();
    Picture picture = PaintMessage(message, layout, painter, shown);
    for (bool done = false; !done;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.xany.window != dialog) {
            // Passing these on lets the owner keep up with its own window, such as exposures,
            // while this loop holds the thread. Without a handler they are dropped too.
            if (!IsInput(event.type) && otherEvent)
                otherEvent(event);
            continue;
        }
        if (IsKeyRepeat(display, event))
            continue;
        // The focus is requested only now because the server refuses it for a window that is not
        // viewable.
        if (event.type == MapNotify)
            FocusQuietly(display, dialog);
        // A count of 0 marks the last of a run of exposures; since the whole picture is sent, once
        // per run is enough.
        if (event.type == Expose && event.xexpose.count == 0)
            PutPicture(display, dialog, picture);
        done = ok.handle(event, close);
        const OkLook now = ok.look();
        // Repaints only when the look differs from the one on screen, so pointer motion within or
        // outside the button costs no painting.
        if (!done && (now.hovered != shown.hovered || now.pressed != shown.pressed)) {
            shown = now;
            picture = PaintMessage(message, layout, painter, shown);
            PutPicture(display, dialog, picture);
        }
    }
    XDestroyWindow(display, dialog);
    XWindowAttributes attributes;
    // Checked afresh, as the owner may have been unmapped while the loop ran.
    if (owner != None && XGetWindowAttributes(display, owner, &attributes) &&
        attributes.map_state == IsViewable)
        FocusQuietly(display, owner);
    // Sends the destroy request even when no focus change has synced the connection, so the dialog
    // does not linger until the next request.
    XFlush(display);
}

} // namespace lumora::x11
