#pragma once

#include "x11/menuscene.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

struct _XDisplay; // Xlib's Display, without Xlib's names here

namespace lumora::x11 {

// The face a piece of text asks for: a family as fontconfig knows it, a size in whole pixels
// (points at 96 dpi, rounded as Qt rounds them) and the style. On a scaled screen the face is
// laid out at that size and drawn `scale` times as large, as Qt draws text through a scaled
// painter: lines break where they break unscaled.
struct FontRequest {
    std::string family = "Arial";
    int pixels = 11;
    bool bold = false;
    bool italic = false;
    double scale = 1;

    auto key() const { return std::tie(family, pixels, bold, italic, scale); }
};

inline bool operator<(const FontRequest &a, const FontRequest &b)
{
    return a.key() < b.key();
}

// Points at the screen's 96 dpi as whole pixels.
int PixelsForPoints(double points);

// One glyph of a laid-out line: its index in the face and its pen position, 1/64 pixels.
struct PlacedGlyph {
    unsigned index = 0;
    long x = 0;
};

struct TextRun {
    std::vector<PlacedGlyph> glyphs; // one per UTF-16 unit given (a pair stands for its first unit)
    long width = 0;                  // 1/64 pixels, the last glyph's advance included
};

// A face opened with FreeType, at one size. Glyphs are fitted to the pixels as fontconfig (or the
// desktop) asks and placed as Qt places them: with fontconfig's usual "slight" hinting (and with
// none) by their design advances and the font's kerning at a quarter of a pixel's precision,
// fitted upright only; fully hinted, whole pixels apart. Anti-aliased in grey.
class FontFace {
  public:
    struct Impl;
    explicit FontFace(std::unique_ptr<Impl> impl);
    ~FontFace();

    bool isValid() const;
    // 1/64 pixels.
    double scale() const;
    long ascent() const;
    long descent() const;
    long leading() const;
    long underlinePosition() const; // below the baseline
    long lineThickness() const;

    TextRun layout(std::u16string_view text);
    long width(std::u16string_view text) { return layout(text).width; }
    // How far the last glyph's ink reaches beyond its advance, 1/64 pixels (0 when it does not): a
    // line must have room for it too.
    long overhang(std::u16string_view text);
    // Draws the run with its pen at (x, baseline), 1/64 pixels of the canvas, blending `colour`
    // over the canvas inside `clip`; glyphs from `underlineFrom` to `underlineTo` are underlined.
    // The run's places, as the layout gave them, are drawn at the face's scale.
    void draw(Picture &canvas, const Rect &clip, const TextRun &run, long x, long baseline,
              std::uint32_t colour, size_t underlineFrom = 0, size_t underlineTo = 0);

  private:
    std::unique_ptr<Impl> m_impl;
};

// The faces that fontconfig gives for the names asked, each opened once.
class FontFaces {
  public:
    FontFaces();
    ~FontFaces();
    FontFaces(const FontFaces &) = delete;
    FontFaces &operator=(const FontFaces &) = delete;

    // Never null; a face that could not be opened draws nothing and measures 0.
    FontFace &face(const FontRequest &request);

    // The desktop's own word on hinting, which Qt on X11 takes over fontconfig's: "hintnone",
    // "hintslight", "hintmedium" or "hintfull" (anything else leaves fontconfig's). For the faces
    // opened from then on.
    void setDesktopHintStyle(const std::string &style);
    // Takes it from the display's resources (Xft.hintstyle) where Qt does: on GNOME and Unity
    // (XDG_CURRENT_DESKTOP), whose settings put it there.
    void followDesktop(::_XDisplay *display);

  private:
    struct Library;
    std::unique_ptr<Library> m_library;
    std::map<FontRequest, std::unique_ptr<FontFace>> m_faces;
    int m_desktopHinting = -1; // none: fontconfig's
};

} // namespace lumora::x11
