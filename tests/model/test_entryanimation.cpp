/*
 * Checks the list of moves that EntryAnimationSteps works out for a set of buttons, without
 * showing a window. Each move holds a step number, a button and a place in twips, and several
 * moves may share a step. The expected pattern is that all buttons are parked outside the window
 * at step 0, then enter one after another while the step number runs on, and each ends with a move
 * that sets its exact target. Input builds the request from a list index, while MovesOf and
 * ShownAt pick out one button's moves or its place after a step.
 */
#include "model/entryanimation.h"

#include <QtTest>

using namespace lumora;

namespace {

// In twips, at 15 to a pixel: 640 * 15 = 9600 and 480 * 15 = 7200.
const QSize Window(9600, 7200); // 640 x 480 pixels
// 100 x 30 pixels. The parking place (9600, -450) follows from these two constants: left is the
// window's width and top is minus the button's height, so a parked button lies wholly outside.
const QSize ButtonSize(1500, 450);

// Gives every target the same button size, one entry per target; a test that needs other heights
// replaces input.sizes afterwards. An alignVal of 0 stands for a column and 1 for a row.
AnimationInput Input(QList<QPoint> targets, int listIndex, int alignVal = 0)
{
    AnimationInput input;
    input.targets = targets;
    input.sizes = QList<QSize>(targets.size(), ButtonSize);
    input.window = Window;
    input.twipp = 15;
    input.alignVal = alignVal;
    input.choice = AnimationFromListIndex(listIndex);
    return input;
}

// Keeps the order of the full list, so the first entry is the button's parking move and the last
// its final place.
QList<ButtonMove> MovesOf(const QList<ButtonMove> &moves, int button)
{
    QList<ButtonMove> own;
    for (const ButtonMove &move : moves) {
        if (move.button == button)
            own.append(move);
    }
    return own;
}

// Where the button is once step `step` has been shown.
QPoint ShownAt(const QList<ButtonMove> &moves, int button, int step)
{
    // Stays at this impossible place if the button has no move up to the step. Otherwise the last
    // matching move wins, which matters at step 0: a button gliding from the top is parked at
    // (9600, -450) and put at (600, -450) within that same step.
    QPoint place(INT_MIN, INT_MIN);
    for (const ButtonMove &move : moves) {
        if (move.button == button && move.step <= step)
            place = {move.left, move.top};
    }
    return place;
}

QPoint PlaceOf(const ButtonMove &move)
{
    return {move.left, move.top};
}

} // namespace

class TestEntryAnimation : public QObject {
    Q_OBJECT

private slots:
    void listIndex_data();
    void listIndex();
    void oneButton_data();
    void oneButton();
    void everyChoiceParksThenEndsOnTargets_data();
    void everyChoiceParksThenEndsOnTargets();
    void doNotAnimateHasNoYield();
    void glideFromTopWithTargetAboveTheWindow();
    void spillOutTopDown();
    void spillOutBottomUp();
    void spillOutOfARow();
    void bottomUpEntersLastButtonFirst();
    void flyInSlowsDownAndLandsOnTarget();
    void noButtonsNoMoves();
    void twippOfZeroStillEnds();
};

void TestEntryAnimation::listIndex_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("animr");
    QTest::addColumn<int>("loadOrd");
    QTest::addColumn<QString>("name");
    const QStringList names = {"Do Not Animate Buttons",
                               "Glide In from Top, Top Down",
                               "Glide In from Right, Top Down",
                               "Glide In from Bottom, Top Down",
                               "Glide In from Left, Top Down",
                               "Fly In from Corner, Top Down",
                               "Spill Out, Top Down",
                               "Glide In & Spill Out, Top Down",
                               "Glide In from Top, Bottom Up",
                               "Glide In from Right, Bottom Up",
                               "Glide In from Bottom, Bottom Up",
                               "Glide In from Left, Bottom Up",
                               "Fly In from Corner, Bottom Up",
                               "Spill Out, Bottom Up",
                               "Glide In & Spill Out, Bottom Up"};
    // Indexes 0 to 7 are the kind itself, loaded top down. From 8 on, 7 is subtracted and the
    // order is bottom up, so 8 gives kind 1 and 14 gives kind 7.
    for (int k = 0; k < AnimationCount; ++k) {
        QTest::addRow("%d", k) << k << (k <= 7 ? k : k - 7) << (k < 8 ? 0 : 1) << names[k];
    }
    // Indexes outside the list aren't clamped: 15 - 7 = 8 and 99 - 7 = 92, while a negative index
    // passes through unchanged. Their name is empty.
    QTest::newRow("15, beyond the list") << 15 << 8 << 1 << QString();
    QTest::newRow("99") << 99 << 92 << 1 << QString();
    QTest::newRow("negative") << -3 << -3 << 0 << QString();
}

