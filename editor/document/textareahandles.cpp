/*
 * Places the eight handles around the text area and turns a drag of one of them into new edges.
 * HandleDrag remembers the held handle; its move finds that handle through HandlePlaces, converts
 * the pointer to twips and lets DragHandleTo shift the edges listed for the handle in
 * EdgesOfHandle. Handle numbers index both tables, so their order must agree with the numbering in
 * the header.
 */
#include "editor/document/textareahandles.h"

#include "core/layout.h"

namespace lumora {

namespace {

enum Edge { Left, Top, Right, Bottom };

// Corner handles move two edges and side handles one; count keeps the repeated second entry of a
// side handle from being used.
struct HandleEdges {
    int count;
    Edge edges[2];
};

// The edges each handle moves, in the order they are moved.
constexpr HandleEdges EdgesOfHandle[HandleCount] = {
    {2, {Left, Top}},     {1, {Top, Top}},       {2, {Top, Right}},   {1, {Right, Right}},
    {2, {Right, Bottom}}, {1, {Bottom, Bottom}}, {2, {Left, Bottom}}, {1, {Left, Left}},
};

bool ValidHandle(int handle)
{
    return handle >= 0 && handle < HandleCount;
}

} // namespace

HandlePointer PointerOfHandle(int handle)
{
    // Opposite handles, four apart, share a pointer; 0 and 4 fall to the default, as does a number
    // that is no handle.
    switch (handle) {
    case 1:
    case 5:
        return HandlePointer::Vertical;
    case 2:
    case 6:
        return HandlePointer::RisingDiagonal;
    case 3:
    case 7:
        return HandlePointer::Horizontal;
    default:
        return HandlePointer::FallingDiagonal;
    }
}

std::array<Point, HandleCount> HandlePlaces(const TextEdges &edges, int twipp)
{
    const int e = 2 * twipp;
    // Dividing by 2.0 keeps the half twip of an odd width until the rounding. Taking off e, two
    // pixels, sets the handle's corner up and left of the point it marks.
    const int midX = RoundHalfEven(edges.left + (edges.right - edges.left) / 2.0 - e);
    const int midY = RoundHalfEven(edges.top + (edges.bottom - edges.top) / 2.0 - e);
    const int left = edges.left - e;
    const int top = edges.top - e;
    const int right = edges.right - e;
    const int bottom = edges.bottom - e;
    return {Point{left, top},     Point{midX, top},    Point{right, top},   Point{right, midY},
            Point{right, bottom}, Point{midX, bottom}, Point{left, bottom}, Point{left, midY}};
}

TextEdges DragHandleTo(const TextEdges &edges, int handle, int px, int py, int twipp)
{
    if (!ValidHandle(handle)) {
        return edges;
    }
    const int e = 2 * twipp;
    TextEdges result = edges;
    const HandleEdges &moves = EdgesOfHandle[handle];
    for (int i = 0; i < moves.count; ++i) {
        switch (moves.edges[i]) {
        case Left:
            // With 15 twips a pixel e is 30: for a right edge at 400, px = 369 is taken, while 370
            // leaves the left edge where it was. The test uses result, so a second edge is checked
            // against what the first one became.
            if (px < result.right - e)
                result.left = px;
            break;
        case Top:
            if (py < result.bottom - e)
                result.top = py;
            break;
        case Right:
            if (px > result.left + e)
                result.right = px;
            break;
        case Bottom:
            if (py > result.top + e)
                result.bottom = py;
            break;
        }
    }
    return result;
}

void HandleDrag::press(int handle)
{
    // A number that is no handle becomes -1, so move can index the handle places without a further
    // check.
    m_capDrag = ValidHandle(handle) ? handle : -1;
}

std::optional<TextEdges> HandleDrag::move(Point pixels, const TextEdges &edges) const
{
    if (m_capDrag == -1) {
        return std::nullopt;
    }
    const int e = 2 * m_twipp;
    const Point handle = HandlePlaces(edges, m_twipp)[m_capDrag];
    // Adding e undoes the shift made in HandlePlaces: a left edge at 300 has its handle at 270,
    // and a pointer at pixel 3 gives 45 + 270 + 30 = 345. For a side handle the other coordinate
    // goes unused.
    const int px = pixels.x * m_twipp + handle.x + e;
    const int py = pixels.y * m_twipp + handle.y + e;
    return DragHandleTo(edges, m_capDrag, px, py, m_twipp);
}

void HandleDrag::release()
{
    m_capDrag = -1;
}

} // namespace lumora
