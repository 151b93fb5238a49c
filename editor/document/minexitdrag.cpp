/*
 * Turns a left-button drag on the minimise/exit control into new places in twips: press keeps the
 * grab point, move measures from it, release ends the drag.
 */
#include "editor/document/minexitdrag.h"

#include "editor/document/editorcommands.h"
#include "editor/document/editordocument.h"

namespace lumora {

const char16_t *const MinExitExplanation =
    u"While this area will not be visible in your final menu, if the User clicks on the left half of this "
    u"area"
    u" the menu will minimise, and if s/he clicks the right half the menu will exit. If you use this feature"
    u" you should design your background graphic accordingly.";

bool MinExitDrag::press(PressedButton button, Point pixels)
{
    if (button != PressedButton::Left) {
        return true;
    }
    m_minX = double(pixels.x) * m_twipp;
    m_minY = pixels.y * m_twipp;
    return false;
}

std::optional<Point> MinExitDrag::move(Point pixels, Point place) const
{
    // m_minX doubles as the drag flag, so there is no move before a left press to the right of
    // pixel column 0.
    if (!(m_minX > 0)) {
        return std::nullopt;
    }
    // The shift is pointer minus grab point: at 15 twips a pixel, grabbed at x = 4 (60) and now at
    // 6 (90), the control goes 30 twips right.
    return Point{place.x + int(pixels.x * m_twipp - m_minX), place.y + pixels.y * m_twipp - m_minY};
}

void MinExitDrag::release()
{
    m_minX = 0;
    m_minY = 0;
}

void MoveMinExit(EditorDocument &document, Point place)
{
    ChangeMinExit(document, place);
}

} // namespace lumora
