/*
 * Tracks one mouse press on the text area, from which either a move of the whole area or a request
 * for the format dialog follows.
 */
#include "editor/document/textareadrag.h"

#include "editor/document/editorcommands.h"

namespace lumora {

namespace {
constexpr double NotLeft = -2;
}

void TextAreaDrag::press(PressedButton button, Point pixels)
{
    if (button != PressedButton::Left) {
        m_dragX = NotLeft;
        return;
    }
    m_dragX = double(pixels.x) * m_twipp;
    m_dragY = pixels.y * m_twipp;
}

std::optional<TextEdges> TextAreaDrag::move(Point pixels, const TextEdges &edges, Rect shown) const
{
    // One field holds three states: above 0 a left drag, 0 none, -2 another button, so this test
    // rejects the last two.
    if (!(m_dragX > 0)) {
        return std::nullopt;
    }
    const int width = edges.right - edges.left;
    const int height = edges.bottom - edges.top;
    TextEdges moved;
    // The place comes from where the area is shown, the size from its edges. At 15 twips a pixel,
    // a grab at 10 and a pointer at 12 add 180 - 150 = 30 twips.
    moved.left = shown.left + int(pixels.x * m_twipp - m_dragX);
    moved.right = moved.left + width;
    moved.top = shown.top + pixels.y * m_twipp - m_dragY;
    moved.bottom = moved.top + height;
    return moved;
}

bool TextAreaDrag::release()
{
    // Read before the reset below, which would wipe out the mark of the other button.
    const bool openFormat = m_dragX == NotLeft;
    m_dragX = 0;
    m_dragY = 0;
    return openFormat;
}

void MoveTextArea(EditorDocument &document, const TextEdges &edges)
{
    ChangeTextArea(document, edges);
}

} // namespace lumora
