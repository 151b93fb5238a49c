/*
 * Builds button changes and merges changes by union, so a batch loses no kind or button.
 */
#include "editor/document/documentchange.h"

namespace lumora {

DocumentChange DocumentChange::OfButton(int index)
{
    DocumentChange change = Of(Button);
    // An index out of range still gives a Button change, but one naming no button.
    if (index >= 0 && index < MaxButtons) {
        change.buttons.set(std::size_t(index));
    }
    return change;
}

DocumentChange DocumentChange::OfAllButtons()
{
    DocumentChange change = Of(Button);
    change.buttons.set();
    return change;
}

DocumentChange &DocumentChange::operator|=(const DocumentChange &other)
{
    kinds |= other.kinds;
    buttons |= other.buttons;
    return *this;
}

} // namespace lumora
