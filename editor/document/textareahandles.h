#pragma once

#include "core/geometry.h"
#include "editor/document/editordocument.h"

#include <array>

namespace lumora {

// The eight sizing handles around the selected text area, numbered clockwise from the top
// left: 0 top left, 1 top, 2 top right, 3 right, 4 bottom right, 5 bottom, 6 bottom left,
// 7 left.
constexpr int HandleCount = 8;
constexpr int HandleSize = 75; // twips, width and height

enum class HandlePointer { FallingDiagonal, Vertical, RisingDiagonal, Horizontal };
HandlePointer PointerOfHandle(int handle);

// The top-left corner of each handle, twips.
std::array<Point, HandleCount> HandlePlaces(const TextEdges &edges, int twipp);

// The edges after handle `handle` was dragged so that its edges lie at (px, py) twips. Each edge
// follows only while the text area stays more than 2 pixels wide and high.
TextEdges DragHandleTo(const TextEdges &edges, int handle, int px, int py, int twipp);

// A drag of one handle, press to release. Positions are pixels inside the handle.
class HandleDrag {
  public:
    explicit HandleDrag(int twipp) : m_twipp(twipp) {}

    void press(int handle); // the caller marks the menu as changed
    // The new edges, or nullopt when no handle is held.
    std::optional<TextEdges> move(Point pixels, const TextEdges &edges) const;
    void release();

    int held() const { return m_capDrag; } // CapDrag: -1 when none

  private:
    int m_twipp;
    int m_capDrag = -1;
};

} // namespace lumora
