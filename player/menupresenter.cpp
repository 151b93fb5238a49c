/*
 * Copies a menu's values into the view's widgets, reading only the menu and the pictures passed
 * in. Buttons are matched by index across the definition, the targets and the view, so each needs
 * an entry for every defined button.
 */
#include "player/menupresenter.h"

#include "view/coreconvert.h"
#include "view/menuview.h"
#include "view/minexitwidget.h"

#include <QLabel>
#include <QPushButton>

namespace lumora {

void PresentWindow(const PlayerMenu &menu, const QImage &background, const QImage &sharp, MenuView &view)
{
    view.setWindowTitle(ToQt(menu.definition.caption));
    // A null background leaves the picture in place; a change in either image hands over both.
    if (!background.isNull() && (background != view.background() || sharp != view.sharpBackground()))
        view.setBackground(background, sharp);
    // This position goes over in pixels, while button and text area geometry goes over in twips.
    view.moveMinExitPixels(QPoint(menu.definition.mnx1, menu.definition.mny1));
    view.minExit()->setLines(MinExitLines());
}

void PresentButtonsAndText(const PlayerMenu &menu, MenuView &view)
{
    for (int i = 0; i < int(menu.definition.buttons.size()); ++i) {
        view.setButtonSizeTwips(i, ToQt(menu.buttonSize()));
        view.button(i)->setText(ToQt(menu.definition.buttons[std::size_t(i)].caption));
        // A screen reader reads the description with the focused button's name.
        view.button(i)->setAccessibleDescription(ToQt(menu.definition.buttons[std::size_t(i)].description)
                                                     .replace(QLatin1String("\r\n"), QLatin1String("\n")));
        view.moveButtonTwips(i, ToQt(menu.targets[std::size_t(i)]));
    }
    view.setTextAreaFont(ToQtFont(menu.definition.look));
    view.setTextAreaColour(ToQtColour(menu.definition.look));
    view.setTextAreaRectTwips(ToQt(menu.textArea));
}

void SetButtonsOnTargets(const PlayerMenu &menu, MenuView &view)
{
    // Buttons beyond the menu's count are neither moved nor hidden here.
    for (int i = 0; i < int(menu.definition.buttons.size()); ++i) {
        view.moveButtonTwips(i, ToQt(menu.targets[std::size_t(i)]));
        view.button(i)->show();
    }
}

} // namespace lumora