void TestEntryAnimation::listIndex()
{
    QFETCH(int, index);
    QFETCH(int, animr);
    QFETCH(int, loadOrd);
    QFETCH(QString, name);
    const AnimationChoice choice = AnimationFromListIndex(index);
    QCOMPARE(choice.animr, animr);
    QCOMPARE(choice.loadOrd, loadOrd);
    QCOMPARE(AnimationName(index), name);
}

// One button whose target is (600, 300), 1500 x 450 twips, in a 9600 x 7200 window.
void TestEntryAnimation::oneButton_data()
{
    QTest::addColumn<int>("listIndex");
    QTest::addColumn<int>("alignVal");
    QTest::addColumn<int>("lastStep");
    QTest::addColumn<QPoint>("atStep0");
    QTest::addColumn<QPoint>("atStep1");
    const QPoint target(600, 300);
    QTest::newRow("0 not animated") << 0 << 0 << 0 << target << target;
    // A glide moves 30 twips, two pixels, a step. From -450 to 300 that makes 750 / 30 + 1 = 26
    // values at steps 0 to 25, and the final set on the target follows at step 26. The other glide
    // rows count the same way, such as 9000 / 30 + 1 = 301 from the right.
    QTest::newRow("1 from top: -450..300 by 30") << 1 << 0 << 26 << QPoint(600, -450) << QPoint(600, -420);
    QTest::newRow("2 from right: 9600..600 by -30") << 2 << 0 << 301 << QPoint(9600, 300) << QPoint(9570, 300);
    QTest::newRow("3 from bottom: 7200..300 by -30")
        << 3 << 0 << 231 << QPoint(600, 7200) << QPoint(600, 7170);
    QTest::newRow("4 from left: -1500..600 by 30") << 4 << 0 << 71 << QPoint(-1500, 300) << QPoint(-1470, 300);
    // From (-1500, -450) a fifth of the way at each step: -1080, -744 and -300, -180.
    QTest::newRow("5 fly in") << 5 << 0 << 101 << QPoint(-1080, -300) << QPoint(-744, -180);
    QTest::newRow("6 spill: set without sliding") << 6 << 0 << 0 << target << target;
    // Kind 7 brings the first button in across the line of buttons: from the right for a column,
    // from the bottom for a row.
    QTest::newRow("7 column: glides from the right")
        << 7 << 0 << 301 << QPoint(9600, 300) << QPoint(9570, 300);
    QTest::newRow("7 row: glides from the bottom") << 7 << 1 << 231 << QPoint(600, 7200) << QPoint(600, 7170);
    QTest::newRow("8 bottom up, from top") << 8 << 0 << 26 << QPoint(600, -450) << QPoint(600, -420);
    QTest::newRow("13 bottom up spill") << 13 << 0 << 0 << target << target;
    QTest::newRow("14 bottom up, row") << 14 << 1 << 231 << QPoint(600, 7200) << QPoint(600, 7170);
    // Index 15 becomes kind 8, which has no animation, so the button goes from its parking place
    // straight to the target at step 0.
    QTest::newRow("unknown kind: set at once") << 15 << 0 << 0 << target << target;
    QTest::newRow("negative kind: set at once") << -1 << 0 << 0 << target << target;
}

void TestEntryAnimation::oneButton()
{
    QFETCH(int, listIndex);
    QFETCH(int, alignVal);
    QFETCH(int, lastStep);
    QFETCH(QPoint, atStep0);
    QFETCH(QPoint, atStep1);
    const QList<ButtonMove> moves = EntryAnimationSteps(Input({{600, 300}}, listIndex, alignVal));
    QCOMPARE(moves.first(), (ButtonMove{0, 0, 9600, -450}));
    QCOMPARE(moves.last(), (ButtonMove{lastStep, 0, 600, 300}));
    QCOMPARE(ShownAt(moves, 0, 0), atStep0);
    QCOMPARE(ShownAt(moves, 0, 1), atStep1);
}

void TestEntryAnimation::everyChoiceParksThenEndsOnTargets_data()
{
    QTest::addColumn<int>("listIndex");
    QTest::addColumn<int>("alignVal");
    for (int k = 0; k < AnimationCount; ++k) {
        QTest::addRow("%d column", k) << k << 0;
        QTest::addRow("%d row", k) << k << 1;
    }
}

