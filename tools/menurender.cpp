/*
 * Draws a menu into an image by filling a MenuView that is never shown, with its buttons on their
 * targets and the default text set, and grabbing it.
 */
#include "tools/menurender.h"

#include "player/menupresenter.h"
#include "view/coreconvert.h"
#include "view/menuview.h"

namespace lumora {

QImage RenderMenu(const PlayerMenu &menu, const QImage &background, const QImage &sharp, int twipp)
{
    MenuView view;
    view.setTwipp(twipp);
    PresentWindow(menu, background, sharp, view);
    PresentButtonsAndText(menu, view);
    SetButtonsOnTargets(menu, view);
    view.setTextAreaText(ToQt(menu.definition.defText));
    return view.grab().toImage();
}

} // namespace lumora
