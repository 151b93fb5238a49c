// Stand-ins for the parts of lumorun-x11 that other branches bring (the painter, the message
// window, the program place and folder, the sound, the shell, the single instance), so that this
// branch builds and runs alone. Deleted when those branches are merged.

#include "core/utf8text.h"
#include "x11/folderfiles.h"
#include "x11/menupainter.h"
#include "x11/menusound.h"
#include "x11/messagewindow.h"
#include "x11/programplace.h"
#include "x11/shellopen.h"
#include "x11/singleinstance.h"

#include <dirent.h>
#include <fcntl.h>
#include <spawn.h>
#include <strings.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>

extern char **environ;

namespace lumora {

namespace {

// Put in for what cannot be converted, so that one bad unit costs one character and not the whole
// text.
constexpr char32_t Replacement = 0xFFFD;

// Takes the shortest form that holds the value: six bits in each byte after the first, the rest
// beside the length mark in the lead byte. U+20AC gives E2 82 AC. Surrogates are not looked for
// here; Utf8 has replaced them by then.
void AppendUtf8(std::string &out, char32_t c)
{
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

void AppendUtf16(std::u16string &out, char32_t c)
{
    if (c < 0x10000) {
        out += char16_t(c);
    } else {
        // What is left fits in twenty bits, ten for each unit: U+1F600 leaves 0xF600, which gives
        // D83D and DE00. Utf16 replaces values above 0x10FFFF first, as they would spoil the high
        // unit.
        c -= 0x10000;
        out += char16_t(0xD800 + (c >> 10));
        out += char16_t(0xDC00 + (c & 0x3FF));
    }
}

bool IsHighSurrogate(char32_t c)
{
    return c >= 0xD800 && c < 0xDC00;
}

bool IsLowSurrogate(char32_t c)
{
    return c >= 0xDC00 && c < 0xE000;
}

// The length of the sequence a lead byte opens and the bits it carries; 0 for a byte that opens none.
int SequenceLength(unsigned char lead, char32_t &bits)
{
    if (lead < 0x80) {
        bits = lead;
        return 1;
    }
    // C0 and C1 could only open a longer spelling of a one-byte value, so they count as no lead
    // byte, like 80 to BF.
    if (lead >= 0xC2 && lead < 0xE0) {
        bits = lead & 0x1F;
        return 2;
    }
    if (lead >= 0xE0 && lead < 0xF0) {
        bits = lead & 0x0F;
        return 3;
    }
    // From F5 on the value would lie above 0x10FFFF. F4 can still pass that limit, so Utf16 checks
    // the finished value too.
    if (lead >= 0xF0 && lead < 0xF5) {
        bits = lead & 0x07;
        return 4;
    }
    return 0;
}

} // namespace

std::string Utf8(const std::u16string &text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        // The bound is tested first, so a high unit at the very end is not read past. D83D DE00
        // gives 0x10000 + 0xF400 + 0x200, which is U+1F600.
        if (IsHighSurrogate(c) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
            c = 0x10000 + ((c - 0xD800) << 10) + (char32_t(text[i + 1]) - 0xDC00);
            // The low unit is used up, or the next round would take it for a lone one.
            ++i;
        } else if (IsHighSurrogate(c) || IsLowSurrogate(c)) {
            c = Replacement;
        }
        AppendUtf8(out, c);
    }
    return out;
}

std::u16string Utf16(const std::string &utf8)
{
    // The least value that needs a sequence of each length, so that longer spellings are turned
    // away: E0 80 AF decodes to 0x2F, below 0x800, and becomes U+FFFD.
    static constexpr char32_t Smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    std::u16string out;
    out.reserve(utf8.size());
    size_t i = 0;
    while (i < utf8.size()) {
        char32_t c = 0;
        const int length = SequenceLength((unsigned char)utf8[i], c);
        // Counts the lead byte, so even a byte that opens nothing moves the loop on.
        int taken = 1;
        for (; length > 1 && taken < length && i + size_t(taken) < utf8.size(); ++taken) {
            const auto next = (unsigned char)utf8[i + size_t(taken)];
            // The byte that breaks a sequence is left for the next round: E2 82 41 gives one
            // U+FFFD, then the letter A.
            if ((next & 0xC0) != 0x80)
                break;
            c = (c << 6) | (next & 0x3F);
        }
        const bool whole = length > 0 && taken == length;
        if (!whole || c < Smallest[length] || c > 0x10FFFF || IsHighSurrogate(c) || IsLowSurrogate(c))
            c = Replacement;
        AppendUtf16(out, c);
        i += size_t(whole ? length : taken);
    }
    return out;
}

} // namespace lumora

