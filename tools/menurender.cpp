#include "tools/menurender.h"

#include "player/menupresenter.h"
#include "view/menuview.h"

namespace lumora {

QImage RenderMenu(const PlayerMenu &menu, int twipp)
{
    MenuView view;
    view.setTwipp(twipp);
    PresentWindow(menu, view);
    PresentButtonsAndText(menu, view);
    SetButtonsOnTargets(menu, view);
    view.setTextAreaText(menu.defText);
    return view.grab().toImage();
}

} // namespace lumora
