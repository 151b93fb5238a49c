#include "x11/menupainter.h"

#include "x11/pixelsampling.h"

#include "core/sharppicture.h"
#include "core/wordwrap.h"
#include "x11/buttonface.h"
#include "x11/fontfaces.h"

#include <algorithm>
#include <cmath>

namespace lumora::x11 {

namespace {

// The colours of the Qt player's minimise/exit control: its style's grey palette.
constexpr std::uint32_t ControlFace = 0xEFEFEF;

std::uint32_t ControlColourOf(ControlColour colour)
{
    switch (colour) {
    case ControlColour::Highlight:
        return 0xFFFFFF; // the palette's light
    case ControlColour::Light:
        return 0xCACACA; // midlight
    case ControlColour::Shadow:
        return 0x9F9F9F; // dark
    case ControlColour::DarkShadow:
        return 0x767676; // shadow
    }
    return 0;
}

constexpr std::uint32_t CaptionColour = 0x000000;
constexpr double CaptionPoints = 8; // the buttons' face: Arial, 8 points

void SetPixel(Picture &canvas, int x, int y, std::uint32_t colour)
{
    if (x >= 0 && y >= 0 && x < canvas.size.width && y < canvas.size.height)
        canvas.pixels[size_t(y * canvas.size.width + x)] = colour;
}

// `from` stretched over the top-left `size` of the canvas.
void DrawStretched(const Picture &from, Size size, Picture &canvas)
{
    const int width = std::min(size.width, canvas.size.width);
    const int height = std::min(size.height, canvas.size.height);
    const double sx = double(from.size.width) / size.width, sy = double(from.size.height) / size.height;
    for (int y = 0; y < height; ++y) {
        const double fromY = (y + 0.5) * sy - 0.5;
        for (int x = 0; x < width; ++x)
            canvas.pixels[size_t(y) * size_t(canvas.size.width) + size_t(x)] =
                SampledPixel(from.pixels.data(), from.size, (x + 0.5) * sx - 0.5, fromY) & 0xFFFFFF;
    }
}

void DrawCopied(const Picture &picture, Picture &canvas)
{
    const int width = std::min(picture.size.width, canvas.size.width);
    const int height = std::min(picture.size.height, canvas.size.height);
    for (int y = 0; y < height; ++y) {
        const auto from = picture.pixels.begin() + std::ptrdiff_t(y) * picture.size.width;
        std::copy(from, from + width, canvas.pixels.begin() + std::ptrdiff_t(y) * canvas.size.width);
    }
}

// The background at the design's size is copied; on a scaled screen it is stretched smoothly, or
// its sharp twin drawn in its place.
void PaintBackground(const MenuScene &scene, Picture &canvas)
{
    canvas.size = scene.window;
    canvas.pixels.assign(size_t(std::max(0, scene.window.width) * std::max(0, scene.window.height)), 0);
    const Picture *picture = scene.background;
    if (!picture || picture->isEmpty())
        return;
    const Size shown = scene.scale.toDevice(picture->size);
    const Picture *sharp = scene.sharpBackground;
    const bool drawsSharp =
        sharp && UsesSharpPicture(scene.scale.factor()) && IsSharpPictureSize(picture->size, sharp->size);
    const Picture &source = drawsSharp ? *sharp : *picture;
    if (source.size == shown)
        DrawCopied(source, canvas);
    else
        DrawStretched(source, shown, canvas);
}

void FillRect(Picture &canvas, const Rect &r, std::uint32_t colour)
{
    for (int y = r.top; y < r.top + r.height; ++y) {
        for (int x = r.left; x < r.left + r.width; ++x)
            SetPixel(canvas, x, y, colour);
    }
}

// The control's face and its lines, each pixel of the design a rectangle of the screen; a line
// that reaches beyond the face shows on the window too.
void PaintMinExit(const MenuScene &scene, Picture &canvas)
{
    const Point at = scene.minExit;
    const DisplayScale &s = scene.scale;
    FillRect(canvas, s.toDevice(Rect{at.x, at.y, MinExitWidth, MinExitHeight}), ControlFace);
    for (const ControlLine &line : scene.controlLines) {
        const std::uint32_t colour = ControlColourOf(line.colour);
        for (const Point &p : ControlLinePixels(line))
            FillRect(canvas, s.toDevice(Rect{at.x + p.x, at.y + p.y, 1, 1}), colour);
    }
}

FontRequest TextFont(const TextLook &look, const DisplayScale &scale)
{
    FontRequest request;
    request.pixels = PixelsForPoints(IsUsableFontSize(look.points) ? look.points : TextLook().points);
    request.scale = scale.factor();
    request.bold = look.bold;
    request.italic = look.italic;
    return request;
}

std::uint32_t TextColour(const TextLook &look)
{
    const auto part = [](int value) { return std::uint32_t(std::clamp(value, 0, 255)); };
    return part(look.red) << 16 | part(look.green) << 8 | part(look.blue);
}

// A place of the design, 1/64 pixels, on a screen that shows it `factor` times as large.
long OnCanvas(long value, double factor)
{
    return long(std::lround(double(value) * factor));
}

long CeilToPixel(long value) // 1/64 pixels
{
    return (value + 63) / 64 * 64;
}

// The caption as shown: "&" marks the letter underlined, "&&" is one "&".
struct Caption {
    std::u16string text;
    size_t mnemonic = std::u16string::npos;
};

Caption ShownCaption(const std::u16string &caption)
{
    Caption shown;
    for (size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&' && i + 1 < caption.size()) {
            ++i;
            if (caption[i] != u'&' && shown.mnemonic == std::u16string::npos)
                shown.mnemonic = shown.text.size();
        }
        shown.text += caption[i];
    }
    return shown;
}

// The Qt player's window shows a button under the pointer as it shows it anywhere else (seen on
// its window under Xvfb): only a press changes its face.
FaceState StateOf(const SceneButton &button)
{
    return button.pressed ? FaceState::Pressed : FaceState::Resting;
}

} // namespace

