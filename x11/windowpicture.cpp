/*
 * Picks a visual for a window and shows pictures in it through a pixmap kept on the X server. The
 * window must have the depth of the WindowVisual handed to WindowPicture, since the pixmap and the
 * images are made with that depth. Each picture goes into an XImage, either directly or converted
 * pixel by pixel, then into the pixmap, and clearing the window brings it to the screen.
 */
#include "x11/windowpicture.h"

#include <X11/Xutil.h>

#include <cstdint>
#include <vector>

namespace lumora::x11 {

namespace {

// The place of a pixel's colour in a visual's pixel: a mask's shift and its width in bits.
struct Channel {
    int shift = 0;
    int bits = 0;
};

// Counts the zeros below the mask, then its run of ones: 0xF800 gives shift 11 and 5 bits, an
// empty mask 0 and 0.
Channel ChannelOf(unsigned long mask)
{
    Channel c;
    while (mask && !(mask & 1)) {
        mask >>= 1;
        ++c.shift;
    }
    while (mask & 1) {
        mask >>= 1;
        ++c.bits;
    }
    return c;
}

// Fits an 8-bit value to the channel's width, then moves it into place: 255 for 5 bits at shift 11
// becomes 31, then 0xF800. A channel of 0 bits yields 0.
unsigned long Scaled(std::uint32_t value8, Channel c)
{
    return (c.bits >= 8 ? value8 << (c.bits - 8) : value8 >> (8 - c.bits)) << c.shift;
}

bool TakesPicturesAsTheyAre(const WindowVisual &v)
{
    return v.visual->red_mask == 0xFF0000 && v.visual->green_mask == 0xFF00 && v.visual->blue_mask == 0xFF &&
           (v.depth == 24 || v.depth == 32);
}

void Convert(const Picture &picture, const Visual &visual, XImage &image)
{
    const Channel red = ChannelOf(visual.red_mask);
    const Channel green = ChannelOf(visual.green_mask);
    const Channel blue = ChannelOf(visual.blue_mask);
    const Size size = picture.size;
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            const std::uint32_t p = picture.pixels[size_t(y) * size_t(size.width) + size_t(x)];
            XPutPixel(&image, x, y,
                      Scaled((p >> 16) & 0xFF, red) | Scaled((p >> 8) & 0xFF, green) |
                          Scaled(p & 0xFF, blue));
        }
    }
}

} // namespace

WindowVisual ChooseWindowVisual(Display *display, int screen)
{
    WindowVisual chosen{DefaultVisual(display, screen), DefaultDepth(display, screen),
                        DefaultColormap(display, screen), false};
    XVisualInfo info;
    const bool defaultIsTrueColour = chosen.visual->c_class == TrueColor && chosen.depth == 24;
    if (!defaultIsTrueColour && XMatchVisualInfo(display, screen, 24, TrueColor, &info)) {
        chosen.visual = info.visual;
        chosen.depth = info.depth;
        // A window whose visual differs from its parent's needs a colormap made for that visual;
        // the screen's default one would not match.
        chosen.colormap = XCreateColormap(display, RootWindow(display, screen), info.visual, AllocNone);
        chosen.ownColormap = true;
    }
    return chosen;
}

WindowPicture::WindowPicture(Display *display, Window window, const WindowVisual &visual)
    : m_display(display), m_window(window), m_visual(visual), m_gc(XCreateGC(display, window, 0, nullptr))
{
}

WindowPicture::~WindowPicture()
{
    if (m_pixmap)
        XFreePixmap(m_display, m_pixmap);
    XFreeGC(m_display, m_gc);
}

void WindowPicture::makePixmap(Size size)
{
    if (m_pixmap && m_pixmapSize == size)
        return;
    // This gives up only the id: the server keeps the old pixmap's storage while it is still the
    // window's background.
    if (m_pixmap)
        XFreePixmap(m_display, m_pixmap);
    m_pixmapSize = size;
    m_pixmap = XCreatePixmap(m_display, m_window, unsigned(size.width), unsigned(size.height),
                             unsigned(m_visual.depth));
    XSetWindowBackgroundPixmap(m_display, m_window, m_pixmap);
}

void WindowPicture::show(const Picture &picture)
{
    const Size size = picture.size;
    if (size.width <= 0 || size.height <= 0 ||
        picture.pixels.size() < size_t(size.width) * size_t(size.height))
        return;
    makePixmap(size);
    XImage *image = XCreateImage(m_display, m_visual.visual, unsigned(m_visual.depth), ZPixmap, 0, nullptr,
                                 unsigned(size.width), unsigned(size.height), 32, 0);
    if (!image)
        return;
    // Declared outside the branch because the image only borrows these pixels until XPutImage has
    // run.
    std::vector<std::uint32_t> converted;
    if (TakesPicturesAsTheyAre(m_visual) && image->bits_per_pixel == 32) {
        // The picture's words in this machine's byte order; Xlib swaps them for a server of the other.
        const std::uint32_t probe = 1;
        image->byte_order = *reinterpret_cast<const unsigned char *>(&probe) == 1 ? LSBFirst : MSBFirst;
        image->data = const_cast<char *>(reinterpret_cast<const char *>(picture.pixels.data()));
    } else {
        // Rows may be padded: 5 pixels of 16 bits take 10 bytes but fill 12, so the size comes
        // from bytes_per_line, not the width.
        converted.resize((size_t(image->bytes_per_line) * size_t(size.height) + 3) / 4);
        image->data = reinterpret_cast<char *>(converted.data());
        Convert(picture, *m_visual.visual, *image);
    }
    XPutImage(m_display, m_pixmap, m_gc, image, 0, 0, 0, 0, unsigned(size.width), unsigned(size.height));
    // XDestroyImage would otherwise free this memory too.
    image->data = nullptr; // the pixels are the picture's, or the vector's
    XDestroyImage(image);
    XClearWindow(m_display, m_window);
}

} // namespace lumora::x11
