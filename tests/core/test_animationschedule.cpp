/*
 * Drives an AnimationSchedule with made-up clock times, so nothing here waits or depends on the
 * speed of the machine.
 */
#include "core/animationschedule.h"

#include "support_printing.h"

using namespace lumora;

TEST_CASE("the entry animation is paced by the clock and shows only each button's last due place")
{
    AnimationSchedule schedule;
    // With 2 ms to a step, 5 ms falls in step 2, and step 50 is due at 100 ms.
    schedule.start({{0, 0, 100, 0}, {0, 1, 200, 0}, {1, 0, 110, 0}, {2, 0, 120, 0}, {50, 1, 210, 0}}, 2);
    CHECK(schedule.due(0) == std::vector<ButtonMove>{{0, 0, 100, 0}, {0, 1, 200, 0}});
    CHECK(schedule.nextFrameMs(0) == 16);
    CHECK(schedule.due(5) == std::vector<ButtonMove>{{2, 0, 120, 0}}); // step 1 is past, unseen
    CHECK(schedule.nextFrameMs(95) == 100);                            // never past the last step
    CHECK(schedule.isRunning());
    CHECK(schedule.due(100) == std::vector<ButtonMove>{{50, 1, 210, 0}});
    CHECK_FALSE(schedule.isRunning());

    schedule.start({{0, 0, 1, 1}, {9, 0, 2, 2}, {9, 1, 3, 3}});
    // Takes the moves of step 0 out, so that rest has only those of step 9 to hand over.
    schedule.due(0);
    CHECK(schedule.rest() == std::vector<ButtonMove>{{9, 0, 2, 2}, {9, 1, 3, 3}});
    CHECK_FALSE(schedule.isRunning());
}
