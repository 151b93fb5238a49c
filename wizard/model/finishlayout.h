#pragma once

#include "core/geometry.h"

namespace lumora::wizard {

// Where Finish puts the parts of the menu on its bitmap, all in pixels: the buttons at the
// bottom right and the text area in the free rectangle, each 16 pixels from the edges, and the
// minimise/exit control at the top right.
struct FinishLayout {
    int gap = 0;             // after any lowering
    bool gapReduced = false; // the gap had to be lowered for the buttons to fit
    int bTop = 0;
    int bLeft = 0;
    int ftx1 = 0;
    int fty1 = 0;
    int ftx2 = 0;
    int fty2 = 0;
    int mnx1 = 0;
    int mny1 = 0;
};

struct ButtonBlock {
    int count = 0; // the menu's buttons
    bool vertical = true;
    int gap = 0;
    int width = 0;
    int height = 0;
};

// A block that does not fit loses one pixel of gap at a time down to 0; at gap 0 the first button
// sits 1 pixel from the edge on the main axis and the menu is laid out anyway.
FinishLayout LayOutFinishedMenu(Size bitmap, const ButtonBlock &buttons);

} // namespace lumora::wizard
