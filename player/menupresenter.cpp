#include "player/menupresenter.h"

#include "view/coreconvert.h"
#include "view/menuview.h"
#include "view/minexitwidget.h"

#include <QLabel>
#include <QPushButton>

namespace lumora {

void PresentWindow(const PlayerMenu &menu, MenuView &view)
{
    view.setWindowTitle(menu.caption);
    if (!menu.background.isNull() && menu.background != view.background())
        view.setBackground(menu.background);
    view.moveMinExitPixels(QPoint(menu.mnx1, menu.mny1));
    view.minExit()->setLines(MinExitLines());
}

void PresentButtonsAndText(const PlayerMenu &menu, MenuView &view)
{
    for (int i = 0; i < menu.buttons.size(); ++i) {
        view.setButtonSizeTwips(i, menu.buttonSize());
        view.button(i)->setText(menu.buttons[i].caption);
        view.moveButtonTwips(i, menu.buttons[i].target);
    }
    view.setTextAreaFont(menu.font);
    view.setTextAreaColour(menu.textColour);
    view.setTextAreaRectTwips(menu.textArea);
    view.textArea()->raise();
}

AnimationInput EntryAnimationOf(const PlayerMenu &menu, int twipp)
{
    AnimationInput input;
    for (const PlayerButton &b : menu.buttons) {
        input.targets.push_back(ToCore(b.target));
        input.sizes.push_back(ToCore(menu.buttonSize()));
    }
    input.window = ToCore(menu.window.size());
    input.twipp = twipp;
    input.alignVal = menu.alignVal;
    input.choice = menu.animation;
    return input;
}

void SetButtonsOnTargets(const PlayerMenu &menu, MenuView &view)
{
    for (int i = 0; i < menu.buttons.size(); ++i) {
        view.moveButtonTwips(i, menu.buttons[i].target);
        view.button(i)->show();
    }
}

} // namespace lumora
