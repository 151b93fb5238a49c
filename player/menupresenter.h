#pragma once

#include "player/playermenu.h"

namespace lumora {

class MenuView;

// Puts a loaded menu on the menu window: caption, background, the buttons' captions and sizes,
// the text area and the minimise/exit control. The buttons stay as they are shown or hidden.
void PresentMenu(const PlayerMenu &menu, MenuView &view);
// What the entry animation of the menu moves: its buttons towards their targets.
AnimationInput EntryAnimationOf(const PlayerMenu &menu, int twipp);
// Sets the menu's buttons straight onto their targets and shows them.
void SetButtonsOnTargets(const PlayerMenu &menu, MenuView &view);

} // namespace lumora
