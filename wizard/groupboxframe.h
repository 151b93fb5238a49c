#pragma once

namespace lumora::wizard {

// The Fusion style draws a group box's frame from a picture it loads by name, and Qt reads a
// picture file only after it has loaded every image plugin to ask whether one of them reads it:
// the first frame of a window with a group box would wait for them all. This reads the picture as
// PNG alone and leaves it in the pixmap cache where that load looks first. Nothing under other
// styles.
void PreloadGroupBoxFrame();

} // namespace lumora::wizard
