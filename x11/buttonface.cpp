#include "x11/buttonface.h"

#include "x11/pixelsampling.h"

#include <algorithm>
#include <cmath>

namespace lumora::x11 {

namespace {

// Fusion's colours for the button face of its grey palette (window and button 239): the frame is
// the window's colour darker by 140 %, the face the button's a little lighter (241), drawn as a
// gradient from its 124 % (255, as far as it goes) at the top to its 98 % at the bottom; pressed
// it is 110 % darker and flat. A white line of alpha 30 runs one pixel inside the frame.
// A default button's frame is the highlight (48, 140, 198) darker by 125 %, its face the button's
// with a tenth of that frame's 130 % mixed in.
struct Rgb {
    double r, g, b;
};
struct FaceColours {
    Rgb frame, face;
};
constexpr FaceColours PlainColours{{171, 171, 171}, {241, 241, 241}};
constexpr FaceColours DefaultColours{{38, 112, 158}, {221, 230, 236}};
constexpr int InnerLineAlpha = 30;
constexpr double CornerRadius = 2.0;
constexpr double GradientStopLift = 0.06;
constexpr int Samples = 16; // per pixel and axis, where a corner is drawn

// As Qt makes a colour lighter: its value grows by the percentage; what goes beyond white is
// taken off its saturation.
Rgb Lighter(Rgb colour, double percent)
{
    const double value = std::max({colour.r, colour.g, colour.b});
    const double least = std::min({colour.r, colour.g, colour.b});
    if (value <= 0)
        return colour;
    const double saturation = (value - least) / value * 255;
    double lighter = value * percent / 100, kept = 1;
    if (lighter > 255) {
        kept = saturation > 0 ? std::max(0.0, saturation - (lighter - 255)) / saturation : 0;
        lighter = 255;
    }
    const auto channel = [&](double c) { return lighter * (1 - kept * (value - c) / value); };
    return {channel(colour.r), channel(colour.g), channel(colour.b)};
}

Rgb Darker(Rgb colour, double percent)
{
    return {colour.r * 100 / percent, colour.g * 100 / percent, colour.b * 100 / percent};
}

// A rectangle with rounded corners, in pixels of the face (a pixel's centre at +0.5).
struct RoundBox {
    double left, top, right, bottom, radius;

    double distance(double x, double y) const // negative inside
    {
        const double cx = (left + right) / 2, cy = (top + bottom) / 2;
        const double qx = std::abs(x - cx) - (right - left) / 2 + radius;
        const double qy = std::abs(y - cy) - (bottom - top) / 2 + radius;
        return std::hypot(std::max(qx, 0.0), std::max(qy, 0.0)) + std::min(std::max(qx, qy), 0.0) - radius;
    }
};

double Overlap(double from, double to, int pixel)
{
    return std::clamp(std::min(to, pixel + 1.0) - std::max(from, double(pixel)), 0.0, 1.0);
}

// The share of pixel (x, y) that lies within `grow` of the box (inside it when negative).
double Coverage(const RoundBox &box, double grow, int x, int y)
{
    const double reach = box.radius + std::abs(grow) + 1;
    const bool nearCornerX = x < box.left + reach || x + 1 > box.right - reach;
    const bool nearCornerY = y < box.top + reach || y + 1 > box.bottom - reach;
    if (!(nearCornerX && nearCornerY)) {
        return Overlap(box.left - grow, box.right + grow, x) * Overlap(box.top - grow, box.bottom + grow, y);
    }
    int inside = 0;
    for (int sy = 0; sy < Samples; ++sy) {
        for (int sx = 0; sx < Samples; ++sx) {
            if (box.distance(x + (sx + 0.5) / Samples, y + (sy + 0.5) / Samples) <= grow)
                ++inside;
        }
    }
    return double(inside) / (Samples * Samples);
}

// A premultiplied pixel being painted, in whole steps as Qt's raster engine paints: a source of
// `alpha` scaled by the share covered, laid over what is there.
struct Layered {
    int rgb[3] = {0, 0, 0};
    int alpha = 0;

