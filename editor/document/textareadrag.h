#pragma once

#include "core/geometry.h"
#include "editor/document/buttondrag.h"
#include "editor/document/editordocument.h"

#include <optional>

namespace lumora {

// The mouse on the preview's text area: select on a click or press, a left drag moves it
// whole, a press with another button or a double click opens the format dialog. Positions are
// pixels inside the text area.
class TextAreaDrag {
  public:
    explicit TextAreaDrag(int twipp) : m_twipp(twipp) {}

    // The text area is selected in any case.
    void press(PressedButton button, Point pixels);

    // With a left drag under way: the new edges for the text area now at `shown` (twips), same
    // width and height. Otherwise nullopt: the text area shows the default text.
    std::optional<TextEdges> move(Point pixels, const TextEdges &edges, Rect shown) const;

    // True when the format dialog opens (the press was not with the left button).
    bool release();

    bool dragging() const { return m_dragX > 0; }

  private:
    int m_twipp;
    double m_dragX = 0; // -2: a press with any button but the left one
    int m_dragY = 0;
};

// An author's move of the text area to its new edges: a step, so the menu is marked as changed
// (Save writes the place, so leaving without a question would lose it).
void MoveTextArea(EditorDocument &document, const TextEdges &edges);

} // namespace lumora
