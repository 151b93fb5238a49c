/*
 * Plays mouse and nudge gestures on the small classes that judge them, without a window. The drag
 * objects keep what a press began, take pointer positions in pixels and answer in twips with an
 * offset, new edges or a place. Most tests feed them a press, some moves and a release in that
 * order and check the answers; the handle geometry, MoveTextArea, the nudges and the centre
 * answers are tested as free functions. Where a gesture ends in the document, its places and dirty
 * flag are checked too.
 */
#include "editor/document/buttondrag.h"
#include "editor/document/editordocument.h"
#include "editor/document/minexitdrag.h"
#include "editor/document/nudgeschedule.h"
#include "editor/document/textareadrag.h"
#include "editor/document/textareahandles.h"

#include <QtTest>

using namespace lumora;

// Lets the expected edges travel as a data column; the macro has to stand outside any namespace.
Q_DECLARE_METATYPE(lumora::TextEdges)

namespace {

// Plays a script on a button drag and writes what each step gave. Tokens: "L", "R", "W" press
// left, right or middle at (10, 10); "mX,Y" a move to (X, Y), or "mX,YxN" N such moves; "r" the
// release; "c" the click. Output: a move gives "." or "M" (the buttons move), a click "D" (the
// dialog opens) or "-" (it only cleared MovedIt); presses and releases give nothing.
QString Play(ButtonDrag &drag, const QString &script)
{
    QString out;
    for (const QString &token : script.split(u' ', Qt::SkipEmptyParts)) {
        // Every press is at (10, 10), so the distances in the scripts are counted from there: a
        // move to 27 is 17 pixels.
        if (token == "L" || token == "R" || token == "W") {
            drag.press(token == "L"   ? PressedButton::Left
                       : token == "R" ? PressedButton::Right
                                      : PressedButton::Middle,
                       {10, 10});
        } else if (token == "r") {
            drag.release();
        } else if (token == "c") {
            out += drag.click() ? "D" : "-";
        } else if (token.startsWith(u'm')) {
            // "m11,10x7" loses its m and splits at the x into "11,10" and "7": seven moves to the
            // same point. Without an x it is a single move.
            const QStringList repeat = token.mid(1).split(u'x');
            const QStringList xy = repeat[0].split(u',');
            const int times = repeat.size() > 1 ? repeat[1].toInt() : 1;
            for (int i = 0; i < times; ++i)
                out += drag.move({xy[0].toInt(), xy[1].toInt()}).moveButtons ? "M" : ".";
        }
    }
    return out;
}

} // namespace

class TestGestures : public QObject {
    Q_OBJECT

  private slots:
    void buttonDrag_data();
    void buttonDrag();
    void aDragMovesByTheOffsetFromThePressAndRepaintsNowAndThen();
    void handlePlacesAndPointers();
    void handleClamps_data();
    void handleClamps();
    void aHandleDragFollowsThePointer();
    void textAreaDrag();
    void minExitDrag();
    void authorsMovesMarkTheMenu();
    void nudgeSchedule();
    void nudgeDirections();
    void nudgeCentreAnswers();
};

void TestGestures::buttonDrag_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("result");
    // A right drag asks for no distance, just for enough moves: six are swallowed and the seventh
    // moves the buttons.
    QTest::newRow("right drag: from the seventh move on") << "R m11,10x7 m14,12 r"
                                                          << "......MM";
    QTest::newRow("left press, 10 pixels: no drag, the dialog") << "L m20,10x8 r c"
                                                                << "........D";
    QTest::newRow("left press, 16 pixels is not yet a drag") << "L m26,10x8 r c"
                                                             << "........D";
    // 27 - 10 = 17 pixels is past the limit of 16, and the seventh move comes through. The click
    // that follows the release then finds MovedIt set, clears it and opens no dialog.
    QTest::newRow("left press, 17 pixels: a drag, no dialog") << "L m27,10x7 r c"
                                                              << "......M-";
    QTest::newRow("upwards counts too") << "L m10,-7x7 r c"
                                        << "......M-";
    // Far enough, but with three moves the count is too low, so the click still opens the dialog.
    QTest::newRow("a left drag that ends before the seventh move") << "L m27,10x3 r c"
                                                                   << "...D";
    // No click follows a right drag in this script, so MovedIt stays set and uses up the next left
    // click; the one after it opens the dialog.
    QTest::newRow("a right drag leaves MovedIt: the next click clears it") << "R m12,10x7 r L r c L r c"
                                                                           << "......M-D";
    QTest::newRow("a right press alone sets MovedIt") << "R r L r c L r c"
                                                      << "-D";
    // The six moves before the press have already raised the count, so the first move after it is
    // the seventh.
    QTest::newRow("moves without a press count") << "m10,10x6 R m11,10 r"
                                                 << "......M";
    // Six moves on either side of a release do not add up to twelve, so neither part reaches the
    // seventh.
    QTest::newRow("the release starts the count again") << "m10,10x6 r R m11,10x6 r"
                                                        << "............";
    QTest::newRow("a middle press never drags") << "W m40,40x9 r"
                                                << ".........";
}

