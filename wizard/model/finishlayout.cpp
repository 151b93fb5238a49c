#include "wizard/model/finishlayout.h"

namespace lumora::wizard {

namespace {

constexpr int Margin = 16;
constexpr int ControlFromRight = 48;
constexpr int ControlTop = 8;

// The first button's place on the main axis: the block ends 16 pixels before the far edge.
int MainAxisStart(int length, int extent, const ButtonBlock &buttons, int gap)
{
    return length - extent - (buttons.count - 1) * gap - Margin;
}

} // namespace

FinishLayout LayOutFinishedMenu(Size bitmap, const ButtonBlock &buttons)
{
    FinishLayout layout;
    layout.gap = buttons.gap;
    const int extent = buttons.count * (buttons.vertical ? buttons.height : buttons.width);
    const int length = buttons.vertical ? bitmap.height : bitmap.width;
    int start = MainAxisStart(length, extent, buttons, layout.gap);
    while (start < 0 && layout.gap > 0) {
        --layout.gap;
        layout.gapReduced = true;
        start = MainAxisStart(length, extent, buttons, layout.gap);
    }
    if (start < 0) {
        start = 1;
    }
    layout.ftx1 = Margin;
    layout.fty1 = Margin;
    if (buttons.vertical) {
        layout.bTop = start;
        layout.bLeft = bitmap.width - Margin - buttons.width;
        if (layout.bLeft < 0) {
            layout.bLeft = 0;
        }
        layout.ftx2 = layout.bLeft - Margin;
        layout.fty2 = bitmap.height - Margin;
    } else {
        layout.bLeft = start;
        layout.bTop = bitmap.height - Margin - buttons.height;
        if (layout.bTop < 0) {
            layout.bTop = 0;
        }
        layout.ftx2 = bitmap.width - Margin;
        layout.fty2 = layout.bTop - Margin;
    }
    // A text area with no room keeps a width and height of one pixel past its corner.
    if (layout.ftx2 < Margin) {
        layout.ftx2 = Margin + 1;
    }
    if (layout.fty2 < Margin) {
        layout.fty2 = Margin + 1;
    }
    layout.mnx1 = bitmap.width - ControlFromRight;
    layout.mny1 = ControlTop;
    return layout;
}

} // namespace lumora::wizard
