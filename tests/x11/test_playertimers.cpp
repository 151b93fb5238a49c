/*
 * Drives PlayerTimers with made-up millisecond times, so that nothing here sleeps or needs an
 * event loop. A test starts timers with an interval and the current time, then asks about later
 * times: waitMs for how long a loop may sleep, due for the order of firing, takeIfDue to claim a
 * firing.
 */
#include "x11/playertimers.h"

#include <QTest>

using namespace lumora;
using namespace lumora::x11;

class TestPlayerTimers : public QObject {
    Q_OBJECT

  private slots:
    void theLoopWaitsUntilTheNearerDeadline();
    void aTimerFiresAfterEachIntervalUntilStopped();
    void aCountdownResumedRunsForWhatWasLeft();
    void dueTimersFireNearestFirstAndOneStoppedMeanwhileIsLeftAlone();
    void aTimerOfNoIntervalFiresOnceInEveryPass();
};

void TestPlayerTimers::theLoopWaitsUntilTheNearerDeadline()
{
    PlayerTimers t;
    QVERIFY(!t.waitMs(0).has_value());
    t.start(PlayerTimer::Revert, 333, 1000);
    QCOMPARE(t.waitMs(1000), 333);
    t.start(PlayerTimer::Animation, 16, 1100);
    // Animation is due at 1100 + 16 = 1116, before Revert at 1000 + 333 = 1333.
    QCOMPARE(t.waitMs(1100), 16);
    QCOMPARE(t.waitMs(1500), 0); // both have passed
    t.stop(PlayerTimer::Animation);
    QCOMPARE(t.waitMs(1200), 133);
    t.stop(PlayerTimer::Revert);
    QVERIFY(!t.waitMs(1200).has_value());
}

void TestPlayerTimers::aTimerFiresAfterEachIntervalUntilStopped()
{
    PlayerTimers t;
    t.start(PlayerTimer::Revert, 333, 0);
    QVERIFY(!t.takeIfDue(PlayerTimer::Revert, 332));
    QVERIFY(t.takeIfDue(PlayerTimer::Revert, 340));
    QVERIFY(!t.takeIfDue(PlayerTimer::Revert, 340)); // once in a pass
    // The next interval counts from the firing at 340, not from the deadline at 333 that was
    // missed by 7 ms: due at 673.
    QCOMPARE(t.remainingMs(PlayerTimer::Revert, 340), 333);
    QVERIFY(t.takeIfDue(PlayerTimer::Revert, 673));
    t.stop(PlayerTimer::Revert);
    QVERIFY(!t.takeIfDue(PlayerTimer::Revert, 5000));
    QVERIFY(!t.remainingMs(PlayerTimer::Revert, 5000).has_value());
}

// After a waiting sound the return of the default text comes when its time is up.
void TestPlayerTimers::aCountdownResumedRunsForWhatWasLeft()
{
    PlayerTimers t;
    // The fourth argument replaces the first wait alone; after that firing the interval of 5000
    // holds again.
    t.start(PlayerTimer::Revert, 5000, 0, 1200);
    QCOMPARE(t.remainingMs(PlayerTimer::Revert, 0), 1200);
    QVERIFY(t.takeIfDue(PlayerTimer::Revert, 1200));
    QCOMPARE(t.remainingMs(PlayerTimer::Revert, 1200), 5000);
}

void TestPlayerTimers::dueTimersFireNearestFirstAndOneStoppedMeanwhileIsLeftAlone()
{
    PlayerTimers t;
    t.start(PlayerTimer::Revert, 100, 0);
    t.start(PlayerTimer::Animation, 50, 0);
    // Deadlines are 50 and 100. Asking for the list claims nothing: takeIfDue still succeeds
    // afterwards.
    const auto due = t.due(200);
    QVERIFY(due[0].has_value() && due[1].has_value());
    QVERIFY(*due[0] == PlayerTimer::Animation);
    QVERIFY(*due[1] == PlayerTimer::Revert);
    QVERIFY(t.takeIfDue(PlayerTimer::Animation, 200));
    t.stop(PlayerTimer::Revert); // what the animation's frame did
    QVERIFY(!t.takeIfDue(PlayerTimer::Revert, 200));
    QVERIFY(!t.due(10)[0].has_value());
}

void TestPlayerTimers::aTimerOfNoIntervalFiresOnceInEveryPass()
{
    PlayerTimers t;
    t.start(PlayerTimer::Animation, 0, 10);
    QCOMPARE(t.waitMs(10), 0);
    QVERIFY(t.takeIfDue(PlayerTimer::Animation, 10));
    // The firing at 10 set the next deadline to 10 + 0, so 9 is too early and 10 is due again.
    QVERIFY(!t.takeIfDue(PlayerTimer::Animation, 9));
    QVERIFY(t.takeIfDue(PlayerTimer::Animation, 10));
}

QTEST_APPLESS_MAIN(TestPlayerTimers)
#include "test_playertimers.moc"