void TestGestures::buttonDrag()
{
    QFETCH(QString, script);
    QFETCH(QString, result);
    ButtonDrag drag(15);
    QCOMPARE(Play(drag, script), result);
}

void TestGestures::aDragMovesByTheOffsetFromThePressAndRepaintsNowAndThen()
{
    ButtonDrag drag(15);
    drag.press(PressedButton::Right, {10, 10});
    // Uses up the six moves that do not drag yet, so the next one is the first to move the
    // buttons.
    for (int i = 0; i < 6; ++i)
        drag.move({10, 10});
    const ButtonDrag::Move first = drag.move({13, 8});
    QVERIFY(first.moveButtons);
    // The offset runs from the press, not from the move before: (13 - 10) * 15 = 45 and (8 - 10) *
    // 15 = -30.
    QCOMPARE(first.offset, (Point{45, -30}));
    int repaints = 0;
    // With the first one these make 62 drag steps: two full rounds of 21, one step short of the
    // third at 63.
    for (int i = 1; i < 62; ++i)
        repaints += drag.move({10, 10}).repaint;
    QCOMPARE(repaints, 2); // once per 21 drag steps
    drag.release();
    QCOMPARE(drag.xCount(), 0);
}

void TestGestures::handlePlacesAndPointers()
{
    // (10, 20)..(110, 50) pixels at Twipp 15: e = 30 twips, middles at 900 and 525.
    const std::array<Point, HandleCount> places = HandlePlaces({150, 300, 1650, 750}, 15);
    // Handles go clockwise from the top left corner, each moved left and up by e. Handle 0 is (150
    // - 30, 300 - 30), handle 1 has x = 900 - 30 = 870, and handle 3 has y = 525 - 30 = 495.
    const std::array<Point, HandleCount> expected = {Point{120, 270},  Point{870, 270},  Point{1620, 270},
                                                     Point{1620, 495}, Point{1620, 720}, Point{870, 720},
                                                     Point{120, 720},  Point{120, 495}};
    QCOMPARE(places, expected);
    // A middle that falls on half a twip goes to the even neighbour: 22.5 - 30 = -7.5 -> -8.
    QCOMPARE(HandlePlaces({0, 0, 45, 45}, 15)[1].x, -8);
    QCOMPARE(HandlePlaces({0, 0, 45, 45}, 15)[7].y, -8);

    // Opposite handles share a pointer: 0 and 4, 1 and 5, 2 and 6, 3 and 7.
    const HandlePointer pointers[HandleCount] = {HandlePointer::FallingDiagonal, HandlePointer::Vertical,
                                                 HandlePointer::RisingDiagonal,  HandlePointer::Horizontal,
                                                 HandlePointer::FallingDiagonal, HandlePointer::Vertical,
                                                 HandlePointer::RisingDiagonal,  HandlePointer::Horizontal};
    for (int k = 0; k < HandleCount; ++k)
        QCOMPARE(PointerOfHandle(k), pointers[k]);
}

