/*
 * Checks the entry animation as plain data: EntryAnimationSteps takes targets, sizes and a chosen
 * motion and returns a list of moves, each with a step, a button and a place. The list begins by
 * parking every button outside the window, then brings the buttons in one after another and ends
 * each on its target. Step numbers run on from one button to the next, so later expectations are
 * sums of earlier lengths. The helpers build an input with common sizes and pick one button's
 * moves, or its place at a given step, out of the list.
 */
#include "core/entryanimation.h"

#include "support_printing.h"

#include <climits>
#include <cstdlib>

using namespace lumora;

namespace {

const Size Window{9600, 7200}; // 640 x 480 pixels
// 100 x 30 pixels at 15 twips per pixel. The expected numbers depend on it: the height gives the
// parking place at top -450, the width gives the left start at -1500.
const Size ButtonSize{1500, 450};

// Gives each target the same size, so targets and sizes have equal length. An alignVal of 0 stands
// for a column and 1 for a row, which decides how list indexes 7 and 14 move. At 15 twips per
// pixel a glide of 30 is two pixels a step and a spill of 15 is one.
AnimationInput Input(const std::vector<Point> &targets, int listIndex, int alignVal = 0)
{
    AnimationInput input;
    input.targets = targets;
    input.sizes = std::vector<Size>(targets.size(), ButtonSize);
    input.window = Window;
    input.twipp = 15;
    input.alignVal = alignVal;
    input.choice = AnimationFromListIndex(listIndex);
    return input;
}

// Keeps the order of the full list, so the first entry is the parking move and the last is the
// resting place.
std::vector<ButtonMove> MovesOf(const std::vector<ButtonMove> &moves, int button)
{
    std::vector<ButtonMove> own;
    for (const ButtonMove &move : moves) {
        if (move.button == button)
            own.push_back(move);
    }
    return own;
}

// Where the button is once step `step` has been shown.
Point ShownAt(const std::vector<ButtonMove> &moves, int button, int step)
{
    // A place no expectation uses, so a button without a move up to this step fails the
    // comparison.
    Point place{INT_MIN, INT_MIN};
    for (const ButtonMove &move : moves) {
        // The search goes on after a match because several moves can share a step. At step 0 a
        // button is parked and then put at its start, and the later of the two is what shows.
        if (move.button == button && move.step <= step)
            place = {move.left, move.top};
    }
    return place;
}

Point PlaceOf(const ButtonMove &move)
{
    return {move.left, move.top};
}

} // namespace

TEST_CASE("the list index of the file names the kind and order of motion")
{
    const char16_t *names[] = {u"Do Not Animate Buttons",
                               u"Glide In from Top, Top Down",
                               u"Glide In from Right, Top Down",
                               u"Glide In from Bottom, Top Down",
                               u"Glide In from Left, Top Down",
                               u"Fly In from Corner, Top Down",
                               u"Spill Out, Top Down",
                               u"Glide In & Spill Out, Top Down",
                               u"Glide In from Top, Bottom Up",
                               u"Glide In from Right, Bottom Up",
                               u"Glide In from Bottom, Bottom Up",
                               u"Glide In from Left, Bottom Up",
                               u"Fly In from Corner, Bottom Up",
                               u"Spill Out, Bottom Up",
                               u"Glide In & Spill Out, Bottom Up"};
    struct Case {
        int index;
        int animr;
        int loadOrd;
        std::u16string name;
    };
    std::vector<Case> cases;
    // Indexes 8 to 14 repeat kinds 1 to 7 in the other order: index 12 gives kind 12 - 7 = 5, the
    // fly-in, with loadOrd 1. The loop indexes names by k, so a larger AnimationCount needs more
    // names here.
    for (int k = 0; k < AnimationCount; ++k)
        cases.push_back({k, k <= 7 ? k : k - 7, k < 8 ? 0 : 1, names[k]});
    // Indexes outside the list are not clamped. Above it the same subtraction applies, so 99 gives
    // 92, and a negative index passes through unchanged with loadOrd 0. Only the name becomes
    // empty.
    cases.push_back({15, 8, 1, u""}); // beyond the list
    cases.push_back({99, 92, 1, u""});
    cases.push_back({-3, -3, 0, u""});
    for (const Case &c : cases) {
        CAPTURE(c.index);
        const AnimationChoice choice = AnimationFromListIndex(c.index);
        CHECK(choice.animr == c.animr);
        CHECK(choice.loadOrd == c.loadOrd);
        CHECK(AnimationName(c.index) == c.name);
    }
}

