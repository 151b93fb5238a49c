#pragma once

#include "core/geometry.h"

#include <string>
#include <vector>

namespace lumora {

struct AnimationChoice {
    int animr = 0;   // kind of motion, 0..7 (other values: set onto the targets as 0 does)
    int loadOrd = 0; // 0 top down, 1 bottom up
};

// The list index of the menu file to kind and order: k > 7 gives (k - 7, 1), otherwise (k, 0).
AnimationChoice AnimationFromListIndex(int listIndex);
std::u16string AnimationName(int listIndex); // "Do Not Animate Buttons", ...; empty outside 0..14
constexpr int AnimationCount = 15;

struct AnimationInput {
    std::vector<Point> targets; // TargetLeft/TargetTop per button, twips; its size is N
    std::vector<Size> sizes;    // width and height per button, twips
    Size window;                // W x H, twips
    int twipp = 15;
    int alignVal = 0;
    AnimationChoice choice;
};

// One position set on one button. `step` counts the yields before it: moves with the same step
// are set together, and a driver shows step n after n intervals.
struct ButtonMove {
    int step = 0;
    int button = 0;
    int left = 0;
    int top = 0;
};

inline bool operator==(const ButtonMove &a, const ButtonMove &b)
{
    return a.step == b.step && a.button == b.button && a.left == b.left && a.top == b.top;
}
inline bool operator!=(const ButtonMove &a, const ButtonMove &b)
{
    return !(a == b);
}

// Every position the entry animation sets, in order: parking, each motion, each final set.
std::vector<ButtonMove> EntryAnimationSteps(const AnimationInput &input);

} // namespace lumora
