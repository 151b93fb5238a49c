/*
 * Runs AnimationDriver on a real event loop and checks where the buttons end up and how often
 * finished() is emitted. Column() builds the input, EntryAnimationSteps() turns it into moves, and
 * the driver hands positions in twips to a callback, which moves a widget or fills a Recorder. The
 * last positions are compared with the input's own targets. Runs that end inside start() or
 * finish() are checked by the spy's count, since QSignalSpy::wait() sees only later emissions.
 */
#include "view/animationdriver.h"
#include "view/coreconvert.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QWidget>
#include <QtTest>

using namespace lumora;

namespace {

constexpr int Twipp = 15;

// Stacks the buttons downwards, 600 twips apart: three of them stand at y 300, 900 and 1500, which
// is 20, 60 and 100 in pixels.
AnimationInput Column(int count, int listIndex, QPoint first = {600, 300})
{
    AnimationInput input;
    for (int i = 0; i < count; ++i) {
        input.targets.push_back(ToCore(first + QPoint(0, i * 600)));
        input.sizes.push_back(Size{1500, 450});
    }
    input.window = Size{9600, 7200};
    input.twipp = Twipp;
    input.choice = AnimationFromListIndex(listIndex);
    return input;
}

// Records what the driver sets, and how often.
struct Recorder {
    QHash<int, QPoint> places;
    int calls = 0;
    // The function returned holds this Recorder's address, so the Recorder must stay in place
    // until the driver has finished with it.
    AnimationDriver::Apply apply()
    {
        return [this](int button, QPoint topLeft) {
            places[button] = topLeft;
            ++calls;
        };
    }
};

// Keyed by button index like Recorder::places, so comparing the two also fails when a button was
// never moved.
QHash<int, QPoint> Targets(const AnimationInput &input)
{
    QHash<int, QPoint> targets;
    for (std::size_t i = 0; i < input.targets.size(); ++i)
        targets[int(i)] = ToQt(input.targets[i]);
    return targets;
}

} // namespace

class TestAnimationDriver : public QObject {
    Q_OBJECT

  private slots:
    void movesWidgetsOntoTheirTargets();
    void secondStartEndsTheFirstOnItsTargets();
    void finishAndStop();
    void nothingAfterStepZeroFinishesAtOnce();
    void lastsAboutItsNominalDuration();
};

void TestAnimationDriver::movesWidgetsOntoTheirTargets()
{
    QWidget window;
    window.resize(640, 480);
    QList<QPushButton *> buttons;
    for (int i = 0; i < 4; ++i)
        buttons.append(new QPushButton(QStringLiteral("Button %1").arg(i), &window));
    window.show();

    const AnimationInput input = Column(4, 7); // glide in & spill out
    AnimationDriver driver;
    QSignalSpy finished(&driver, &AnimationDriver::finished);
    driver.start(
        EntryAnimationSteps(input),
        [&](int button, QPoint topLeft) { buttons[button]->move(topLeft / Twipp); }, 1);
    QVERIFY(driver.isRunning());
    // Step 0 is applied inside start(), before the event loop runs. The place is just beyond the
    // window's top right corner: 9600 / 15 = 640 and -450 / 15 = -30.
    QCOMPARE(buttons[3]->pos(), QPoint(640, -30)); // parked at once

    QVERIFY(finished.wait(10000));
    QVERIFY(!driver.isRunning());
    QCOMPARE(finished.count(), 1);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(buttons[i]->pos(), ToQt(input.targets[i]) / Twipp);
}

void TestAnimationDriver::secondStartEndsTheFirstOnItsTargets()
{
    const AnimationInput first = Column(3, 2); // from the right: 900 steps
    const AnimationInput second = Column(2, 1, {3000, 150});
    Recorder a;
    Recorder b;
    AnimationDriver driver;
    QSignalSpy finished(&driver, &AnimationDriver::finished);

    driver.start(EntryAnimationSteps(first), a.apply(), 5);
    // 900 steps at 5 ms take about 4.5 s, so after 50 ms the first run is still far from its end.
    QTest::qWait(50);
    QVERIFY(driver.isRunning());
    QVERIFY(a.places != Targets(first));

    driver.start(EntryAnimationSteps(second), b.apply(), 1);
    QCOMPARE(a.places, Targets(first));
    // The replaced run puts its buttons on their targets but emits nothing; the one signal
    // expected below belongs to the second run.
    QCOMPARE(finished.count(), 0);
    const int callsOfFirst = a.calls;

    QVERIFY(finished.wait(10000));
    QCOMPARE(b.places, Targets(second));
    QCOMPARE(a.calls, callsOfFirst);
    QCOMPARE(finished.count(), 1);
}

void TestAnimationDriver::finishAndStop()
{
    const AnimationInput input = Column(3, 5);
    AnimationDriver driver;
    QSignalSpy finished(&driver, &AnimationDriver::finished);

    Recorder finishing;
    driver.start(EntryAnimationSteps(input), finishing.apply(), 5);
    QTest::qWait(30);
    driver.finish();
    QCOMPARE(finishing.places, Targets(input));
    QCOMPARE(finished.count(), 1);
    QVERIFY(!driver.isRunning());

    Recorder stopping;
    driver.start(EntryAnimationSteps(input), stopping.apply(), 5);
    QTest::qWait(30);
    driver.stop();
    // A copy, since places would go on changing if a step still came after stop().
    const QHash<int, QPoint> stoppedAt = stopping.places;
    QVERIFY(stoppedAt != Targets(input));
    QTest::qWait(50);
    QCOMPARE(stopping.places, stoppedAt);
    // Still the one from finish(): stop() leaves the buttons where they are and emits nothing.
    QCOMPARE(finished.count(), 1);
    QVERIFY(!driver.isRunning());
    driver.finish(); // nothing left to finish
    QCOMPARE(finished.count(), 1);
}

void TestAnimationDriver::nothingAfterStepZeroFinishesAtOnce()
{
    const AnimationInput input = Column(3, 0);
    Recorder recorder;
    AnimationDriver driver;
    QSignalSpy finished(&driver, &AnimationDriver::finished);
    driver.start(EntryAnimationSteps(input), recorder.apply());
    // Already emitted within start(), so waiting for it here would time out.
    QCOMPARE(finished.count(), 1);
    QVERIFY(!driver.isRunning());
    QCOMPARE(recorder.places, Targets(input));

    driver.start({}, recorder.apply());
    QCOMPARE(finished.count(), 2);
}

// Only a loose sanity bound: the driver must not run ahead of the clock, nor crawl far behind it.
void TestAnimationDriver::lastsAboutItsNominalDuration()
{
    const std::vector<ButtonMove> moves = EntryAnimationSteps(Column(3, 6)); // spill: 2 x 41 steps
    const int nominal = AnimationDriver::nominalDurationMs(moves, 4);
    QCOMPARE(nominal, 2 * 41 * 4);

    Recorder recorder;
    AnimationDriver driver;
    QSignalSpy finished(&driver, &AnimationDriver::finished);
    QElapsedTimer clock;
    clock.start();
    driver.start(moves, recorder.apply(), 4);
    QVERIFY(finished.wait(10000));
    const qint64 elapsed = clock.elapsed();
    // With 82 steps of 4 ms the bounds are 327 and 3328 ms; the wide upper one leaves room for a
    // busy machine.
    QVERIFY2(elapsed >= nominal - 1, qPrintable(QString::number(elapsed)));
    QVERIFY2(elapsed < nominal + 3000, qPrintable(QString::number(elapsed)));
}

QTEST_MAIN(TestAnimationDriver)
#include "test_animationdriver.moc"