void TestGestures::handleClamps_data()
{
    // px and py are the wanted position in twips. The two axes are judged apart: an edge that
    // would come too near its opposite keeps its old value, while the other may still follow.
    QTest::addColumn<int>("handle");
    QTest::addColumn<int>("px");
    QTest::addColumn<int>("py");
    QTest::addColumn<TextEdges>("expected");
    // The text area (1500, 1500)..(3000, 2250), Twipp 15: an edge stays more than 30 twips away.
    QTest::newRow("0 past the right edge: the top still follows")
        << 0 << 3500 << 1600 << TextEdges{1500, 1600, 3000, 2250};
    // 3000 - 2969 = 31 and 2250 - 2219 = 31, one twip more than the limit on both axes, so both
    // edges follow.
    QTest::newRow("0 just inside") << 0 << 2969 << 2219 << TextEdges{2969, 2219, 3000, 2250};
    // Now both distances are exactly 30, which is not more than 30. The edges stay where they were
    // instead of stopping at the limit.
    QTest::newRow("0 at 2 pixels stops") << 0 << 2970 << 2220 << TextEdges{1500, 1500, 3000, 2250};
    QTest::newRow("1 moves the top only") << 1 << 100 << 1000 << TextEdges{1500, 1000, 3000, 2250};
    QTest::newRow("2 top and right") << 2 << 1531 << 1200 << TextEdges{1500, 1200, 1531, 2250};
    QTest::newRow("2 right at 2 pixels stops") << 2 << 1530 << 1200 << TextEdges{1500, 1200, 3000, 2250};
    QTest::newRow("3 moves the right only") << 3 << 4000 << 9999 << TextEdges{1500, 1500, 4000, 2250};
    QTest::newRow("4 right and bottom") << 4 << 3100 << 1531 << TextEdges{1500, 1500, 3100, 1531};
    QTest::newRow("4 bottom at 2 pixels stops") << 4 << 3100 << 1530 << TextEdges{1500, 1500, 3100, 2250};
    QTest::newRow("5 moves the bottom only") << 5 << 0 << 3000 << TextEdges{1500, 1500, 3000, 3000};
    // The left edge follows to 0, but a bottom at 0 would lie above the top at 1500, so it keeps
    // 2250.
    QTest::newRow("6 left and bottom") << 6 << 0 << 0 << TextEdges{0, 1500, 3000, 2250};
    // Just the opposite edge limits a move, not the window: a negative left is accepted.
    QTest::newRow("7 moves the left only") << 7 << -500 << 0 << TextEdges{-500, 1500, 3000, 2250};
    QTest::newRow("no such handle") << 8 << 0 << 0 << TextEdges{1500, 1500, 3000, 2250};
}

void TestGestures::handleClamps()
{
    QFETCH(int, handle);
    QFETCH(int, px);
    QFETCH(int, py);
    QFETCH(TextEdges, expected);
    const TextEdges edges = DragHandleTo({1500, 1500, 3000, 2250}, handle, px, py, 15);
    QCOMPARE(edges, expected);
}

void TestGestures::aHandleDragFollowsThePointer()
{
    HandleDrag drag(15);
    const TextEdges edges{1500, 1500, 3000, 2250};
    // Without a press there is no handle to move and the answer is empty, so callers must test it
    // before use.
    QVERIFY(!drag.move({10, 5}, edges));
    drag.press(4);
    QCOMPARE(drag.held(), 4);
    // Handle 4 is the bottom right corner. The pointer counts from that corner: 3000 + 10 * 15 =
    // 3150 and 2250 + 5 * 15 = 2325.
    QCOMPARE(*drag.move({10, 5}, edges), (TextEdges{1500, 1500, 3150, 2325}));
    // The right edge would land at 3000 - 200 * 15 = 0, left of the left edge, so it stays at
    // 3000. It starts from the edges passed in, not from the result of the move before.
    QCOMPARE(*drag.move({-200, 0}, edges), (TextEdges{1500, 1500, 3000, 2250})); // clamped
    drag.release();
    QCOMPARE(drag.held(), -1);
    QVERIFY(!drag.move({10, 5}, edges));
}

void TestGestures::textAreaDrag()
{
    TextAreaDrag drag(15);
    const TextEdges edges{1500, 1500, 3000, 2250};
    drag.press(PressedButton::Left, {5, 5});
    QVERIFY(drag.dragging());
    // Moved from the place it is shown at, keeping its width and height.
    QCOMPARE(*drag.move({15, 25}, edges, {1500, 1500, 1500, 750}), (TextEdges{1650, 1800, 3150, 2550}));
    // The size comes from the edges, even a negative one: 2000 - 3000 = -1000 gives a right of 600
    // - 1000 = -400, and 200 - 300 = -100 gives a bottom of 500. The size of the shown place is
    // not used.
    QCOMPARE(*drag.move({5, 5}, {3000, 300, 2000, 200}, {600, 600, 0, 0}), (TextEdges{600, 600, -400, 500}));
    QVERIFY(!drag.release()); // a left release opens nothing
    QVERIFY(!drag.move({15, 25}, edges, {}));

    drag.press(PressedButton::Right, {5, 5});
    QVERIFY(!drag.move({15, 25}, edges, {})); // the text area shows the default text
    QVERIFY(drag.release());                  // the format dialog opens
    // The first release ended the gesture, so a second one does not open the dialog again.
    QVERIFY(!drag.release());
}

void TestGestures::minExitDrag()
{
    MinExitDrag drag(15);
    // The result says whether to show the explanation. A right press asks for it and begins no
    // drag, so the move after it gives nothing.
    QVERIFY(drag.press(PressedButton::Right, {4, 3})); // the explanation
    QVERIFY(!drag.move({10, 3}, {0, 0}));
    QVERIFY(!drag.press(PressedButton::Left, {4, 3}));
    // The offset from the press is added to the place passed in: 300 + (10 - 4) * 15 = 390 and 150
    // + (1 - 3) * 15 = 120.
    QCOMPARE(*drag.move({10, 1}, {300, 150}), (Point{390, 120}));
    drag.release();
    QVERIFY(!drag.move({10, 1}, {300, 150}));
    QVERIFY(!QString::fromStdU16String(MinExitExplanation).isEmpty());
}

