#pragma once

#include "core/entryanimation.h"
#include "core/geometry.h"
#include "core/menudefinition.h"

#include <string>
#include <vector>

namespace lumora {

// What the player holds of the menu it shows. Places and sizes are twips unless named pixels.
struct PlayerMenu {
    std::u16string caption;
    std::u16string newLogo; // DOS path of the background bitmap
    int displayPos = 0;
    int oldPos = 0;
    int buttonGap = 0;
    int buttonWide = 0;
    int buttonHigh = 0;
    int bTop = 0;
    int bLeft = 0;
    int alignVal = 0;
    int mnx1 = 0; // pixels
    int mny1 = 0; // pixels
    std::u16string defText;
    TextLook look; // a usable size, colour components within 0..255
    Rect textArea;
    AnimationChoice animation;
    std::vector<MenuButton> buttons; // each argument with "%CD%" replaced
    std::vector<Point> targets;      // where each button comes to rest
    Size background;                 // pixels; 0 x 0 until a bitmap has been shown
    Rect window;

    Size buttonSize() const { return {buttonWide, buttonHigh}; }
};

// What the entry animation of the menu moves: its buttons towards their targets.
AnimationInput EntryAnimationOf(const PlayerMenu &menu, int twipp);

} // namespace lumora
