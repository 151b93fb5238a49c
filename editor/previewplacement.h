#pragma once

#include <QPoint>
#include <QRect>

namespace lumora {

// Where the preview stands on the screen beside the settings window. The menu's own place (where
// the player will show it) is `preview`'s top-left; the settings window stays on top, so a preview
// under it hides the menu's edge, its minimise/exit control and the text area's squares. The
// preview keeps its place when it is clear of the settings window; otherwise it moves the least
// distance, sideways or up or down, that clears it and keeps it on the screen; where the screen
// has no such room, it goes where the settings window covers least of it. In pixels of the screen.
QPoint PreviewPlaceClearOf(const QRect &screen, const QRect &settings, const QRect &preview);

} // namespace lumora
