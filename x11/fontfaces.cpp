#include "x11/fontfaces.h"

#include <X11/Xlib.h>
#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftoutln.h>
#include <ft2build.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

namespace lumora::x11 {

namespace {

// Qt draws a glyph at one of four places within a pixel.
constexpr int SubPixelSteps = 4;

struct GlyphBitmap {
    int left = 0; // from the pen, pixels
    int top = 0;  // above the baseline, pixels
    int width = 0;
    int rows = 0;
    std::vector<std::uint8_t> coverage;
};

int Div255(int t)
{
    return (t + (t >> 8) + 0x80) >> 8;
}

// Coverage blended as Qt's raster engine blends a glyph: the colour scaled by it, laid over the
// pixel scaled by the rest.
std::uint32_t Blend(std::uint32_t under, std::uint32_t over, int coverage)
{
    std::uint32_t out = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const int mixed = Div255(int((over >> shift) & 0xFF) * coverage) +
                          Div255(int((under >> shift) & 0xFF) * (255 - coverage));
        out |= std::uint32_t(std::min(mixed, 255)) << shift;
    }
    return out;
}

long FloorDiv64(long value)
{
    return value >= 0 ? value / 64 : -((-value + 63) / 64);
}

// A place of the layout, 1/64 pixels, on a canvas that shows it `scale` times as large.
long Scaled(long value, double scale)
{
    return scale == 1 ? value : long(std::lround(double(value) * scale));
}

} // namespace

int PixelsForPoints(double points)
{
    return std::max(1, int(std::lround(points * 96.0 / 72.0)));
}

// How fontconfig asks glyphs to be fitted to the pixels, as Qt reads it: slight (upright only,
// placed at a quarter of a pixel), none (the outlines as designed, placed the same way), or full
// (both ways, whole pixels apart).
enum class Hinting { Unhinted, Slight, Full };

struct FontFace::Impl {
    FT_Face face = nullptr;
    int pixels = 0;
    double scale = 1; // drawn this many times as large
    Hinting hinting = Hinting::Slight;
    bool autohint = false;
    std::map<unsigned, long> advances;
    long ascent = 0;
    long descent = 0;
    long leading = 0;
    long underlinePosition = 0;
    long lineThickness = 64;
    std::map<std::pair<unsigned, int>, GlyphBitmap> glyphs;
    std::map<char32_t, unsigned> indices;

    ~Impl()
    {
        if (face)
            FT_Done_Face(face);
    }

    unsigned indexOf(char32_t ch)
    {
        const auto found = indices.find(ch);
        if (found != indices.end())
            return found->second;
        const unsigned index = FT_Get_Char_Index(face, FT_ULong(ch));
        indices.emplace(ch, index);
        return index;
    }

    // Design advances and kerning at the face's size, cut to 1/64 pixels as Qt cuts them.
    long scaled(long units) const
    {
        const long long product = (long long)units * pixels * 64;
        const long long em = face->units_per_EM ? face->units_per_EM : 2048;
        return long(product / em); // towards zero
    }

    bool placesBetweenPixels() const { return hinting != Hinting::Full; }

    FT_Int32 loadFlags() const
    {
        const FT_Int32 common = FT_LOAD_DEFAULT | FT_LOAD_NO_BITMAP | (autohint ? FT_LOAD_FORCE_AUTOHINT : 0);
        switch (hinting) {
        case Hinting::Unhinted:
            return common | FT_LOAD_NO_HINTING;
        case Hinting::Slight:
            return common | FT_LOAD_TARGET_LIGHT;
        case Hinting::Full:
            break;
        }
        return common | FT_LOAD_TARGET_NORMAL;
    }

    // The design advance where glyphs are placed between pixels, else the fitted one.
    long advance(unsigned index)
    {
        const auto found = advances.find(index);
        if (found != advances.end())
            return found->second;
        long value = 0;
        FT_Fixed units = 0;
        if (placesBetweenPixels()) {
            if (FT_Get_Advance(face, index, FT_LOAD_NO_SCALE, &units) == 0)
                value = scaled(long(units));
        } else if (FT_Load_Glyph(face, index, loadFlags()) == 0) {
            value = (long(face->glyph->metrics.horiAdvance) + 32) & -64;
        }
        advances.emplace(index, value);
        return value;
    }