// One button whose target is (600, 300), 1500 x 450 twips, in a 9600 x 7200 window.
TEST_CASE("one button enters by each kind of motion")
{
    const Point target{600, 300};
    // lastStep is the number of places a glide passes through, since the final set comes one step
    // after the last of them. From the top that is (300 + 450) / 30 + 1 = 26, from the right (9600
    // - 600) / 30 + 1 = 301. Motions that do not slide stay at step 0.
    const struct {
        const char *name;
        int listIndex;
        int alignVal;
        int lastStep;
        Point atStep0;
        Point atStep1;
    } cases[] = {
        {"0 not animated", 0, 0, 0, target, target},
        {"1 from top: -450..300 by 30", 1, 0, 26, {600, -450}, {600, -420}},
        {"2 from right: 9600..600 by -30", 2, 0, 301, {9600, 300}, {9570, 300}},
        {"3 from bottom: 7200..300 by -30", 3, 0, 231, {600, 7200}, {600, 7170}},
        {"4 from left: -1500..600 by 30", 4, 0, 71, {-1500, 300}, {-1470, 300}},
        // From (-1500, -450) a fifth of the way at each step: -1080, -744 and -300, -180.
        {"5 fly in", 5, 0, 101, {-1080, -300}, {-744, -180}},
        {"6 spill: set without sliding", 6, 0, 0, target, target},
        {"7 column: glides from the right", 7, 0, 301, {9600, 300}, {9570, 300}},
        {"7 row: glides from the bottom", 7, 1, 231, {600, 7200}, {600, 7170}},
        {"8 bottom up, from top", 8, 0, 26, {600, -450}, {600, -420}},
        {"13 bottom up spill", 13, 0, 0, target, target},
        {"14 bottom up, row", 14, 1, 231, {600, 7200}, {600, 7170}},
        {"unknown kind: set at once", 15, 0, 0, target, target},
        {"negative kind: set at once", -1, 0, 0, target, target},
    };
    for (const auto &c : cases) {
        CAPTURE(c.name);
        const std::vector<ButtonMove> moves = EntryAnimationSteps(Input({target}, c.listIndex, c.alignVal));
        // The checks that follow call front and back, which are undefined on an empty vector.
        REQUIRE_FALSE(moves.empty());
        // The parking place is the window's width across and one button height above the top edge,
        // the same for each kind of motion.
        CHECK(moves.front() == ButtonMove{0, 0, 9600, -450});
        CHECK(moves.back() == ButtonMove{c.lastStep, 0, 600, 300});
        CHECK(ShownAt(moves, 0, 0) == c.atStep0);
        CHECK(ShownAt(moves, 0, 1) == c.atStep1);
    }
}

// Three buttons: nothing touches any other, every one is parked first and rests on its target
// last, and steps never go back.
TEST_CASE("every choice parks the buttons, then ends on their targets")
{
    for (int listIndex = 0; listIndex < AnimationCount; ++listIndex) {
        for (int alignVal = 0; alignVal <= 1; ++alignVal) {
            CAPTURE(listIndex);
            CAPTURE(alignVal);
            // Neighbours lie 150 twips apart: 600 less the height of 450 in the column, 1650 less
            // the width of 1500 in the row.
            const std::vector<Point> targets = alignVal == 0
                                                   ? std::vector<Point>{{600, 300}, {600, 900}, {600, 1500}}
                                                   : std::vector<Point>{{600, 300}, {2250, 300}, {3900, 300}};
            const std::vector<ButtonMove> moves = EntryAnimationSteps(Input(targets, listIndex, alignVal));
            // At the least there are three parking moves and one placing move for each button. The
            // loop after this indexes the first three.
            REQUIRE(moves.size() >= 6);
            for (int k = 0; k < 3; ++k)
                CHECK(moves[std::size_t(k)] == ButtonMove{0, k, 9600, -450});
            // Equal steps are allowed, as those moves are shown together. A falling step would
            // mean the list could not be played from front to back.
            for (std::size_t i = 1; i < moves.size(); ++i)
                CHECK(moves[i].step >= moves[i - 1].step);
            for (int b = 0; b < 3; ++b)
                CHECK(PlaceOf(MovesOf(moves, b).back()) == targets[std::size_t(b)]);
            for (const ButtonMove &move : moves)
                CHECK((move.button >= 0 && move.button < 3));
        }
    }
}

