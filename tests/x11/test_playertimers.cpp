#include <doctest/doctest.h>

#include "x11/playertimers.h"

using namespace lumora;
using namespace lumora::x11;

TEST_CASE("the loop waits until the nearer of the two deadlines")
{
    PlayerTimers t;
    CHECK_FALSE(t.waitMs(0).has_value());
    t.start(PlayerTimer::Revert, 333, 1000);
    CHECK(t.waitMs(1000) == 333);
    t.start(PlayerTimer::Animation, 16, 1100);
    CHECK(t.waitMs(1100) == 16);
    CHECK(t.waitMs(1500) == 0); // both have passed
    t.stop(PlayerTimer::Animation);
    CHECK(t.waitMs(1200) == 133);
    t.stop(PlayerTimer::Revert);
    CHECK_FALSE(t.waitMs(1200).has_value());
}

TEST_CASE("a timer fires after each interval until it is stopped")
{
    PlayerTimers t;
    t.start(PlayerTimer::Revert, 333, 0);
    CHECK_FALSE(t.takeIfDue(PlayerTimer::Revert, 332));
    CHECK(t.takeIfDue(PlayerTimer::Revert, 340));
    CHECK_FALSE(t.takeIfDue(PlayerTimer::Revert, 340)); // once in a pass
    CHECK(t.remainingMs(PlayerTimer::Revert, 340) == 333);
    CHECK(t.takeIfDue(PlayerTimer::Revert, 673));
    t.stop(PlayerTimer::Revert);
    CHECK_FALSE(t.takeIfDue(PlayerTimer::Revert, 5000));
    CHECK_FALSE(t.remainingMs(PlayerTimer::Revert, 5000).has_value());
}

TEST_CASE("a countdown resumed runs for what was left, then at its own interval")
{
    PlayerTimers t;
    t.start(PlayerTimer::Revert, 5000, 0, 1200);
    CHECK(t.remainingMs(PlayerTimer::Revert, 0) == 1200);
    CHECK(t.takeIfDue(PlayerTimer::Revert, 1200));
    CHECK(t.remainingMs(PlayerTimer::Revert, 1200) == 5000);
}

TEST_CASE("the timers due fire nearest first; one stopped by the other's firing is left alone")
{
    PlayerTimers t;
    t.start(PlayerTimer::Revert, 100, 0);
    t.start(PlayerTimer::Animation, 50, 0);
    const auto due = t.due(200);
    REQUIRE(due[0].has_value());
    REQUIRE(due[1].has_value());
    CHECK(*due[0] == PlayerTimer::Animation);
    CHECK(*due[1] == PlayerTimer::Revert);
    CHECK(t.takeIfDue(PlayerTimer::Animation, 200));
    t.stop(PlayerTimer::Revert); // what the animation's frame did
    CHECK_FALSE(t.takeIfDue(PlayerTimer::Revert, 200));
    CHECK_FALSE(t.due(10)[0].has_value());
}

TEST_CASE("a timer of no interval fires once in every pass of the loop")
{
    PlayerTimers t;
    t.start(PlayerTimer::Animation, 0, 10);
    CHECK(t.waitMs(10) == 0);
    CHECK(t.takeIfDue(PlayerTimer::Animation, 10));
    CHECK_FALSE(t.takeIfDue(PlayerTimer::Animation, 9));
    CHECK(t.takeIfDue(PlayerTimer::Animation, 10));
}