    long kerning(unsigned left, unsigned right)
    {
        if (!FT_HAS_KERNING(face) || left == 0 || right == 0)
            return 0;
        FT_Vector delta{0, 0};
        if (FT_Get_Kerning(face, left, right, FT_KERNING_UNSCALED, &delta) != 0)
            return 0;
        // Kerning is rounded to the nearest 1/64, as HarfBuzz rounds it for Qt.
        const long long product = (long long)delta.x * pixels * 64;
        const long long em = face->units_per_EM ? face->units_per_EM : 2048;
        return long(product >= 0 ? (product + em / 2) / em : -((-product + em / 2) / em));
    }

    const GlyphBitmap &bitmap(unsigned index, int step)
    {
        const auto key = std::make_pair(index, step);
        const auto found = glyphs.find(key);
        if (found != glyphs.end())
            return found->second;
        GlyphBitmap &glyph = glyphs[key];
        if (FT_Load_Glyph(face, index, loadFlags()) != 0)
            return glyph;
        FT_GlyphSlot slot = face->glyph;
        if (slot->format == FT_GLYPH_FORMAT_OUTLINE)
            FT_Outline_Translate(&slot->outline, FT_Pos(step * 64 / SubPixelSteps), 0);
        if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0)
            return glyph;
        const FT_Bitmap &b = slot->bitmap;
        glyph.left = slot->bitmap_left;
        glyph.top = slot->bitmap_top;
        glyph.width = int(b.width);
        glyph.rows = int(b.rows);
        glyph.coverage.resize(size_t(glyph.width) * size_t(glyph.rows));
        for (int y = 0; y < glyph.rows; ++y) {
            const unsigned char *row = b.buffer + std::ptrdiff_t(y) * b.pitch;
            std::copy(row, row + glyph.width, glyph.coverage.begin() + std::ptrdiff_t(y) * glyph.width);
        }
        return glyph;
    }
};

FontFace::FontFace(std::unique_ptr<Impl> impl) : m_impl(std::move(impl)) {}
FontFace::~FontFace() = default;

bool FontFace::isValid() const
{
    return m_impl && m_impl->face;
}

double FontFace::scale() const
{
    return m_impl ? m_impl->scale : 1;
}

long FontFace::ascent() const
{
    return m_impl->ascent;
}
long FontFace::descent() const
{
    return m_impl->descent;
}
long FontFace::leading() const
{
    return m_impl->leading;
}
long FontFace::underlinePosition() const
{
    return m_impl->underlinePosition;
}
long FontFace::lineThickness() const
{
    return m_impl->lineThickness;
}

// Each glyph's advance holds the kerning towards the next one; where glyphs stand whole pixels
// apart, that sum is rounded, as Qt rounds it.
TextRun FontFace::layout(std::u16string_view text)
{
    TextRun run;
    if (!isValid())
        return run;
    std::vector<unsigned> indices; // 0 for the second unit of a pair
    indices.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t ch = text[i];
        const bool pair = ch >= 0xD800 && ch < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
                          text[i + 1] < 0xE000;
        if (pair)
            ch = 0x10000 + ((ch - 0xD800) << 10) + (text[i + 1] - 0xDC00);
        indices.push_back(m_impl->indexOf(ch));
        if (pair) {
            indices.push_back(0);
            ++i;
        }
    }
    run.glyphs.reserve(indices.size());
    long pen = 0;
    for (size_t i = 0; i < indices.size(); ++i) {
        run.glyphs.push_back({indices[i], pen});
        if (indices[i] == 0)
            continue;
        size_t next = i + 1;
        while (next < indices.size() && indices[next] == 0)
            ++next;
        long advance = m_impl->advance(indices[i]);
        if (next < indices.size())
            advance += m_impl->kerning(indices[i], indices[next]);
        pen += m_impl->placesBetweenPixels() ? advance : (advance + 32) & -64;
    }
    run.width = pen;
    return run;
}

