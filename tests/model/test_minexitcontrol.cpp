/*
 * Checks the line table that draws the minimise and exit buttons side by side, and the rule that
 * decides which of them a press hits. The raised table is the reference: each pressed table is
 * compared with it index by index, so a change that spills over to the other button is noticed.
 * Indices 0 to 7 are the left button's edges and 8 its bar; 9 to 16 are the right button's edges
 * and 17 to 20 its cross. Positions are in pixels, while the press test passes plain x and width
 * values.
 */
#include "model/minexitcontrol.h"

#include <QtTest>

using namespace lumora;

namespace {

using C = ControlColour;

// Both lists must have the same length, since the loop runs over the first and indexes the second;
// the callers check for 21 lines beforehand. An empty result would mean that nothing changed.
QList<int> ChangedIndices(const QList<ControlLine> &from, const QList<ControlLine> &to)
{
    QList<int> changed;
    for (int i = 0; i < from.size(); ++i) {
        if (!(from.at(i) == to.at(i)))
            changed.append(i);
    }
    return changed;
}

} // namespace

class TestMinExitControl : public QObject {
    Q_OBJECT

  private slots:
    void raisedLinesFollowTheTable();
    void minimisePressedSinksOnlyTheLeftButton();
    void exitPressedSinksOnlyTheRightButton();
    void pressFallsOnTheHalfBeyondTheMiddle_data();
    void pressFallsOnTheHalfBeyondTheMiddle();
};

void TestMinExitControl::raisedLinesFollowTheTable()
{
    const QList<ControlLine> lines = MinExitLines();
    QCOMPARE(lines.size(), 21);
    // The extra parentheses keep the commas inside the braces from being taken as separate macro
    // arguments.
    QCOMPARE(lines.at(0), (ControlLine{{0, 0}, {15, 0}, C::Highlight, 1}));
    QCOMPARE(lines.at(6), (ControlLine{{15, 0}, {15, 14}, C::DarkShadow, 1}));
    QCOMPARE(lines.at(14), (ControlLine{{17, 12}, {31, 12}, C::Shadow, 1}));
    QCOMPARE(lines.at(20), (ControlLine{{26, 3}, {19, 10}, C::DarkShadow, 1}));

    // The bar is the one wide line; at 15 twips a pixel it runs from (75, 150) to (135, 150).
    const ControlLine bar = lines.at(8);
    // The bar runs from pixel (5, 10) to (9, 10): 5 * 15 = 75, 10 * 15 = 150 and 9 * 15 = 135.
    QCOMPARE(bar.from * 15, QPoint(75, 150));
    QCOMPARE(bar.to * 15, QPoint(135, 150));
    QCOMPARE(bar.width, 2);
    QCOMPARE(bar.colour, C::DarkShadow);

    // The exit button's edges are the minimise button's, 16 pixels to the right.
    for (int i = 0; i < 8; ++i) {
        QCOMPARE(lines.at(9 + i).from, lines.at(i).from + QPoint(16, 0));
        QCOMPARE(lines.at(9 + i).to, lines.at(i).to + QPoint(16, 0));
        QCOMPARE(lines.at(9 + i).colour, lines.at(i).colour);
    }
}

void TestMinExitControl::minimisePressedSinksOnlyTheLeftButton()
{
    const QList<ControlLine> raised = MinExitLines();
    const QList<ControlLine> pressed = MinimisePressedLines();
    QCOMPARE(pressed.size(), 21);
    QCOMPARE(ChangedIndices(raised, pressed), (QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));

    // Pressing reverses the light: edges that were bright turn dark and the dark ones turn bright,
    // for example index 0 from Highlight to DarkShadow. The lines keep their places.
    const QList<C> edges{C::DarkShadow, C::DarkShadow, C::Shadow,    C::Shadow,
                         C::Light,      C::Light,      C::Highlight, C::Highlight};
    for (int i = 0; i < 8; ++i) {
        QCOMPARE(pressed.at(i).colour, edges.at(i));
        QCOMPARE(pressed.at(i).from, raised.at(i).from);
    }
    // The bar moves one pixel right and down, from (5, 10) to (6, 11), which makes the button look
    // sunken.
    QCOMPARE(pressed.at(8), (ControlLine{{6, 11}, {10, 11}, C::DarkShadow, 2}));
}

void TestMinExitControl::exitPressedSinksOnlyTheRightButton()
{
    const QList<ControlLine> raised = MinExitLines();
    const QList<ControlLine> pressed = ExitPressedLines();
    QCOMPARE(pressed.size(), 21);
    QCOMPARE(ChangedIndices(raised, pressed), (QList<int>{9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}));

    const QList<C> edges{C::DarkShadow, C::DarkShadow, C::Shadow,    C::Shadow,
                         C::Light,      C::Light,      C::Highlight, C::Highlight};
    for (int i = 0; i < 8; ++i) {
        QCOMPARE(pressed.at(9 + i).colour, edges.at(i));
        QCOMPARE(pressed.at(9 + i).to, raised.at(9 + i).to);
    }
    // The four strokes of the cross shift by one pixel in both directions as well: the last goes
    // from (26, 3) to (27, 4) at its start.
    QCOMPARE(pressed.at(17), (ControlLine{{21, 4}, {28, 11}, C::DarkShadow, 1}));
    QCOMPARE(pressed.at(18), (ControlLine{{28, 4}, {21, 11}, C::DarkShadow, 1}));
    QCOMPARE(pressed.at(19), (ControlLine{{22, 4}, {29, 11}, C::DarkShadow, 1}));
    QCOMPARE(pressed.at(20), (ControlLine{{27, 4}, {20, 11}, C::DarkShadow, 1}));
}

// The exit half begins strictly beyond the middle, so 240 of 480 still belongs to minimise. For an
// odd width of 15 the middle is 7.5: 7 is minimise and 8 is exit.
void TestMinExitControl::pressFallsOnTheHalfBeyondTheMiddle_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("exit");

    QTest::newRow("left edge") << 0 << 480 << false;
    QTest::newRow("exactly half") << 240 << 480 << false;
    QTest::newRow("one twip beyond") << 241 << 480 << true;
    QTest::newRow("right edge") << 479 << 480 << true;
    QTest::newRow("odd width, below half") << 7 << 15 << false;
    QTest::newRow("odd width, beyond half") << 8 << 15 << true;
}

void TestMinExitControl::pressFallsOnTheHalfBeyondTheMiddle()
{
    QFETCH(int, x);
    QFETCH(int, width);
    QFETCH(bool, exit);
    QCOMPARE(HalfAt(x, width) == ControlHalf::Exit, exit);
}

QTEST_APPLESS_MAIN(TestMinExitControl)
#include "test_minexitcontrol.moc"
