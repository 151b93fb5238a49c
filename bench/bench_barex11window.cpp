// bench_barex11window BITMAP [SOUND]: the floor of lumorun-x11's start-up. A borderless window,
// centred on the screen, the size of the bitmap, that shows the bitmap: read whole from the front,
// decoded here, put on the screen with XPutImage on the first Expose and XSync'ed, so the frame
// is on the screen when the call returns. Linked as the player is: the C library, libX11 and a
// static C++ library, nothing else. Given a SOUND (a PCM WAV file), it plays it once after the
// first frame through PulseAudio's simple API, loaded only then (libpulse-simple.so.0), as the
// player plays its start sound, so that the floor of the memory carries the same sound libraries.
// It prints nothing: bench_firstframe watches the screen for the frame. Runs until it is ended.

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <pulse/simple.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <dlfcn.h>
#include <string>
#include <thread>
#include <vector>

namespace {

std::vector<unsigned char> ReadWhole(const char *path)
{
    std::vector<unsigned char> bytes;
    std::FILE *file = std::fopen(path, "rb");
    if (!file)
        return bytes;
    unsigned char chunk[65536];
    for (std::size_t got; (got = std::fread(chunk, 1, sizeof chunk, file)) > 0;)
        bytes.insert(bytes.end(), chunk, chunk + got);
    std::fclose(file);
    return bytes;
}

std::uint32_t Little(const std::vector<unsigned char> &bytes, std::size_t at, int size)
{
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | bytes[at + std::size_t(i)];
    return value;
}

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels; // rows from the top, 0x00RRGGBB
};

// An uncompressed BMP of 24 or 32 bits a pixel, rows from the bottom or (negative height) the top:
// what the demo's backgrounds are. Anything else gives an empty picture.
Picture DecodeBitmap(const std::vector<unsigned char> &bytes)
{
    Picture picture;
    if (bytes.size() < 54 || bytes[0] != 'B' || bytes[1] != 'M')
        return picture;
    const std::uint32_t offset = Little(bytes, 10, 4);
    const auto width = std::int32_t(Little(bytes, 18, 4));
    const auto height = std::int32_t(Little(bytes, 22, 4));
    const std::uint32_t bits = Little(bytes, 28, 2);
    const std::uint32_t compression = Little(bytes, 30, 4);
    const int rows = height < 0 ? -height : height;
    if (width <= 0 || rows <= 0 || width > 16384 || rows > 16384 || (bits != 24 && bits != 32) ||
        compression != 0)
        return picture;
    const std::size_t stride = (std::size_t(width) * bits / 8 + 3) / 4 * 4;
    if (offset > bytes.size() || (bytes.size() - offset) / stride < std::size_t(rows))
        return picture;
    picture.width = width;
    picture.height = rows;
    picture.pixels.resize(std::size_t(width) * std::size_t(rows));
    for (int row = 0; row < rows; ++row) {
        const std::size_t from = offset + stride * std::size_t(height < 0 ? row : rows - 1 - row);
        std::uint32_t *to = &picture.pixels[std::size_t(row) * std::size_t(width)];
        for (int x = 0; x < width; ++x) {
            const unsigned char *pixel = &bytes[from + std::size_t(x) * bits / 8];
            to[x] = std::uint32_t(pixel[2]) << 16 | std::uint32_t(pixel[1]) << 8 | pixel[0];
        }
    }
    return picture;
}

// No frame from the window manager: the player's window is borderless too.
void AskForNoFrame(Display *display, Window window)
{
    const long hints[5] = {2 /* decorations given */, 0, 0 /* none */, 0, 0};
    const Atom motif = XInternAtom(display, "_MOTIF_WM_HINTS", False);
    XChangeProperty(display, window, motif, motif, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char *>(hints), 5);
}

void KeepPlaceAndSize(Display *display, Window window, int x, int y, int width, int height)
{
    XSizeHints *size = XAllocSizeHints();
    size->flags = USPosition | PPosition | PMinSize | PMaxSize;
    size->x = x;
    size->y = y;
    size->min_width = size->max_width = width;
    size->min_height = size->max_height = height;
    XSetWMNormalHints(display, window, size);
    XFree(size);
}