long FontFace::overhang(std::u16string_view text)
{
    const TextRun run = layout(text);
    if (run.glyphs.empty())
        return 0;
    size_t last = run.glyphs.size() - 1;
    while (last > 0 && run.glyphs[last].index == 0)
        --last;
    const unsigned index = run.glyphs[last].index;
    if (index == 0 || FT_Load_Glyph(m_impl->face, index, m_impl->loadFlags()) != 0)
        return 0;
    const FT_Glyph_Metrics &metrics = m_impl->face->glyph->metrics;
    const long ink = long(metrics.horiBearingX + metrics.width);
    return std::max(0L, ink - m_impl->advance(index));
}

void FontFace::draw(Picture &canvas, const Rect &clip, const TextRun &run, long x, long baseline,
                    std::uint32_t colour, size_t underlineFrom, size_t underlineTo)
{
    if (!isValid())
        return;
    const Rect area = Intersected(clip, Rect{0, 0, canvas.size.width, canvas.size.height});
    const int baseRow = int(FloorDiv64(baseline + 32)); // glyphs are hinted to whole rows
    for (const PlacedGlyph &placed : run.glyphs) {
        if (placed.index == 0)
            continue;
        long at = x + Scaled(placed.x, m_impl->scale);
        if (!m_impl->placesBetweenPixels())
            at = at & -64;
        const long whole = FloorDiv64(at);
        // Qt rounds a place within its pixel down to a quarter, after adding 1/64.
        const int step = int((at - whole * 64 + 1) * SubPixelSteps / 64);
        const GlyphBitmap &glyph = m_impl->bitmap(placed.index, step);
        const int left = int(whole) + glyph.left;
        const int top = baseRow - glyph.top;
        for (int gy = 0; gy < glyph.rows; ++gy) {
            for (int gx = 0; gx < glyph.width; ++gx) {
                const int coverage = glyph.coverage[size_t(gy * glyph.width + gx)];
                if (coverage == 0 || !Contains(area, left + gx, top + gy))
                    continue;
                std::uint32_t &pixel = canvas.pixels[size_t((top + gy) * canvas.size.width + left + gx)];
                pixel = Blend(pixel, colour, coverage);
            }
        }
    }
    if (underlineFrom >= underlineTo || underlineFrom >= run.glyphs.size())
        return;
    // As Qt underlines: the offset rounded up, a half pixel more, yet inside the descent; a line
    // of the font's thickness from the first glyph's whole pixel to the end's.
    const double scale = m_impl->scale;
    double offset = std::ceil(m_impl->underlinePosition / 64.0) + 0.5;
    if (m_impl->underlinePosition <= m_impl->descent)
        offset = std::min(offset, m_impl->descent / 64.0 - 0.5);
    const double middle = baseline / 64.0 + offset * scale;
    const double thickness = std::max(1.0, m_impl->lineThickness / 64.0) * scale;
    const int firstRow = int(std::lround(middle - thickness / 2));
    const int rows = std::max(1, int(std::lround(thickness)));
    const long startPen = x + Scaled(run.glyphs[underlineFrom].x, scale);
    const long endPen =
        x + Scaled(underlineTo < run.glyphs.size() ? run.glyphs[underlineTo].x : run.width, scale);
    const int from = int(FloorDiv64(startPen));
    const int to = int(FloorDiv64(endPen));
    for (int y = firstRow; y < firstRow + rows; ++y) {
        for (int px = from; px < to; ++px) {
            if (Contains(area, px, y))
                canvas.pixels[size_t(y * canvas.size.width + px)] = colour;
        }
    }
}

struct FontFaces::Library {
    FT_Library freetype = nullptr;
    Library()
    {
        if (FT_Init_FreeType(&freetype) != 0)
            freetype = nullptr;
    }
    ~Library()
    {
        if (freetype)
            FT_Done_FreeType(freetype);
    }
};