// Three buttons of a pool of twenty: nothing touches the ones beyond them, every one is parked
// first and rests on its target last, and steps never go back.
void TestEntryAnimation::everyChoiceParksThenEndsOnTargets()
{
    QFETCH(int, listIndex);
    QFETCH(int, alignVal);
    // Neighbours lie 150 twips apart: 450 + 150 = 600 down the column and 1500 + 150 = 1650 along
    // the row.
    const QList<QPoint> targets = alignVal == 0 ? QList<QPoint>{{600, 300}, {600, 900}, {600, 1500}}
                                                : QList<QPoint>{{600, 300}, {2250, 300}, {3900, 300}};
    const QList<ButtonMove> moves = EntryAnimationSteps(Input(targets, listIndex, alignVal));
    // Parking runs in index order even for the bottom-up choices; only the entry order is
    // reversed.
    for (int k = 0; k < 3; ++k)
        QCOMPARE(moves[k], (ButtonMove{0, k, 9600, -450}));
    for (qsizetype i = 1; i < moves.size(); ++i)
        QVERIFY(moves[i].step >= moves[i - 1].step);
    for (int b = 0; b < 3; ++b)
        QCOMPARE(PlaceOf(MovesOf(moves, b).last()), targets[b]);
    for (const ButtonMove &move : moves)
        QVERIFY(move.button >= 0 && move.button < 3);
}

void TestEntryAnimation::doNotAnimateHasNoYield()
{
    const QList<ButtonMove> moves = EntryAnimationSteps(Input({{600, 300}, {600, 900}, {600, 1500}}, 0));
    // All three are parked before the first is set, and every move has step 0, so there is no
    // point between them at which to pause.
    const QList<ButtonMove> expected = {{0, 0, 9600, -450}, {0, 1, 9600, -450}, {0, 2, 9600, -450},
                                        {0, 0, 600, 300},   {0, 1, 600, 900},   {0, 2, 600, 1500}};
    QCOMPARE(moves, expected);
}

// A button dragged above the window: -600 lies before -450, so the glide never runs.
void TestEntryAnimation::glideFromTopWithTargetAboveTheWindow()
{
    const QList<ButtonMove> moves = EntryAnimationSteps(Input({{600, -600}, {600, 0}}, 1));
    const QList<ButtonMove> first = MovesOf(moves, 0);
    QCOMPARE(first, (QList<ButtonMove>{{0, 0, 9600, -450}, {0, 0, 600, -450}, {0, 0, 600, -600}}));
    // The next button still glides: from -450 to 0 by 30 is 16 steps, starting at step 0.
    QCOMPARE(MovesOf(moves, 1).last(), (ButtonMove{16, 1, 600, 0}));
}

void TestEntryAnimation::spillOutTopDown()
{
    // The lower height of 300 moves the parking place to -300. Button 1 starts on button 0's
    // target and slides 15 twips, one pixel, a step. Since 400 isn't a multiple of 15, the slide
    // gives 27 values, 0 to 390, and the final set at step 27 covers the last 10 twips.
    AnimationInput input = Input({{600, 0}, {600, 400}, {600, 800}}, 6);
    input.sizes = QList<QSize>(3, QSize(1500, 300));
    const QList<ButtonMove> moves = EntryAnimationSteps(input);

    QCOMPARE(MovesOf(moves, 0).last(), (ButtonMove{0, 0, 600, 0}));
    QList<ButtonMove> expected = {{0, 1, 9600, -300}, {0, 1, 600, 0}};
    for (int n = 0; n < 27; ++n)
        expected.append({n, 1, 600, 15 * n}); // 0 .. 390
    expected.append({27, 1, 600, 400});
    QCOMPARE(MovesOf(moves, 1), expected);

    const QList<ButtonMove> third = MovesOf(moves, 2);
    // Button 2 starts at step 27, the step at which button 1 is set, and from button 1's target.
    // Its own 400 twips take another 27 steps, hence 54.
    QCOMPARE(third[1], (ButtonMove{27, 2, 600, 400}));
    QCOMPARE(third.last(), (ButtonMove{54, 2, 600, 800}));
}

