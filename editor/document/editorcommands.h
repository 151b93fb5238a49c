#pragma once

#include "core/geometry.h"
#include "core/menudefinition.h"

#include <optional>
#include <string>

namespace lumora {

class EditorDocument;

// The author's changes of the menu, each pushed as one step on the document's undo stack. A
// step keeps what the author set, before and after; undo and redo put that value back and lay
// the menu out again where the settings window does, so the places the layout works out are
// never stored. Steps that carry the same gesture number (EditorDocument::startGesture) merge:
// a drag, a held nudge, a scroll bar held down or the typing in one box is one step.
//
// A change to the value already held is no step; where the control's change marks the menu or
// lays it out even then, that still happens (see ChangeSetting).

// The settings window's settings.
enum class Setting {
    ButtonCount,
    Gap,
    ButtonWidth,
    ButtonHeight,
    Place, // "Where?"
    Orientation,
    Animation,
    Bitmap,
    Caption,
};

// One setting as the document holds it: the number (a scroll bar, "Where?", AlignVal), the option
// or list entry shown (orientation, animation; nullopt: none), or the text (bitmap, caption).
struct SettingValue {
    int number = 0;
    std::optional<int> choice;
    std::u16string text;

    bool operator==(const SettingValue &) const = default;
};

SettingValue ValueOf(const EditorDocument &document, Setting setting);

// The setting's new value, as its control sets it: the scroll bars, "Where?" and the orientation
// lay the menu out, the bitmap box does when its name names a file of the folder. Choosing the
// option or animation already held is no step but lays out or marks the menu, as the click does.
// A value outside the control's range changes nothing. True when a step was pushed.
bool ChangeSetting(EditorDocument &document, Setting setting, const SettingValue &value, int gesture = 0);

// The button properties dialog's OK for button `index`.
bool ChangeButton(EditorDocument &document, int index, const MenuButton &button);

// The text format dialog's OK: the font, colour and default text. An OK that changes nothing is
// no step and does not mark the menu.
void ChangeTextLook(EditorDocument &document, const TextLook &look, const std::u16string &defaultText);

// The text area's rectangle (twips): a drag, a sizing handle, "Find TextBox".
bool ChangeTextArea(EditorDocument &document, const TextEdges &edges, int gesture = 0);

// The minimise/exit control's place (twips): a drag, "Retrieve Window Control Area".
bool ChangeMinExit(EditorDocument &document, Point place, int gesture = 0);

// How the other buttons follow when the first button's new place is first applied: the layout
// runs, every shown button moves with it (a drag under way), or it moves alone (a nudge held).
// An undo or a redo always lays out.
enum class ButtonsFollow { Layout, Together, FirstOnly };

// The buttons' place: the first button's new place (twips).
bool MoveButtons(EditorDocument &document, Point firstPlace, ButtonsFollow follow, int gesture = 0);

// The end of a drag or a nudge of gesture `gesture`: the layout runs as part of its step.
void SettleButtons(EditorDocument &document, int gesture);

} // namespace lumora
