#pragma once

#include "core/geometry.h"

namespace lumora {

enum class PressedButton { Left = 1, Right = 2, Middle = 4 };

// The mouse on the preview's buttons: a press, the moves that turn it into a drag of every
// shown button, the release, and the click that opens the button's properties. Positions are
// pixels inside the pressed (or hovered) button; the tool keeps MDown, XCount, DragX/DragY,
// MovedIt and the drag's repaint counter.
class ButtonDrag {
  public:
    explicit ButtonDrag(int twipp) : m_twipp(twipp) {}

    void press(PressedButton button, Point pixels);

    struct Move {
        bool moveButtons = false; // move every shown button by `offset` (twips)
        Point offset;
        bool repaint = false; // the drag asks for a repaint of the preview
    };
    // A move over button `index` (whether or not a mouse button is down). The text area shows
    // that button's description in any case.
    Move move(Point pixels);

    // The release of any mouse button over a button: the layout runs again afterwards.
    void release();

    // The left button released over the button (after release()). The caller marks the menu
    // as changed in any case; true when the properties dialog opens, false when the click only
    // cleared MovedIt.
    bool click();

    int mDown() const { return m_mDown; }
    int xCount() const { return m_xCount; }
    bool movedIt() const { return m_movedIt; }

    static constexpr int DragThreshold = 16; // pixels a left press moves before it drags
    static constexpr int MovesBeforeDrag = 6;
    static constexpr int MovesPerRepaint = 20;

  private:
    int m_twipp;
    int m_mDown = 0;
    int m_xCount = 0;
    double m_dragX = 0;
    int m_dragY = 0;
    bool m_movedIt = false;
    int m_repaintCounter = 0;
};

} // namespace lumora
