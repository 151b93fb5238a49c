#pragma once

#include "core/menudefinition.h"

#include <QMetaType>

#include <bitset>

namespace lumora {

// What changed in the menu being edited, as the document tells its views: one or more kinds,
// and for buttons which of them. A batch of changes (a layout, a read) arrives as one change
// that holds all of them.
struct DocumentChange {
    enum Kind : unsigned {
        Settings = 1u << 0, // the settings window's values, the preview's place and caption, the flags
        Button = 1u << 1,   // the buttons in `buttons`: their entries, places, size, shown or not
        TextArea = 1u << 2, // the default text, the font and colour, the rectangle, the selection
        MinExit = 1u << 3,  // the minimise/exit control's place
        Picture = 1u << 4,  // the background picture and the window's size
        File = 1u << 5,     // the menu file to read and the name to save under
    };

    unsigned kinds = 0;
    std::bitset<MaxButtons> buttons;

    static DocumentChange Of(Kind kind) { return {unsigned(kind), {}}; }
    static DocumentChange OfButton(int index);
    static DocumentChange OfAllButtons();

    bool has(Kind kind) const { return (kinds & kind) != 0; }
    bool empty() const { return kinds == 0; }
    DocumentChange &operator|=(const DocumentChange &other);
};

} // namespace lumora

Q_DECLARE_METATYPE(lumora::DocumentChange)
