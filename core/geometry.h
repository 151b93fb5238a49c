#pragma once

namespace lumora {

// Small value types for places and extents; the unit is the caller's (twips or pixels).
struct Point {
    int x = 0;
    int y = 0;
};

struct Size {
    int width = 0;
    int height = 0;
};

struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

inline bool operator==(Point a, Point b)
{
    return a.x == b.x && a.y == b.y;
}
inline bool operator!=(Point a, Point b)
{
    return !(a == b);
}
inline Point operator+(Point a, Point b)
{
    return {a.x + b.x, a.y + b.y};
}

inline bool operator==(Size a, Size b)
{
    return a.width == b.width && a.height == b.height;
}
inline bool operator!=(Size a, Size b)
{
    return !(a == b);
}

inline bool operator==(const Rect &a, const Rect &b)
{
    return a.left == b.left && a.top == b.top && a.width == b.width && a.height == b.height;
}
inline bool operator!=(const Rect &a, const Rect &b)
{
    return !(a == b);
}

inline bool Contains(const Rect &r, int x, int y)
{
    return x >= r.left && y >= r.top && x < r.left + r.width && y < r.top + r.height;
}

// The part two rectangles share; empty (0 wide or high) when they do not meet.
inline Rect Intersected(const Rect &a, const Rect &b)
{
    const int left = a.left > b.left ? a.left : b.left;
    const int top = a.top > b.top ? a.top : b.top;
    const int right = a.left + a.width < b.left + b.width ? a.left + a.width : b.left + b.width;
    const int bottom = a.top + a.height < b.top + b.height ? a.top + a.height : b.top + b.height;
    return {left, top, right > left ? right - left : 0, bottom > top ? bottom - top : 0};
}

} // namespace lumora
