#include "core/playermenu.h"

namespace lumora {

AnimationInput EntryAnimationOf(const PlayerMenu &menu, int twipp)
{
    AnimationInput input;
    input.targets = menu.targets;
    input.sizes.assign(menu.targets.size(), menu.buttonSize());
    input.window = Size{menu.window.width, menu.window.height};
    input.twipp = twipp;
    input.alignVal = menu.definition.alignVal;
    input.choice = menu.animation;
    return input;
}

} // namespace lumora