TEST_CASE("buttons that are not animated are set without a yield")
{
    const std::vector<ButtonMove> moves =
        EntryAnimationSteps(Input({{600, 300}, {600, 900}, {600, 1500}}, 0));
    // All buttons are parked before the first one is placed. The step stays 0 throughout, since it
    // rises only while a button slides or flies.
    const std::vector<ButtonMove> expected = {{0, 0, 9600, -450}, {0, 1, 9600, -450}, {0, 2, 9600, -450},
                                              {0, 0, 600, 300},   {0, 1, 600, 900},   {0, 2, 600, 1500}};
    CHECK(moves == expected);
}

// A button dragged above the window: -600 lies before -450, so the glide never runs.
TEST_CASE("a glide from the top towards a target above the window does not run")
{
    const std::vector<ButtonMove> moves = EntryAnimationSteps(Input({{600, -600}, {600, 0}}, 1));
    // The button is still put at the start of the glide, 600, -450, before the final set takes it
    // to its target. With no glide in between, all three moves belong to step 0.
    CHECK(MovesOf(moves, 0) ==
          std::vector<ButtonMove>{{0, 0, 9600, -450}, {0, 0, 600, -450}, {0, 0, 600, -600}});
    // The next button still glides: from -450 to 0 by 30 is 16 steps, starting at step 0.
    CHECK(MovesOf(moves, 1).back() == ButtonMove{16, 1, 600, 0});
}

TEST_CASE("spilling out, top down and bottom up")
{
    // The tops lie 400 apart, which is not a multiple of the 15 twip step. Each slide therefore
    // stops 10 short, and the final set has to close the gap.
    AnimationInput input = Input({{600, 0}, {600, 400}, {600, 800}}, 6);
    input.sizes = std::vector<Size>(3, Size{1500, 300});

    SUBCASE("top down: each button slides out from under the one before, a pixel a step")
    {
        const std::vector<ButtonMove> moves = EntryAnimationSteps(input);
        CHECK(MovesOf(moves, 0).back() == ButtonMove{0, 0, 600, 0});
        std::vector<ButtonMove> expected = {{0, 1, 9600, -300}, {0, 1, 600, 0}};
        // The first value repeats the starting place at step 0. The 27 values end at 15 * 26 =
        // 390, so the final set falls on step 27.
        for (int n = 0; n < 27; ++n)
            expected.push_back({n, 1, 600, 15 * n}); // 0 .. 390
        expected.push_back({27, 1, 600, 400});
        CHECK(MovesOf(moves, 1) == expected);

        const std::vector<ButtonMove> third = MovesOf(moves, 2);
        REQUIRE(third.size() >= 2);
        // Button 2 starts where button 1 came to rest and at the step where it did so. Its own 27
        // values then bring it to step 54.
        CHECK(third[1] == ButtonMove{27, 2, 600, 400});
        CHECK(third.back() == ButtonMove{54, 2, 600, 800});
    }
    SUBCASE("bottom up: the last button is set first, in place")
    {
        // The test body runs afresh for each SUBCASE, so this change does not reach the other one.
        input.choice = AnimationFromListIndex(13);
        const std::vector<ButtonMove> moves = EntryAnimationSteps(input);
        REQUIRE(moves.size() >= 4);
        // Indexes 0 to 2 are the parking moves, so this is the first placement.
        CHECK(moves[3] == ButtonMove{0, 2, 600, 800});
        const std::vector<ButtonMove> second = MovesOf(moves, 1);
        REQUIRE(second.size() >= 4);
        CHECK(second[1] == ButtonMove{0, 1, 600, 800}); // on top of button 2
        CHECK(second[3] == ButtonMove{1, 1, 600, 785}); // then upwards, a pixel a step
        // The slide upwards also has 27 values, from 800 to 800 - 15 * 26 = 410, and again leaves
        // 10 twips for the final set.
        CHECK(second[second.size() - 2] == ButtonMove{26, 1, 600, 410});
        CHECK(second.back() == ButtonMove{27, 1, 600, 400});
        CHECK(MovesOf(moves, 0)[1] == ButtonMove{27, 0, 600, 400});
        CHECK(moves.back() == ButtonMove{54, 0, 600, 0});
    }
}

