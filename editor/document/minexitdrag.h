#pragma once

#include "core/geometry.h"
#include "editor/document/buttondrag.h"

#include <optional>

namespace lumora {

class EditorDocument;

// The explanation shown for a press with any mouse button but the left one on the control.
extern const char16_t *const MinExitExplanation;

// The minimise/exit control dragged with the left button. Positions are pixels inside it.
class MinExitDrag {
  public:
    explicit MinExitDrag(int twipp) : m_twipp(twipp) {}

    // The text area is deselected in any case; true when the explanation is due.
    bool press(PressedButton button, Point pixels);
    // The control's new place (MNX1, MNY1) while a drag is under way; `place` is where it is.
    std::optional<Point> move(Point pixels, Point place) const;
    void release();

  private:
    int m_twipp;
    double m_minX = 0; // 0: no drag
    int m_minY = 0;
};

// An author's move of the control to its new place: a step, so the menu is marked as changed.
void MoveMinExit(EditorDocument &document, Point place);

} // namespace lumora