namespace lumora::x11 {

// Holds nothing, but must be complete before the constructor and destructor below, which make and
// destroy one.
class FontFaces {};

MenuPainter::MenuPainter() : m_fonts(std::make_unique<FontFaces>()) {}
MenuPainter::~MenuPainter() = default;

namespace {

void Fill(Picture &canvas, const Rect &r, std::uint32_t colour)
{
    // Cut to the canvas, so a rectangle may lie partly or wholly outside it; an empty or negative
    // size draws nothing.
    for (int y = std::max(0, r.top); y < std::min(canvas.size.height, r.top + r.height); ++y)
        for (int x = std::max(0, r.left); x < std::min(canvas.size.width, r.left + r.width); ++x)
            canvas.pixels[size_t(y) * size_t(canvas.size.width) + size_t(x)] = colour;
}

} // namespace

// Background, grey buttons (dark when pressed, lighter when hovered, a black frame when focused),
// the control's face and lines; no text.
void MenuPainter::paint(const MenuScene &scene, Picture &canvas)
{
    canvas.size = scene.window;
    // Starts from black, which stays visible where the background is missing or smaller than the
    // window.
    canvas.pixels.assign(size_t(canvas.size.width) * size_t(canvas.size.height), 0);
    if (scene.background && !scene.background->isEmpty()) {
        const Picture &b = *scene.background;
        for (int y = 0; y < std::min(b.size.height, canvas.size.height); ++y)
            for (int x = 0; x < std::min(b.size.width, canvas.size.width); ++x)
                canvas.pixels[size_t(y) * size_t(canvas.size.width) + size_t(x)] =
                    b.pixels[size_t(y) * size_t(b.size.width) + size_t(x)];
    }
    // Order matters from here on, as later parts cover earlier ones: the face, its lines, then the
    // buttons.
    Fill(canvas, Rect{scene.minExit.x, scene.minExit.y, MinExitWidth, MinExitHeight}, 0xD4D0C8);
    for (const ControlLine &line : scene.controlLines)
        for (const Point &p : ControlLinePixels(line))
            Fill(canvas, Rect{scene.minExit.x + p.x, scene.minExit.y + p.y, 1, 1},
                 line.colour == ControlColour::Highlight ? 0xFFFFFF
                 : line.colour == ControlColour::Light   ? 0xE0E0E0
                 : line.colour == ControlColour::Shadow  ? 0x808080
                                                         : 0x000000);
    for (const SceneButton &b : scene.buttons) {
        if (!b.shown)
            continue;
        Fill(canvas, b.place, 0x404040);
        // One pixel in on each side, so the dark fill beneath remains as a border. Pressed is
        // tested first and wins over hovered.
        Fill(canvas, Rect{b.place.left + 1, b.place.top + 1, b.place.width - 2, b.place.height - 2},
             b.pressed   ? 0x909090
             : b.hovered ? 0xE8E8E8
                         : 0xD4D0C8);
        // Focus shows as a black bar four pixels wide inside the left edge.
        if (b.focused)
            Fill(canvas, Rect{b.place.left + 3, b.place.top + 3, 4, b.place.height - 6}, 0x000000);
    }
}

std::vector<std::u16string> MenuPainter::textLines(const MenuScene &scene)
{
    return {scene.text};
}

void ShowMessageWindow(Display *, Window, const MessageText &message, MenuPainter &,
                       const std::function<void(XEvent &)> &)
{
    // The message goes to the error stream and the call returns at once, without a window or a use
    // of the event callback.
    std::fprintf(stderr, "lumorun-x11 message: %s: %s\n", Utf8(message.title).c_str(),
                 Utf8(message.text).c_str());
}

namespace {

std::string ExecutableDirectory()
{
    char path[4096];
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    // readlink adds no terminating zero, so the length it returns is used. The fallback "." has no
    // slash and passes the cut below whole.
    std::string p = n > 0 ? std::string(path, size_t(n)) : std::string(".");
    return p.substr(0, p.rfind('/'));
}

bool IsFile(const std::string &path)
{
    struct stat s;
    return stat(path.c_str(), &s) == 0 && S_ISREG(s.st_mode);
}

// The entry of `folder` named `name` without regard to letter case; the name as it is when none.
std::string Entry(const std::string &folder, const std::string &name)
{
    DIR *d = opendir(folder.c_str());
    std::string found = name;
    // A folder that cannot be opened leaves the name as spelled, so Resolve still yields a path.
    if (!d)
        return found;
    while (const dirent *e = readdir(d)) {
        if (strcasecmp(e->d_name, name.c_str()) == 0) {
            found = e->d_name;
            break;
        }
    }
    closedir(d);
    return found;
}

std::string Resolve(const std::string &base, const std::u16string &relative)
{
    // Goes part by part, because a folder's true spelling must be known before it can be searched:
    // with "DATA\A.TXT" under /cd, /cd/Data is found first and then /cd/Data/a.txt. Empty parts
    // from leading or doubled slashes are dropped.
    std::string path = base;
    std::string rest = Utf8(relative);
    size_t start = 0;
    while (start <= rest.size()) {
        size_t end = rest.find_first_of("\\/", start);
        if (end == std::string::npos)
            end = rest.size();
        const std::string part = rest.substr(start, end - start);
        if (!part.empty())
            path += "/" + Entry(path, part);
        // After the last part this is one past the end, which stops the loop.
        start = end + 1;
    }
    return path;
}

} // namespace

ProgramPlace ProgramPlaceFromEnvironment()
{
    ProgramPlace place;
    const char *dir = std::getenv("LUMORA_PROGRAM_DIR");
    place.nativeDirectory = dir && *dir ? dir : ExecutableDirectory();
    while (place.nativeDirectory.size() > 1 && place.nativeDirectory.back() == '/')
        place.nativeDirectory.pop_back();
    std::string root = place.nativeDirectory;
    place.mediumRoot = "/";
    // Climbs until a folder holds autorun.inf: /media/cd/menu, /media/cd, /media, and last the
    // empty string, which stands for the root. If none does, the medium root stays "/".
    for (;;) {
        if (IsFile(root + "/autorun.inf")) {
            place.mediumRoot = root.empty() ? "/" : root;
            break;
        }
        const size_t slash = root.rfind('/');
        if (slash == std::string::npos || root.empty())
            break;
        root = root.substr(0, slash);
    }
    const char *drive = std::getenv("LUMORA_DRIVE");
    place.drive = drive && *drive ? char16_t(std::toupper((unsigned char)*drive)) : u'D';
    // The leading slash is kept: /media/cd/menu on the medium /media/cd leaves /menu and becomes
    // D:\menu. For the root "/" nothing is cut, as its one slash is that leading slash.
    std::string below = place.nativeDirectory.substr(place.mediumRoot == "/" ? 0 : place.mediumRoot.size());
    for (char &c : below)
        if (c == '/')
            c = '\\';
    place.dosDirectory = std::u16string(1, place.drive) + u":" + Utf16(below.empty() ? "\\" : below);
    return place;
}

std::optional<std::string> NativePath(const ProgramPlace &place, const std::u16string &dosPath)
{
    // Another drive, a relative name or a web address gives no value. The letter is raised before
    // comparing, so `place.drive` has to be upper case.
    if (dosPath.size() < 2 || dosPath[1] != u':' || std::toupper(int(dosPath[0])) != int(place.drive))
        return std::nullopt;
    // The root is passed as an empty base, since Resolve puts a slash before each part. The result
    // need not exist.
    return Resolve(place.mediumRoot == "/" ? "" : place.mediumRoot, dosPath.substr(2));
}

std::vector<std::u16string> FolderFiles::list(const std::u16string &pattern) const
{
    std::vector<std::u16string> names;
    // Without its leading star the pattern is compared with the end of each name, so "*.bmp" finds
    // "A.BMP". Other stars are plain characters.
    const std::string suffix = Utf8(pattern.substr(pattern.find(u'*') == 0 ? 1 : 0));
    // Names keep the order the directory yields; a folder that cannot be opened gives an empty
    // list.
    if (DIR *d = opendir(m_place.nativeDirectory.c_str())) {
        while (const dirent *e = readdir(d)) {
            const std::string n = e->d_name;
            if (n.size() >= suffix.size() &&
                strcasecmp(n.c_str() + n.size() - suffix.size(), suffix.c_str()) == 0)
                names.push_back(Utf16(n));
        }
        closedir(d);
    }
    return names;
}

bool FolderFiles::exists(const std::u16string &name) const
{
    return IsFile(Resolve(m_place.nativeDirectory, name));
}

std::optional<std::string> FolderFiles::read(const std::u16string &name) const
{
    std::ifstream in(Resolve(m_place.nativeDirectory, name), std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Uncompressed 24-bit BMP files only.
std::optional<Size> FolderFiles::loadPicture(const std::u16string &name)
{
    const std::optional<std::string> bytes = read(name);
    // The file header and the 40-byte picture header make 54 bytes, and the fixed offsets read
    // below lie within them.
    if (!bytes || bytes->size() < 54 || bytes->compare(0, 2, "BM") != 0)
        return std::nullopt;
    const auto u32 = [&](size_t at) {
        return std::uint32_t((unsigned char)(*bytes)[at]) |
               std::uint32_t((unsigned char)(*bytes)[at + 1]) << 8 |
               std::uint32_t((unsigned char)(*bytes)[at + 2]) << 16 |
               std::uint32_t((unsigned char)(*bytes)[at + 3]) << 24;
    };
    const std::uint32_t offset = u32(10);
    const int width = int(u32(18));
    int height = int(u32(22));
    const int bits = (unsigned char)(*bytes)[28];
    // The sign tells the row order, so it is noted before abs removes it.
    const bool bottomUp = height > 0;
    height = std::abs(height);
    // The sizes come from the file, so they are bounded before memory is taken for them.
    if (width <= 0 || width > 10000 || height <= 0 || height > 10000)
        return std::nullopt;
    Picture p;
    p.size = Size{width, height};
    p.pixels.assign(size_t(width) * size_t(height), 0);
    if (bits == 24) {
        // Rows are padded to a multiple of four bytes: width 5 needs 15 and takes 16.
        const size_t row = (size_t(width) * 3 + 3) / 4 * 4;
        for (int y = 0; y < height; ++y) {
            const size_t at = offset + row * size_t(bottomUp ? height - 1 - y : y);
            // A file cut short ends the copying, and the pixels it lacks stay black.
            for (int x = 0; x < width && at + size_t(x) * 3 + 2 < bytes->size(); ++x) {
                const auto *px = reinterpret_cast<const unsigned char *>(bytes->data() + at + size_t(x) * 3);
                p.pixels[size_t(y) * size_t(width) + size_t(x)] =
                    std::uint32_t(px[2]) << 16 | std::uint32_t(px[1]) << 8 | px[0];
            }
        }
    }
    // Stored last, so a load refused above keeps the earlier picture.
    m_picture = std::move(p);
    return m_picture.size;
}

MenuSound::MenuSound() = default;
MenuSound::~MenuSound() = default;
void MenuSound::play(const std::string &, bool, const std::function<void()> &) {}

int ShellOpen(const ProgramPlace &place, const std::u16string &file, const std::u16string &,
              const std::u16string &)
{
    const std::optional<std::string> native = NativePath(place, file);
    const std::string target = native ? *native : Utf8(file);
    // Existence is checked just for paths on the medium's drive; an address has no native path and
    // is passed on as it is.
    if (native && access(native->c_str(), F_OK) != 0)
        return 2;
    char program[] = "xdg-open";
    // The argument list needs writable characters, which the const `target` cannot give.
    std::string argument = target;
    char *argv[] = {program, argument.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0)
        return 31;
    // Above 32 means success, here that xdg-open was started; whether it could open the target is
    // not waited for.
    return 33;
}

SingleInstance::SingleInstance(const std::string &program, const std::string &nativeDirectory)
{
    const char *runtime = std::getenv("XDG_RUNTIME_DIR");
    const std::string path = std::string(runtime && *runtime ? runtime : "/tmp") + "/" + program + "-stub-" +
                             std::to_string(std::hash<std::string>()(nativeDirectory));
    // Closed on exec, so that a started xdg-open does not inherit the descriptor and hold the lock
    // after this process ends.
    m_descriptor = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    // Does not wait: a lock held elsewhere fails at once. A file that cannot be opened counts as
    // first.
    m_first = m_descriptor < 0 || ::flock(m_descriptor, LOCK_EX | LOCK_NB) == 0;
}

SingleInstance::~SingleInstance()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

} // namespace lumora::x11
