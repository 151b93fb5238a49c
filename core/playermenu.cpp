#include "core/playermenu.h"

namespace lumora {

AnimationInput EntryAnimationOf(const PlayerMenu &menu, int twipp)
{
    AnimationInput input;
    for (const PlayerButton &b : menu.buttons) {
        input.targets.push_back(b.target);
        input.sizes.push_back(menu.buttonSize());
    }
    input.window = Size{menu.window.width, menu.window.height};
    input.twipp = twipp;
    input.alignVal = menu.alignVal;
    input.choice = menu.animation;
    return input;
}

} // namespace lumora