    static int Div255(int x) { return (x + (x >> 8) + 0x80) >> 8; }

    void over(const int (&colour)[3], int sourceAlpha, int coverage)
    {
        const int a = Div255(sourceAlpha * coverage);
        for (int i = 0; i < 3; ++i)
            rgb[i] = Div255(Div255(colour[i] * sourceAlpha) * coverage) + Div255(rgb[i] * (255 - a));
        alpha = a + Div255(alpha * (255 - a));
    }
};

int Share255(double share)
{
    return int(std::lround(std::clamp(share, 0.0, 1.0) * 255));
}

// The gradient's colour for a row: Qt's runs from the face's top row to its bottom one, shifted
// up by half a pixel with the whole drawing, through a table of 1024 steps.
int GradientGrey(double start, double stop, int row, int height)
{
    const double t = height > 1 ? std::clamp((row + 1.0) / (height - 1), 0.0, 1.0) : 0.0;
    const int step = int(t * 1023 + 0.5);
    return int(std::lround(start + (stop - start) * step / 1023.0));
}

struct Touch {
    int x, y, coverage; // coverage 0..255
};

// A line one pixel wide along the box's edge, as Qt's raster engine strokes a thin pen: the
// rounded outline is cut into straight pieces (each corner's curve halved until it is flat enough)
// and each piece drawn anti-aliased, its pixels shared between the two rows (or columns) nearest
// to it and its ends covered as far as the piece reaches into them. Pixels where pieces meet are
// painted by both.
class ThinOutline {
  public:
    ThinOutline(const RoundBox &box, Size size) : m_size(size)
    {
        // The outline as Qt builds a rounded rectangle: from the left edge's top end clockwise,
        // each corner a cubic curve of a quarter circle.
        constexpr double Kappa = 0.5522847498;
        const double l = box.left, t = box.top, r = box.right, b = box.bottom, k = box.radius * Kappa;
        const double q = box.radius;
        Point2 at{l, t + q};
        const Point2 start = at;
        curve(at, {l, t + q - k}, {l + q - k, t}, {l + q, t});
        line(at, {r - q, t});
        curve(at, {r - q + k, t}, {r, t + q - k}, {r, t + q});
        line(at, {r, b - q});
        curve(at, {r, b - q + k}, {r - q + k, b}, {r - q, b});
        line(at, {l + q, b});
        curve(at, {l + q - k, b}, {l, b - q + k}, {l, b - q});
        line(at, start);
    }

    const std::vector<Touch> &touches() const { return m_touches; }

  private:
    struct Point2 {
        double x, y;
    };

    void line(Point2 &at, Point2 to)
    {
        piece(at, to);
        at = to;
    }

    void curve(Point2 &at, Point2 c1, Point2 c2, Point2 to)
    {
        split(at, c1, c2, to, 6);
        at = to;
    }

    // Halves the curve while a control point lies a quarter of the chord's Manhattan length off it.
    void split(Point2 a, Point2 b, Point2 c, Point2 d, int depth)
    {
        const double dx = d.x - a.x, dy = d.y - a.y;
        const double flat = 0.25 * (std::abs(dx) + std::abs(dy));
        const auto off = [&](Point2 p) { return std::abs(dx * (d.y - p.y) - dy * (d.x - p.x)); };
        if (depth > 0 && (off(c) >= flat || off(b) >= flat)) {
            const Point2 ab{(a.x + b.x) / 2, (a.y + b.y) / 2}, bc{(b.x + c.x) / 2, (b.y + c.y) / 2};
            const Point2 cd{(c.x + d.x) / 2, (c.y + d.y) / 2};
            const Point2 abc{(ab.x + bc.x) / 2, (ab.y + bc.y) / 2}, bcd{(bc.x + cd.x) / 2, (bc.y + cd.y) / 2};
            const Point2 mid{(abc.x + bcd.x) / 2, (abc.y + bcd.y) / 2};
            split(a, ab, abc, mid, depth - 1);
            split(mid, bcd, cd, d, depth - 1);
            return;
        }
        piece(a, d);
    }

