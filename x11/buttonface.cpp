#include "x11/buttonface.h"

#include <algorithm>
#include <cmath>

namespace lumora::x11 {

namespace {

// Fusion's colours for the button face of its grey palette (window and button 239): the frame is
// the window's colour darker by 140 %, the face the button's a little lighter (241), drawn as a
// gradient from its 124 % (255, as far as it goes) at the top to its 98 % at the bottom; hovered
// it starts from 104 % of it, pressed it is 110 % darker and flat. A white line of alpha 30 runs
// one pixel inside the frame.
constexpr double FrameGrey = 171;
constexpr double FaceGrey = 241;
constexpr double InnerLineAlpha = 30.0 / 255.0;
constexpr double CornerRadius = 2.0;
constexpr double GradientStopLift = 0.06;
constexpr int Samples = 16; // per pixel and axis, where a corner is drawn

double Lighter(double grey, double percent)
{
    return std::min(255.0, grey * percent / 100.0);
}
double Darker(double grey, double percent)
{
    return grey * 100.0 / percent;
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

// A premultiplied grey pixel being painted, in whole steps as Qt's raster engine paints.
struct Layered {
    int grey = 0;
    int alpha = 0;

    static int Div255(int x) { return (x + (x >> 8) + 0x80) >> 8; }

    void over(int colour, double share)
    {
        const int a = int(std::lround(std::clamp(share, 0.0, 1.0) * 255));
        grey = Div255(colour * a) + Div255(grey * (255 - a));
        alpha = a + Div255(alpha * (255 - a));
    }
};

// The gradient's colour for a row: Qt's runs from the face's top row to its bottom one, shifted
// up by half a pixel with the whole drawing, through a table of 1024 steps.
int GradientGrey(double start, double stop, int row, int height)
{
    const double t = height > 1 ? std::clamp((row + 1.0) / (height - 1), 0.0, 1.0) : 0.0;
    const int step = int(t * 1023 + 0.5);
    return int(std::lround(start + (stop - start) * step / 1023.0));
}

// A thin line along the box's edge, as Qt strokes a pen of one pixel: straight edges fill their
// row or column, the rounded corners are shared between the two pixels nearest to the curve.
class EdgeLine {
  public:
    EdgeLine(const RoundBox &box, Size size)
        : m_size(size), m_share(size_t(std::max(0, size.width * size.height)))
    {
        const double r = box.radius;
        for (int x = int(std::floor(box.left + r)); x < int(std::ceil(box.right - r)); ++x) {
            add(x, box.top, false);
            add(x, box.bottom, false);
        }
        for (int y = int(std::floor(box.top + r)); y < int(std::ceil(box.bottom - r)); ++y) {
            add(y, box.left, true);
            add(y, box.right, true);
        }
        const double reach = r / std::sqrt(2.0);
        for (const int sx : {-1, 1}) {
            for (const int sy : {-1, 1}) {
                const double cx = sx < 0 ? box.left + r : box.right - r;
                const double cy = sy < 0 ? box.top + r : box.bottom - r;
                corner(cx, cy, r, reach, sx, sy);
            }
        }
    }

    double at(int x, int y) const { return m_share[size_t(y * m_size.width + x)]; }

  private:
    // The quarter of a circle: where it runs flatter than 45 degrees, each column's centre takes a
    // point of it, elsewhere each row's.
    void corner(double cx, double cy, double r, double reach, int sx, int sy)
    {
        for (int x = int(std::floor(cx - reach)); x <= int(std::ceil(cx + reach)); ++x) {
            const double dx = x + 0.5 - cx;
            if (dx * sx < 0 || std::abs(dx) > reach)
                continue;
            add(x, cy + sy * std::sqrt(r * r - dx * dx), false);
        }
        for (int y = int(std::floor(cy - reach)); y <= int(std::ceil(cy + reach)); ++y) {
            const double dy = y + 0.5 - cy;
            if (dy * sy < 0 || std::abs(dy) >= reach)
                continue;
            add(y, cx + sx * std::sqrt(r * r - dy * dy), true);
        }
    }

    // A point of the line at `along` (a column's or, when `steep`, a row's index) and `across`.
    void add(int along, double across, bool steep)
    {
        const double centred = across - 0.5;
        const int first = int(std::floor(centred));
        const double fraction = centred - first;
        put(along, first, 1 - fraction, steep);
        put(along, first + 1, fraction, steep);
    }

    void put(int along, int across, double share, bool steep)
    {
        const int x = steep ? across : along, y = steep ? along : across;
        if (share <= 0 || x < 0 || y < 0 || x >= m_size.width || y >= m_size.height)
            return;
        double &now = m_share[size_t(y * m_size.width + x)];
        now = now + share - now * share; // two strokes over one pixel
    }

    Size m_size;
    std::vector<double> m_share;
};

ButtonFaceImage DrawFace(Size size, FaceState state)
{
    ButtonFaceImage image{size, std::vector<std::uint32_t>(size_t(std::max(0, size.width * size.height)), 0)};
    const int w = size.width, h = size.height;
    const RoundBox frame{0.5, 0.5, w - 0.5, h - 0.5, CornerRadius};
    const EdgeLine frameLine(frame, size);
    const EdgeLine innerLine(RoundBox{1.5, 1.5, w - 1.5, h - 1.5, CornerRadius}, size);
    const double base = state == FaceState::Hovered ? Lighter(FaceGrey, 104) : FaceGrey;
    // Qt's colour steps end a little above the exact 98 %: measured on its pictures.
    const double start = Lighter(base, 124), stop = Darker(base, 102) + GradientStopLift;
    for (int y = 0; y < h; ++y) {
        const int fill = state == FaceState::Pressed ? int(std::lround(Darker(FaceGrey, 110)))
                                                     : GradientGrey(start, stop, y, h);
        for (int x = 0; x < w; ++x) {
            Layered pixel;
            pixel.over(fill, Coverage(frame, 0, x, y));
            pixel.over(int(FrameGrey), frameLine.at(x, y));
            pixel.over(255, InnerLineAlpha * innerLine.at(x, y));
            const auto grey = std::uint32_t(pixel.grey), alpha = std::uint32_t(pixel.alpha);
            image.pixels[size_t(y * w + x)] = alpha << 24 | grey << 16 | grey << 8 | grey;
        }
    }
    return image;
}

bool Contains(const Rect &r, int x, int y)
{
    return x >= r.left && y >= r.top && x < r.left + r.width && y < r.top + r.height;
}

} // namespace

const ButtonFaceImage &ButtonFaces::face(Size size, FaceState state)
{
    const auto key = std::make_tuple(size.width, size.height, int(state));
    auto found = m_faces.find(key);
    if (found == m_faces.end())
        found = m_faces.emplace(key, DrawFace(size, state)).first;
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