MenuPainter::MenuPainter() : m_fonts(std::make_unique<FontFaces>()), m_faces(std::make_unique<ButtonFaces>())
{
}
MenuPainter::~MenuPainter() = default;

void MenuPainter::paint(const MenuScene &scene, Picture &canvas)
{
    PaintBackground(scene, canvas);
    PaintMinExit(scene, canvas);
    paintText(scene, canvas);
    for (const SceneButton &button : scene.buttons) {
        if (button.shown)
            paintButton(button, canvas, scene.scale);
    }
}

std::vector<std::u16string> MenuPainter::textLines(const MenuScene &scene)
{
    FontFace &face = m_fonts->face(TextFont(scene.look, scene.scale));
    // A line fits while its width, to the last 1/64 pixel and with the ink of its last letter, is
    // no more than the area's.
    const auto measure = [&face](std::u16string_view piece) {
        return int(CeilToPixel(face.width(piece) + face.overhang(piece)) / 64);
    };
    return WrapWords(scene.text, scene.textArea.width, measure);
}

// As a Qt label draws wrapped text: each line starts on a whole pixel of the design, one leading
// below the last, and the line that reaches the area's bottom is the last one drawn, cut off
// there. On a scaled screen the text is laid out so and drawn larger, as through a scaled painter.
void MenuPainter::paintText(const MenuScene &scene, Picture &canvas)
{
    const Rect &area = scene.textArea;
    if (scene.text.empty() || area.width <= 0 || area.height <= 0)
        return;
    FontFace &face = m_fonts->face(TextFont(scene.look, scene.scale));
    const std::uint32_t colour = TextColour(scene.look);
    const long lineHeight = face.ascent() + face.descent();
    const double factor = scene.scale.factor();
    long height = -face.leading();
    for (const std::u16string &line : textLines(scene)) {
        height = CeilToPixel(height + face.leading());
        const TextRun run = face.layout(line);
        face.draw(canvas, scene.scale.toDevice(area), run, OnCanvas(long(area.left) * 64, factor),
                  OnCanvas(long(area.top) * 64 + height + face.ascent(), factor), colour,
                  scene.look.underline ? 0 : 1, scene.look.underline ? run.glyphs.size() : 0);
        height += lineHeight;
        if (height >= long(area.height) * 64)
            break;
    }
}

// A Qt push button: its face, then the caption centred on the whole button, then the focus mark.
// Of a button that reaches beyond the window, the face is drawn only a little beyond the edge, as
// the Qt player draws it, so that no edge of it shows.
void MenuPainter::paintButton(const SceneButton &button, Picture &canvas, const DisplayScale &scale)
{
    const Rect place = scale.toDevice(button.place);
    const Rect window{0, 0, canvas.size.width, canvas.size.height};
    const Rect shown = Intersected(place, window);
    if (shown.width <= 0 || shown.height <= 0)
        return;
    // In the design's pixels: the window as far as the canvas reaches.
    const Rect &design = button.place;
    const Rect designWindow{0, 0, scale.toDesign(canvas.size.width - 1) + 1,
                            scale.toDesign(canvas.size.height - 1) + 1};
    const Rect designShown = Intersected(design, designWindow);
    constexpr int FaceMargin = 4;
    const Rect faceRect =
        Intersected(design, Rect{designShown.left - FaceMargin, designShown.top - FaceMargin,
                                 designShown.width + 2 * FaceMargin, designShown.height + 2 * FaceMargin});
    const Rect faceShown = scale.toDevice(faceRect);
    const ButtonFaceImage &face = m_faces->face(Size{faceRect.width, faceRect.height}, StateOf(button),
                                                Size{faceShown.width, faceShown.height});
    DrawButtonFace(canvas, shown, face, Point{faceShown.left, faceShown.top});

    // The caption is laid out in the button less its one-pixel frame, and cut off there; on a
    // scaled screen laid out so in the design and drawn larger.
    const Rect contents{design.left + 1, design.top + 1, design.width - 2, design.height - 2};
    const Caption caption = ShownCaption(button.caption);
    FontRequest request;
    request.pixels = PixelsForPoints(CaptionPoints);
    request.scale = scale.factor();
    FontFace &font = m_fonts->face(request);
    const TextRun run = font.layout(caption.text);
    const long x = long(contents.left) * 64 + (long(contents.width) * 64 - run.width) / 2;
    const long top =
        long(contents.top) * 64 + (long(contents.height) * 64 - font.ascent() - font.descent()) / 2;
    const size_t mark = caption.mnemonic;
    const double factor = scale.factor();
    font.draw(canvas, Intersected(scale.toDevice(contents), shown), run, OnCanvas(x, factor),
              OnCanvas(top + font.ascent(), factor), CaptionColour, mark,
              mark == std::u16string::npos ? mark : mark + 1);
    if (button.focused)
        DrawFocusMark(canvas, shown, place);
}

} // namespace lumora::x11