    // One straight piece in 1/64 pixels: along its longer axis pixel by pixel, across it the
    // position at each pixel's centre shared between two pixels in 1/65536.
    void piece(Point2 from, Point2 to)
    {
        int a1 = int(from.x * 64), b1 = int(from.y * 64), a2 = int(to.x * 64), b2 = int(to.y * 64);
        bool steep = std::abs(b2 - b1) > std::abs(a2 - a1);
        if (steep) {
            std::swap(a1, b1);
            std::swap(a2, b2);
        }
        if (a2 == a1)
            return;
        if (a1 > a2) {
            std::swap(a1, a2);
            std::swap(b1, b2);
        }
        const long long increment = (long long)(b2 - b1) * 65536 / (a2 - a1);
        long long across = (long long)(b1 - 32) * 1024;
        across -= (((a1 & 63) - 32) * increment) >> 6;
        int along = a1 >> 6;
        const int last = a2 >> 6;
        const int startShare = along == last ? a2 - a1 : 64 - (a1 & 63);
        const int endShare = along == last ? 0 : a2 & 63;
        const auto put = [&](int share64) {
            const int alpha = int((across >> 8) & 0xFF);
            const int row = int(across >> 16);
            touch(along, row, (255 - alpha) * share64 >> 6, steep);
            touch(along, row + 1, alpha * share64 >> 6, steep);
        };
        put(startShare);
        across += increment;
        for (++along; along < last; ++along) {
            put(64);
            across += increment;
        }
        if (endShare)
            put(endShare);
    }

    void touch(int along, int across, int coverage, bool steep)
    {
        const int x = steep ? across : along, y = steep ? along : across;
        if (coverage > 0 && x >= 0 && y >= 0 && x < m_size.width && y < m_size.height)
            m_touches.push_back({x, y, coverage});
    }

    Size m_size;
    std::vector<Touch> m_touches;
};

struct Whole {
    int rgb[3];
};

Whole Rounded(Rgb colour)
{
    return {{int(std::lround(colour.r)), int(std::lround(colour.g)), int(std::lround(colour.b))}};
}

ButtonFaceImage DrawFace(Size size, FaceState state, const FaceColours &colours)
{
    const int w = std::max(0, size.width), h = std::max(0, size.height);
    std::vector<Layered> pixels(size_t(w * h));
    // A corner is no larger than half the face (Qt takes the smaller radius there too).
    const auto radius = [](double width, double height) {
        return std::max(0.0, std::min({CornerRadius, width / 2, height / 2}));
    };
    const RoundBox frame{0.5, 0.5, w - 0.5, h - 0.5, radius(w - 1, h - 1)};
    // Qt's colour steps end a little above the exact 98 %: measured on its pictures.
    const Rgb start = Lighter(colours.face, 124), stop = Darker(colours.face, 102);
    const Whole pressed = Rounded(Darker(colours.face, 110));
    for (int y = 0; y < h; ++y) {
        const Whole fill = state == FaceState::Pressed
                               ? pressed
                               : Whole{{GradientGrey(start.r, stop.r + GradientStopLift, y, h),
                                        GradientGrey(start.g, stop.g + GradientStopLift, y, h),
                                        GradientGrey(start.b, stop.b + GradientStopLift, y, h)}};
        for (int x = 0; x < w; ++x)
            pixels[size_t(y * w + x)].over(fill.rgb, 255, Share255(Coverage(frame, 0, x, y)));
    }
    const Whole frameColour = Rounded(colours.frame);
    const ThinOutline outline(frame, size);
    for (const Touch &t : outline.touches())
        pixels[size_t(t.y * w + t.x)].over(frameColour.rgb, 255, t.coverage);
    const ThinOutline inner(RoundBox{1.5, 1.5, w - 1.5, h - 1.5, radius(w - 3, h - 3)}, size);
    const int white[3] = {255, 255, 255};
    for (const Touch &t : inner.touches())
        pixels[size_t(t.y * w + t.x)].over(white, InnerLineAlpha, t.coverage);
    ButtonFaceImage image{size, std::vector<std::uint32_t>(pixels.size(), 0)};
    for (size_t i = 0; i < pixels.size(); ++i) {
        const Layered &p = pixels[i];
        image.pixels[i] = std::uint32_t(p.alpha) << 24 | std::uint32_t(p.rgb[0]) << 16 |
                          std::uint32_t(p.rgb[1]) << 8 | std::uint32_t(p.rgb[2]);
    }
    return image;
}

ButtonFaceImage Stretched(const ButtonFaceImage &from, Size size)
{
    ButtonFaceImage out{size, std::vector<std::uint32_t>(size_t(std::max(0, size.width * size.height)))};
    if (from.size.width <= 0 || from.size.height <= 0)
        return out;
    const double sx = double(from.size.width) / size.width, sy = double(from.size.height) / size.height;
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x)
            out.pixels[size_t(y * size.width + x)] =
                SampledPixel(from.pixels.data(), from.size, (x + 0.5) * sx - 0.5, (y + 0.5) * sy - 0.5);
    }
    return out;
}

} // namespace