void TestGestures::authorsMovesMarkTheMenu()
{
    EditorDocument doc(15);
    // A move to the place already held is no change, so a drag that goes nowhere leaves the menu
    // unmarked.
    MoveTextArea(doc, doc.textArea());
    MoveMinExit(doc, doc.minExit());
    QVERIFY(!doc.dirty());
    MoveTextArea(doc, {0, 0, 100, 100});
    QVERIFY(doc.dirty());
    QCOMPARE(doc.textArea(), (TextEdges{0, 0, 100, 100}));
    // Cleared in between, so the mark found next comes from the control and not from the text
    // area.
    doc.clearDirty();
    MoveMinExit(doc, {15, 30});
    QVERIFY(doc.dirty());
    QCOMPARE(doc.minExit(), (Point{15, 30}));
}

void TestGestures::nudgeSchedule()
{
    // Held for one second at index 8: 25 ticks of 40 ms, moves on tick 1 and from tick 10 on.
    EditorDocument doc(15);
    doc.setButtonCount(3);
    doc.setButtonPlace(1, {500, 500});
    const Point start = doc.buttonPlace(0);
    NudgeSchedule schedule;
    // Index 8 is one pixel right and one down, so both coordinates show each move.
    schedule.press(8);
    QString moves;
    // 1000 / 40 = 25 ticks. The loop does what a timer would: it asks the schedule at each tick
    // and moves the button when told to.
    for (int t = 1; t <= 1000 / NudgeIntervalMs; ++t) {
        const bool move = schedule.tick();
        moves += move ? "x" : ".";
        if (move)
            NudgeFirstButton(doc, schedule.index());
    }
    // One move at once, eight ticks of waiting, then moves on ticks 10 to 25: 1 + 16 = 17, or 255
    // twips each way.
    QCOMPARE(moves, QString("x........xxxxxxxxxxxxxxxx"));
    QCOMPARE(moves.count(u'x'), 17);
    QCOMPARE(doc.buttonPlace(0), (start + Point{17 * 15, 17 * 15}));
    QCOMPARE(doc.buttonPlace(1), (Point{500, 500})); // only the first button moves while held

    // Held for a long time, the counter stays put and the moves go on.
    for (int t = 0; t < 100000; ++t)
        schedule.tick();
    // The counter stops at 11 instead of growing with the ticks, so a button held down for long
    // cannot overflow it.
    QCOMPARE(schedule.ticks(), 11);
    QVERIFY(schedule.tick());
    schedule.release();
    QCOMPARE(schedule.ticks(), 0);
    // The release has set the counter back, so a new press again moves at once and then waits.
    schedule.press(1);
    QVERIFY(schedule.tick());
    QVERIFY(!schedule.tick());
}

void TestGestures::nudgeDirections()
{
    // The indices run row by row through a 3 by 3 field: x is k % 3 - 1 and y is k / 3 - 1, so 5
    // gives (1, 0) and 6 gives (-1, 1).
    const Point expected[NudgeCount] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {0, 0},
                                        {1, 0},   {-1, 1}, {0, 1},  {1, 1}};
    for (int k = 0; k < NudgeCount; ++k)
        QCOMPARE(NudgeDirection(k), expected[k]);
    EditorDocument doc(15);
    const Point start = doc.buttonPlace(0);
    // The centre's direction is (0, 0), so a nudge with it leaves the button in place.
    NudgeFirstButton(doc, NudgeCentre);
    QCOMPARE(doc.buttonPlace(0), start);
}

void TestGestures::nudgeCentreAnswers()
{
    EditorDocument doc(15);
    doc.setButtonPlace(0, {999, 999});
    RetrieveButtons(doc);
    QCOMPARE(doc.buttonPlace(0), (Point{0, 0}));
    ResetTextBox(doc);
    QCOMPARE(doc.textArea(), (TextEdges{1, 1, 960, 960}));
    QVERIFY(doc.textAreaSelected());
    QVERIFY(doc.dirty());
    // Cleared so that the last dirty check answers for RetrieveMinExit alone.
    doc.clearDirty();
    RetrieveMinExit(doc);
    QCOMPARE(doc.minExit(), (Point{1, 1}));
    QVERIFY(doc.dirty());
    QCOMPARE(QString::fromStdU16String(FindTextBoxQuestion.title), QString("Find TextBox"));
}

QTEST_GUILESS_MAIN(TestGestures)
#include "test_gestures.moc"
