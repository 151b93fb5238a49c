#pragma once

// One menu for the tests to start from, each varying what it is about. Plain core types, so the
// core's tests (natively and under Wine) and the benchmarks use it too.

#include "core/menudefinition.h"

namespace lumora::test {

// The programmer's header, caption "Sample", "back.bmp" (640 x 480 where a test draws it), buttons
// of 120 x 25 pixels 5 apart from (30, 40), the control at (600, 8), a red two-line default text in
// (200, 50)-(600, 300), no animation; button i is "Button i" opening \docs\filei.txt, described
// as "About button i".
MenuDefinition SampleMenu(int buttons = 3);

template <typename Change> MenuDefinition SampleMenu(int buttons, Change change)
{
    MenuDefinition menu = SampleMenu(buttons);
    change(menu);
    return menu;
}

} // namespace lumora::test