const ButtonFaceImage &ButtonFaces::face(Size size, FaceState state, Size shown, FaceKind kind)
{
    const auto [found, added] = m_faces.try_emplace(
        std::make_tuple(size.width, size.height, int(state), int(kind), shown.width, shown.height));
    if (!added)
        return found->second;
    found->second = size == shown
                        ? DrawFace(size, state, kind == FaceKind::Default ? DefaultColours : PlainColours)
                        : Stretched(face(size, state, kind), shown);
    return found->second;
}

void DrawButtonFace(Picture &canvas, const Rect &clip, const ButtonFaceImage &face, Point at)
{
    for (int y = 0; y < face.size.height; ++y) {
        for (int x = 0; x < face.size.width; ++x) {
            const int cx = at.x + x, cy = at.y + y;
            if (!Contains(clip, cx, cy) || cx >= canvas.size.width || cy >= canvas.size.height || cx < 0 ||
                cy < 0)
                continue;
            const std::uint32_t over = face.pixels[size_t(y * face.size.width + x)];
            const std::uint32_t alpha = over >> 24;
            if (alpha == 0)
                continue;
            std::uint32_t &pixel = canvas.pixels[size_t(cy * canvas.size.width + cx)];
            std::uint32_t out = 0;
            for (int shift = 0; shift <= 16; shift += 8) {
                const std::uint32_t under = (pixel >> shift) & 0xFF;
                const std::uint32_t top = (over >> shift) & 0xFF;
                out |= std::min(255u, top + (under * (255 - alpha) + 127) / 255) << shift;
            }
            pixel = out;
        }
    }
}

void DrawFocusMark(Picture &canvas, const Rect &clip, const Rect &place)
{
    // Three pixels inside the button's edges, as the Qt player marks its focused button.
    const int left = 3, top = 3, right = place.width - 4, bottom = place.height - 4;
    if (right - left + 1 < 2 || bottom - top + 1 < 2)
        return;
    const auto dot = [&](int x, int y) {
        const int cx = place.left + x, cy = place.top + y;
        if (!Contains(clip, cx, cy) || cx < 0 || cy < 0 || cx >= canvas.size.width ||
            cy >= canvas.size.height)
            return;
        canvas.pixels[size_t(cy * canvas.size.width + cx)] = (x + y) % 4 == 0 ? 0x000000 : 0xFFFFFF;
    };
    for (int x = left; x <= right; ++x) {
        if ((x + top) % 2 == 0)
            dot(x, top);
        if ((x + bottom) % 2 == 0)
            dot(x, bottom);
    }
    for (int y = top; y <= bottom; ++y) {
        if ((left + y) % 2 == 0)
            dot(left, y);
        if ((right + y) % 2 == 0)
            dot(right, y);
    }
}

} // namespace lumora::x11
