#pragma once

class QWidget;

namespace lumora {

// Where the editor's dialogs open on the screen of their parent (or the primary screen).
// Each takes the window's frame into account once the window manager has given it one.
enum class DialogPlace {
    RightEdgeCentred, // vertically centred, right edge 5 pixels from the screen's right edge
    TopRightCorner,   // 5 pixels from the screen's right edge and from its top
    ScreenCentre,
};

// Moves `window` now and once more after it is shown, when its frame is known.
void PlaceDialog(QWidget &window, DialogPlace place);

// A fixed-size dialog window with a title and a close box, without minimise or maximise.
void MakeFixedDialogWindow(QWidget &window);

} // namespace lumora