namespace {

struct FontFile {
    std::string path;
    int index = 0;
    Hinting hinting = Hinting::Slight;
    bool autohint = false; // FreeType's own hinter instead of the font's instructions
};

// The file fontconfig picks for the request, as it picks one for Qt: "Arial" is Liberation Sans
// where only that is installed.
FontFile MatchFont(const FontRequest &request)
{
    FontFile file;
    FcPattern *pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8 *>(request.family.c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, request.bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, request.italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddDouble(pattern, FC_PIXEL_SIZE, request.pixels);
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    if (FcPattern *match = FcFontMatch(nullptr, pattern, &result)) {
        FcChar8 *path = nullptr;
        if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch && path)
            file.path = reinterpret_cast<const char *>(path);
        FcPatternGetInteger(match, FC_INDEX, 0, &file.index);
        int style = FC_HINT_FULL; // Qt's reading where fontconfig says nothing
        FcPatternGetInteger(match, FC_HINT_STYLE, 0, &style);
        file.hinting = style == FC_HINT_NONE     ? Hinting::Unhinted
                       : style == FC_HINT_SLIGHT ? Hinting::Slight
                                                 : Hinting::Full;
        FcBool autohint = FcFalse;
        FcPatternGetBool(match, FC_AUTOHINT, 0, &autohint);
        file.autohint = autohint;
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return file;
}

} // namespace

FontFaces::FontFaces() : m_library(std::make_unique<Library>()) {}
FontFaces::~FontFaces()
{
    m_faces.clear(); // before the library that holds them
}

FontFace &FontFaces::face(const FontRequest &request)
{
    auto found = m_faces.find(request);
    if (found != m_faces.end())
        return *found->second;
    auto impl = std::make_unique<FontFace::Impl>();
    const FontFile file = MatchFont(request);
    if (m_library->freetype && !file.path.empty() &&
        FT_New_Face(m_library->freetype, file.path.c_str(), file.index, &impl->face) == 0) {
        FT_Face f = impl->face;
        impl->pixels = request.pixels;
        impl->scale = request.scale > 0 ? request.scale : 1;
        impl->hinting = m_desktopHinting >= 0 ? Hinting(m_desktopHinting) : file.hinting;
        impl->autohint = file.autohint;
        FT_Set_Char_Size(f, 0, FT_F26Dot6(request.pixels * 64), 72, 72);
        // Glyphs are fitted to the pixels at the face's size, then scaled: Qt's glyphs through a
        // scaled painter.
        if (impl->scale != 1) {
            const auto fixed = FT_Fixed(std::lround(impl->scale * 65536));
            FT_Matrix matrix{fixed, 0, 0, fixed};
            FT_Set_Transform(f, &matrix, nullptr);
        }
        const FT_Fixed scale = f->size->metrics.y_scale;
        impl->ascent = long(FT_MulFix(f->ascender, scale));
        impl->descent = long(FT_MulFix(-f->descender, scale));
        impl->leading = long(FT_MulFix(f->height - f->ascender + f->descender, scale));
        impl->underlinePosition = long(FT_MulFix(-f->underline_position, scale));
        impl->lineThickness = std::max(64L, long(FT_MulFix(f->underline_thickness, scale)));
    } else {
        impl->face = nullptr;
    }
    return *m_faces.emplace(request, std::make_unique<FontFace>(std::move(impl))).first->second;
}

void FontFaces::setDesktopHintStyle(const std::string &style)
{
    if (style == "hintnone")
        m_desktopHinting = int(Hinting::Unhinted);
    else if (style == "hintslight")
        m_desktopHinting = int(Hinting::Slight);
    else if (style == "hintmedium" || style == "hintfull")
        m_desktopHinting = int(Hinting::Full);
}

namespace {

// Qt takes the desktop's font settings on GNOME and Unity only, which keep them there: where the
// whole of XDG_CURRENT_DESKTOP names one of them ("ubuntu:GNOME" does not count for it).
bool DesktopKeepsFontSettings()
{
    const char *desktop = std::getenv("XDG_CURRENT_DESKTOP");
    std::string name = desktop ? desktop : "";
    for (char &c : name)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    return name == "GNOME" || name == "UNITY";
}

} // namespace

void FontFaces::followDesktop(Display *display)
{
    const char *resources = display && DesktopKeepsFontSettings() ? XResourceManagerString(display) : nullptr;
    if (!resources)
        return;
    const std::string all(resources);
    const std::string name = "Xft.hintstyle:";
    for (size_t at = 0; at < all.size();) {
        const size_t end = std::min(all.find('\n', at), all.size());
        if (all.compare(at, name.size(), name) == 0) {
            std::string value = all.substr(at + name.size(), end - at - name.size());
            value.erase(0, value.find_first_not_of(" \t"));
            value.erase(value.find_last_not_of(" \t\r") + 1);
            setDesktopHintStyle(value);
        }
        at = end + 1;
    }
}

} // namespace lumora::x11
