#pragma once

#include "core/playermenu.h"

class QImage;

namespace lumora {

class MenuView;

// Puts a loaded menu on the menu window: caption, background and the minimise/exit control.
// `sharp`: the background's twin of twice the size, or null.
void PresentWindow(const PlayerMenu &menu, const QImage &background, const QImage &sharp, MenuView &view);
// The buttons' captions, sizes and places, the text area's place, font and colour. The buttons stay
// as they are shown or hidden.
void PresentButtonsAndText(const PlayerMenu &menu, MenuView &view);
// Sets the menu's buttons straight onto their targets and shows them.
void SetButtonsOnTargets(const PlayerMenu &menu, MenuView &view);

} // namespace lumora