void TestEntryAnimation::spillOutBottomUp()
{
    AnimationInput input = Input({{600, 0}, {600, 400}, {600, 800}}, 13);
    input.sizes = QList<QSize>(3, QSize(1500, 300));
    // Here the slide runs upwards from 800: after 26 steps it is at 800 - 26 * 15 = 410, and the
    // final set brings 400. Entry 2 of the second button, not compared, is the slide's first
    // value, still 800 at step 0.
    const QList<ButtonMove> moves = EntryAnimationSteps(input);

    QCOMPARE(moves[3], (ButtonMove{0, 2, 600, 800})); // the last button is set first, in place
    const QList<ButtonMove> second = MovesOf(moves, 1);
    QCOMPARE(second[1], (ButtonMove{0, 1, 600, 800}));     // on top of button 2
    QCOMPARE(second[3], (ButtonMove{1, 1, 600, 785}));     // then upwards, a pixel a step
    QCOMPARE(second[second.size() - 2], (ButtonMove{26, 1, 600, 410}));
    QCOMPARE(second.last(), (ButtonMove{27, 1, 600, 400}));
    QCOMPARE(MovesOf(moves, 0)[1], (ButtonMove{27, 0, 600, 400}));
    QCOMPARE(moves.last(), (ButtonMove{54, 0, 600, 0}));
}

// A row spills sideways: the glide-in first button comes up from the bottom.
void TestEntryAnimation::spillOutOfARow()
{
    const QList<ButtonMove> moves = EntryAnimationSteps(Input({{600, 300}, {2250, 300}}, 7, 1));
    // The first button's glide from 7200 to 300 ends at step 231, so the second starts there, on
    // top of it. Index 1 is that placing and index 3 the slide's second value, 600 + 15.
    const QList<ButtonMove> second = MovesOf(moves, 1);
    QCOMPARE(second[1], (ButtonMove{231, 1, 600, 300}));
    QCOMPARE(second[3], (ButtonMove{232, 1, 615, 300}));
    QCOMPARE(second.last(), (ButtonMove{231 + 111, 1, 2250, 300})); // 600..2250 by 15: 111 values
}

void TestEntryAnimation::bottomUpEntersLastButtonFirst()
{
    const QList<ButtonMove> moves = EntryAnimationSteps(Input({{600, 300}, {600, 900}, {600, 1500}}, 8));
    // Entries 0 to 2 are the parking moves, so entry 3 is the first to bring a button in.
    QCOMPARE(moves[3].button, 2);
    // Button 2 glides -450..1500 (66 steps), button 1 -450..900 (46), button 0 -450..300 (26).
    QCOMPARE(MovesOf(moves, 2).last().step, 66);
    QCOMPARE(MovesOf(moves, 1).last().step, 66 + 46);
    QCOMPARE(moves.last(), (ButtonMove{66 + 46 + 26, 0, 600, 300}));
}

void TestEntryAnimation::flyInSlowsDownAndLandsOnTarget()
{
    // Neither coordinate lies on a round step, so the last fifth-of-the-way moves have to cope
    // with rounding.
    const QPoint target(613, 287);
    const QList<ButtonMove> moves = MovesOf(EntryAnimationSteps(Input({target}, 5)), 0);
    QCOMPARE(moves.size(), 2 + 101 + 1); // parked, into the corner, 101 steps, the final set
    QCOMPARE(PlaceOf(moves[1]), QPoint(-1500, -450));
    // Lets the first comparison in the loop pass whatever the distance.
    int previousDistance = INT_MAX;
    for (int n = 2; n < 2 + 101; ++n) {
        QCOMPARE(moves[n].step, n - 2);
        const int distance = (PlaceOf(moves[n]) - target).manhattanLength();
        // Equal distances are allowed, because rounding can hold the button still near the target.
        QVERIFY(distance <= previousDistance);
        previousDistance = distance;
    }
    // The final set may thus shift the button by one twip at most, too little to be seen as a
    // jump.
    QVERIFY(previousDistance <= 1);
    QCOMPARE(moves.last(), (ButtonMove{101, 0, 613, 287}));
}

void TestEntryAnimation::noButtonsNoMoves()
{
    // Choice 6 would start with the first button and 13 with the last; with an empty list neither
    // exists, and not even parking moves are made.
    QVERIFY(EntryAnimationSteps(Input({}, 6)).isEmpty());
    QVERIFY(EntryAnimationSteps(Input({}, 13)).isEmpty());
}

// A step of zero twips would never leave a glide.
void TestEntryAnimation::twippOfZeroStillEnds()
{
    // Choice 7 covers both kinds of movement: button 0 glides in and button 1 spills out from it,
    // each by a step length derived from twipp.
    AnimationInput input = Input({{600, 300}, {600, 900}}, 7);
    input.twipp = 0;
    const QList<ButtonMove> moves = EntryAnimationSteps(input);
    // The step is compared with itself, so only the button and its place are checked; how many
    // steps it takes is left open.
    QCOMPARE(moves.last(), (ButtonMove{moves.last().step, 1, 600, 900}));
}

QTEST_APPLESS_MAIN(TestEntryAnimation)
#include "test_entryanimation.moc"
