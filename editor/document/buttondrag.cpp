/*
 * Tells a click from a drag by state kept between mouse events, with positions in twips. release()
 * ends the press but leaves the moved flag, so that click(), called after it, can still see the
 * drag and clear the flag.
 */
#include "editor/document/buttondrag.h"

#include <cstdlib>

namespace lumora {

void ButtonDrag::press(PressedButton button, Point pixels)
{
    m_mDown = int(button);
    m_dragX = double(pixels.x) * m_twipp;
    m_dragY = pixels.y * m_twipp;
    if (button == PressedButton::Right) {
        m_movedIt = true;
    }
}

ButtonDrag::Move ButtonDrag::move(Point pixels)
{
    Move result;
    const int x = pixels.x * m_twipp;
    const int y = pixels.y * m_twipp;
    // Only a count above the threshold matters; it must not wrap over a long hover.
    if (m_xCount <= MovesBeforeDrag) {
        ++m_xCount;
    }
    // Hover moves count too; the seventh move since the last release is the first that can drag.
    if (m_mDown == int(PressedButton::Right) && m_xCount > MovesBeforeDrag) {
        m_movedIt = true;
        result.moveButtons = true;
        result.offset = {int(x - m_dragX), y - m_dragY};
        if (++m_repaintCounter > MovesPerRepaint) {
            result.repaint = true;
            m_repaintCounter = 0;
        }
    } else if (m_mDown == int(PressedButton::Left)) {
        // At 15 twips per pixel this is 240, so 17 pixels (255) start a drag.
        const int threshold = DragThreshold * m_twipp;
        if (std::abs(x - m_dragX) > threshold || std::abs(y - m_dragY) > threshold) {
            m_mDown = int(PressedButton::Right); // the left press has turned into a drag
        }
    }
    return result;
}

void ButtonDrag::release()
{
    m_mDown = 0;
    m_xCount = 0;
    m_dragX = 0;
    m_dragY = 0;
}

bool ButtonDrag::click()
{
    if (m_movedIt) {
        m_movedIt = false;
        return false;
    }
    return true;
}

} // namespace lumora
