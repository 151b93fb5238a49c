#pragma once

#include <string>

namespace lumora {

class EditorDocument;

// What a run of the layout did, so that the preview can follow.
struct LayoutRun {
    bool ran = false;           // false while a menu is being read
    bool pictureLoaded = false; // the folder holds a newly decoded picture to show
    bool buttonsHidden = false; // the bitmap is gone: every button was hidden, nothing else ran
};

// GoForIt3 on the editor's document: the picture from the document's folder (the window takes
// its size), the column or row of buttons from the first button's place, the window's place
// on the screen, Dirty, and the text area. Does nothing while a menu is being read.
LayoutRun LayOut(EditorDocument &document);

// The bitmap box changed to `name`: when the folder holds that file the picture is loaded anew
// through a layout. A name that names no file changes nothing but the text.
LayoutRun BitmapNameChanged(EditorDocument &document, const std::u16string &name);

// Pulls a first button that lies beyond the window back onto it (once, at start-up). True when
// it moved, and so ReadjustedMessage is due. The menu is not marked as changed.
bool ReadjustOffFormButtons(EditorDocument &document);
extern const char16_t *const ReadjustedMessage;

} // namespace lumora