// Plays a PCM WAV file of 8 or 16 bits to its end; a file of another kind, or no PulseAudio,
// plays nothing.
void PlaySound(const std::string &path)
{
    const std::vector<unsigned char> bytes = ReadWhole(path.c_str());
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(&bytes[8], "WAVE", 4) != 0)
        return;
    pa_sample_spec spec{};
    std::size_t data = 0, dataBytes = 0;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::uint32_t size = Little(bytes, at + 4, 4);
        if (std::memcmp(&bytes[at], "fmt ", 4) == 0 && size >= 16 && at + 8 + 16 <= bytes.size()) {
            const std::uint32_t bits = Little(bytes, at + 8 + 14, 2);
            if (Little(bytes, at + 8, 2) != 1 || (bits != 8 && bits != 16))
                return;
            spec.format = bits == 8 ? PA_SAMPLE_U8 : PA_SAMPLE_S16LE;
            spec.channels = std::uint8_t(Little(bytes, at + 8 + 2, 2));
            spec.rate = Little(bytes, at + 8 + 4, 4);
        } else if (std::memcmp(&bytes[at], "data", 4) == 0) {
            data = at + 8;
            dataBytes = std::min<std::size_t>(size, bytes.size() - data);
        }
        at += 8 + std::size_t(size) + (size & 1);
    }
    if (!data || !spec.rate || !spec.channels)
        return;
    void *library = dlopen("libpulse-simple.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!library)
        return;
    using New = pa_simple *(*)(const char *, const char *, pa_stream_direction_t, const char *, const char *,
                               const pa_sample_spec *, const pa_channel_map *, const pa_buffer_attr *, int *);
    using Write = int (*)(pa_simple *, const void *, std::size_t, int *);
    using Drain = int (*)(pa_simple *, int *);
    using Free = void (*)(pa_simple *);
    const auto open = reinterpret_cast<New>(dlsym(library, "pa_simple_new"));
    const auto write = reinterpret_cast<Write>(dlsym(library, "pa_simple_write"));
    const auto drain = reinterpret_cast<Drain>(dlsym(library, "pa_simple_drain"));
    const auto close = reinterpret_cast<Free>(dlsym(library, "pa_simple_free"));
    int error = 0;
    pa_simple *stream = open && write && drain && close
                            ? open(nullptr, "bench_barex11window", PA_STREAM_PLAYBACK, nullptr, "start",
                                   &spec, nullptr, nullptr, &error)
                            : nullptr;
    if (!stream)
        return;
    if (write(stream, &bytes[data], dataBytes, &error) == 0)
        drain(stream, &error);
    close(stream);
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 2 || argc > 3) {
        std::fputs("usage: bench_barex11window BITMAP [SOUND]\n", stderr);
        return 2;
    }
    const Picture picture = DecodeBitmap(ReadWhole(argv[1]));
    if (picture.pixels.empty()) {
        std::fprintf(stderr, "bench_barex11window: %s is no uncompressed BMP of 24 or 32 bits\n", argv[1]);
        return 2;
    }
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fputs("bench_barex11window: no X display\n", stderr);
        return 1;
    }
    const int screen = DefaultScreen(display);
    Visual *visual = DefaultVisual(display, screen);
    const int depth = DefaultDepth(display, screen);
    if (depth != 24 && depth != 32) {
        std::fputs("bench_barex11window: the screen is not of depth 24\n", stderr);
        return 1;
    }
    const int x = (DisplayWidth(display, screen) - picture.width) / 2;
    const int y = (DisplayHeight(display, screen) - picture.height) / 2;
    const Window window =
        XCreateSimpleWindow(display, RootWindow(display, screen), x, y, unsigned(picture.width),
                            unsigned(picture.height), 0, 0, BlackPixel(display, screen));
    AskForNoFrame(display, window);
    KeepPlaceAndSize(display, window, x, y, picture.width, picture.height);
    XSelectInput(display, window, ExposureMask);
    XImage *image = XCreateImage(display, visual, unsigned(depth), ZPixmap, 0,
                                 reinterpret_cast<char *>(const_cast<std::uint32_t *>(picture.pixels.data())),
                                 unsigned(picture.width), unsigned(picture.height), 32, 0);
    const GC gc = DefaultGC(display, screen);
    XMapWindow(display, window);

    std::thread sound;
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type != Expose || event.xexpose.count != 0)
            continue;
        XPutImage(display, window, gc, image, 0, 0, 0, 0, unsigned(picture.width), unsigned(picture.height));
        XSync(display, False);
        if (argc == 3 && !sound.joinable())
            sound = std::thread(PlaySound, std::string(argv[2]));
    }
}
