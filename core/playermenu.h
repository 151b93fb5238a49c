#pragma once

#include "core/entryanimation.h"
#include "core/geometry.h"
#include "core/menudefinition.h"

#include <string>
#include <vector>

namespace lumora {

// What the player holds of the menu it shows: the file's record as shown (a usable font size,
// colour components within 0..255, at most MaxButtons buttons, each argument with "%CD%"
// replaced), plus the places and sizes in twips that the player works out from it.
struct PlayerMenu {
    MenuDefinition definition;
    std::u16string newLogo; // DOS path of the background bitmap
    int oldPos = 0;
    int buttonGap = 0; // twips from here on
    int buttonWide = 0;
    int buttonHigh = 0;
    int bTop = 0;
    int bLeft = 0;
    Rect textArea;
    AnimationChoice animation;
    std::vector<Point> targets; // where each button comes to rest
    Size background;            // pixels; 0 x 0 until a bitmap has been shown
    Rect window;

    Size buttonSize() const { return {buttonWide, buttonHigh}; }
};

// What the entry animation of the menu moves: its buttons towards their targets.
AnimationInput EntryAnimationOf(const PlayerMenu &menu, int twipp);

} // namespace lumora