// A row spills sideways: the glide-in first button comes up from the bottom.
TEST_CASE("a row spills out sideways")
{
    const std::vector<ButtonMove> moves = EntryAnimationSteps(Input({{600, 300}, {2250, 300}}, 7, 1));
    const std::vector<ButtonMove> second = MovesOf(moves, 1);
    REQUIRE(second.size() >= 4);
    // The first button's glide from 7200 to 300 takes (7200 - 300) / 30 + 1 = 231 steps, and only
    // then is the second laid on it. Entry 2 repeats this place as the first value of the slide,
    // so 615 appears at entry 3.
    CHECK(second[1] == ButtonMove{231, 1, 600, 300});
    CHECK(second[3] == ButtonMove{232, 1, 615, 300});
    CHECK(second.back() == ButtonMove{231 + 111, 1, 2250, 300}); // 600..2250 by 15: 111 values
}

TEST_CASE("bottom up enters the last button first")
{
    const std::vector<ButtonMove> moves =
        EntryAnimationSteps(Input({{600, 300}, {600, 900}, {600, 1500}}, 8));
    REQUIRE(moves.size() > 3);
    CHECK(moves[3].button == 2);
    // Button 2 glides -450..1500 (66 steps), button 1 -450..900 (46), button 0 -450..300 (26).
    CHECK(MovesOf(moves, 2).back().step == 66);
    // A button starts only when the one before it has landed, so the lengths add up: 66, then 112,
    // then 138.
    CHECK(MovesOf(moves, 1).back().step == 66 + 46);
    CHECK(moves.back() == ButtonMove{66 + 46 + 26, 0, 600, 300});
}

TEST_CASE("a fly-in slows down and lands on its target")
{
    // The distances to this target do not divide evenly by five, so the approach has to cope with
    // fractions of a twip.
    const Point target{613, 287};
    const std::vector<ButtonMove> moves = MovesOf(EntryAnimationSteps(Input({target}, 5)), 0);
    REQUIRE(moves.size() == 2 + 101 + 1); // parked, into the corner, 101 steps, the final set
    // The corner is one button width left of the window and one height above it, so the button
    // starts just out of sight.
    CHECK(PlaceOf(moves[1]) == Point{-1500, -450});
    int previousDistance = INT_MAX;
    for (int n = 2; n < 2 + 101; ++n) {
        CAPTURE(n);
        const ButtonMove &move = moves[std::size_t(n)];
        CHECK(move.step == n - 2);
        const int distance = std::abs(move.left - target.x) + std::abs(move.top - target.y);
        // Standing still is allowed. Places are whole twips, and near the target a fifth of what
        // is left is too little to show.
        CHECK(distance <= previousDistance);
        previousDistance = distance;
    }
    // The steps alone may end one twip off, and the final set at step 101 removes that remainder.
    CHECK(previousDistance <= 1);
    CHECK(moves.back() == ButtonMove{101, 0, 613, 287});
}

TEST_CASE("the animation comes to an end on any input")
{
    // Both spill orders are tried because they begin at opposite ends of the list, and with no
    // buttons neither end exists. Not even a parking move is returned.
    CHECK(EntryAnimationSteps(Input({}, 6)).empty());
    CHECK(EntryAnimationSteps(Input({}, 13)).empty());

    // A step of zero twips would never leave a glide.
    AnimationInput input = Input({{600, 300}, {600, 900}}, 7);
    input.twipp = 0;
    const std::vector<ButtonMove> moves = EntryAnimationSteps(input);
    REQUIRE_FALSE(moves.empty());
    // The step is compared with itself on purpose: with zero twips per pixel only the last button
    // and its place are fixed, not how long it took. That the call returns at all is the main
    // point.
    CHECK(moves.back() == ButtonMove{moves.back().step, 1, 600, 900});
}
