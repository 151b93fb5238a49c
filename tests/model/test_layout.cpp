/*
 * Checks the layout arithmetic: rounding, twips per pixel, where a window goes on the screen,
 * where a run of buttons goes, and how a button beyond its window is brought back. Most tests come
 * in pairs: a slot fills a table, and the slot it is named after runs once per row and fetches the
 * columns by name. The rows feed plain numbers straight into one function and share no state, so a
 * failing row points at a single calculation.
 */
#include "model/layout.h"

#include <QtTest>

#include <climits>
#include <limits>

using namespace lumora;

// Qt Test finds the private slots through the meta-object and runs them in this order. A table
// slot must carry the exact name of its test plus _data, or the test has no rows to fetch.
class TestLayout : public QObject {
    Q_OBJECT

private slots:
    void roundHalfEven_data();
    void roundHalfEven();
    void twipsPerPixel_data();
    void twipsPerPixel();
    void windowPlace_data();
    void windowPlace();
    void columnOrRow_data();
    void columnOrRow();
    void columnOrRowOfNoButtons();
    void readjust_data();
    void readjust();
    void readjustEndsForAWindowOfNoSize();
};

// A tie goes to the even neighbour, so 1.5 and 2.5 both give 2; other values go to the nearest
// whole number on either side of zero.
void TestLayout::roundHalfEven_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("expected");
    QTest::newRow("half down to even") << 2.5 << 2;
    QTest::newRow("half up to even") << 1.5 << 2;
    QTest::newRow("half to zero") << 0.5 << 0;
    QTest::newRow("negative half to even") << -2.5 << -2;
    QTest::newRow("negative half away to even") << -1.5 << -2;
    QTest::newRow("below half") << 2.4999 << 2;
    QTest::newRow("above half") << 2.5001 << 3;
    QTest::newRow("negative above half") << -7.6 << -8;
    QTest::newRow("whole") << 1635.0 << 1635;
    // 1e12 does not fit an int, and casting it directly would be undefined behaviour, so the
    // result must be held at the limits.
    QTest::newRow("beyond int saturates") << 1e12 << INT_MAX;
    QTest::newRow("below int saturates") << -1e12 << INT_MIN;
    // NaN compares false with both limits, so a range check alone does not catch it; the expected
    // answer is 0.
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 0;
}

void TestLayout::roundHalfEven()
{
    QFETCH(double, value);
    QFETCH(int, expected);
    QCOMPARE(RoundHalfEven(value), expected);
}

// An inch has 1440 twips, so the result is 1440 / dpi rounded half to even: 1440 / 96 = 15, and
// 1440 / 192 = 7.5 gives 8.
void TestLayout::twipsPerPixel_data()
{
    QTest::addColumn<double>("dpi");
    QTest::addColumn<int>("expected");
    QTest::newRow("96 dpi") << 96.0 << 15;
    QTest::newRow("120 dpi") << 120.0 << 12;
    QTest::newRow("144 dpi") << 144.0 << 10;
    QTest::newRow("72 dpi") << 72.0 << 20;
    QTest::newRow("192 dpi, 7.5 to even") << 192.0 << 8;
    QTest::newRow("110 dpi, nearest") << 110.0 << 13; // 13.09
    // 1440 / 5000 = 0.288 would round to 0, which would turn any number of pixels into no twips at
    // all.
    QTest::newRow("very dense, at least 1") << 5000.0 << 1;
    // Without a usable density the result is 15, the value for 96 dpi, instead of a division by
    // zero or a negative scale.
    QTest::newRow("no density") << 0.0 << 15;
    QTest::newRow("negative density") << -96.0 << 15;
}

void TestLayout::twipsPerPixel()
{
    QFETCH(double, dpi);
    QFETCH(int, expected);
    QCOMPARE(TwipsPerPixel(dpi), expected);
}

// Positions 1 to 4 pick a corner by using the whole difference between screen and window, or 0, on
// each axis. Any other number tried here centres with half the difference: (19200 - 9600) / 2 =
// 4800.
void TestLayout::windowPlace_data()
{
    QTest::addColumn<int>("displayPos");
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QPoint>("expected");
    const QSize screen(19200, 14400); // 1280 x 960 pixels
    const QSize window(9600, 7200);
    QTest::newRow("0 centre") << 0 << screen << window << QPoint(4800, 3600);
    QTest::newRow("1 top left") << 1 << screen << window << QPoint(0, 0);
    QTest::newRow("2 top right") << 2 << screen << window << QPoint(9600, 0);
    QTest::newRow("3 bottom left") << 3 << screen << window << QPoint(0, 7200);
    QTest::newRow("4 bottom right") << 4 << screen << window << QPoint(9600, 7200);
    QTest::newRow("5 centres") << 5 << screen << window << QPoint(4800, 3600);
    QTest::newRow("-1 centres") << -1 << screen << window << QPoint(4800, 3600);
    // Whole twips, the half towards zero.
    QTest::newRow("odd difference") << 0 << QSize(1001, 801) << QSize(900, 700) << QPoint(50, 50);
    // A window larger than the screen gets a negative place and is not clamped to 0: (12000 -
    // 12015) / 2 = -7.5 becomes -7, while a corner takes the full -15.
    QTest::newRow("window larger than screen")
        << 0 << QSize(12000, 9000) << QSize(12015, 9030) << QPoint(-7, -15);
    QTest::newRow("larger, bottom right")
        << 4 << QSize(12000, 9000) << QSize(12015, 9030) << QPoint(-15, -30);
}

void TestLayout::windowPlace()
{
    QFETCH(int, displayPos);
    QFETCH(QSize, screen);
    QFETCH(QSize, window);
    QFETCH(QPoint, expected);
    QCOMPARE(WindowPlace(displayPos, screen, window), expected);
}

// Align value 0 steps down by height plus gap, and the other values tried step right by width plus
// gap. In the row example 60 + 1500 + 75 = 1635, then 3210, with y unchanged.
void TestLayout::columnOrRow_data()
{
    QTest::addColumn<QPoint>("first");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("gap");
    QTest::addColumn<int>("alignVal");
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<QPoint>>("expected");
    const QSize size(1500, 450); // 100 x 30 pixels at 15 twips per pixel

    QTest::newRow("one button") << QPoint(60, 120) << size << 75 << 0 << 1 << QList<QPoint>{{60, 120}};
    QTest::newRow("row, the worked example")
        << QPoint(60, 120) << size << 75 << 1 << 3 << QList<QPoint>{{60, 120}, {1635, 120}, {3210, 120}};
    QTest::newRow("column") << QPoint(60, 120) << size << 75 << 0 << 3
                            << QList<QPoint>{{60, 120}, {60, 645}, {60, 1170}};
    QTest::newRow("column, no gap: they touch")
        << QPoint(0, 0) << size << 0 << 0 << 3 << QList<QPoint>{{0, 0}, {0, 450}, {0, 900}};
    QTest::newRow("row, no gap: they touch")
        << QPoint(0, 0) << size << 0 << 1 << 2 << QList<QPoint>{{0, 0}, {1500, 0}};
    QTest::newRow("any other align value is a row")
        << QPoint(0, 0) << size << 15 << -1 << 2 << QList<QPoint>{{0, 0}, {1515, 0}};
    QTest::newRow("far off the window: nothing is pulled back")
        << QPoint(90000, -3000) << size << 15 << 0 << 2 << QList<QPoint>{{90000, -3000}, {90000, -2535}};

    QList<QPoint> twenty;
    // The expected places are built from the same step, 450 high plus a gap of 150, so the last
    // button is at 150 + 19 * 600 = 11550.
    for (int i = 0; i < 20; ++i)
        twenty.append({300, 150 + i * (450 + 150)});
    QTest::newRow("twenty buttons") << QPoint(300, 150) << size << 150 << 0 << 20 << twenty;
}

void TestLayout::columnOrRow()
{
    QFETCH(QPoint, first);
    QFETCH(QSize, size);
    QFETCH(int, gap);
    QFETCH(int, alignVal);
    QFETCH(int, count);
    QFETCH(QList<QPoint>, expected);
    QCOMPARE(ColumnOrRow(first, size, gap, alignVal, count), expected);
}

void TestLayout::columnOrRowOfNoButtons()
{
    // A count of zero or below must give an empty list, not a first button.
    QVERIFY(ColumnOrRow({60, 120}, {1500, 450}, 75, 0, 0).isEmpty());
    QVERIFY(ColumnOrRow({60, 120}, {1500, 450}, 75, 0, -3).isEmpty());
}

// While either coordinate lies beyond the window, both are divided by 15. A coordinate equal to
// the window's size still counts as on it, so 1350000 goes to 90000 and then stops at 6000.
void TestLayout::readjust_data()
{
    QTest::addColumn<double>("left");
    QTest::addColumn<double>("top");
    QTest::addColumn<double>("expectedLeft");
    QTest::addColumn<double>("expectedTop");
    QTest::addColumn<bool>("moved");
    // In a window of 6000 x 4500 twips.
    QTest::newRow("the worked example: one division") << 30000.0 << 300.0 << 2000.0 << 20.0 << true;
    QTest::newRow("on the window") << 3000.0 << 300.0 << 3000.0 << 300.0 << false;
    QTest::newRow("exactly on the edges") << 6000.0 << 4500.0 << 6000.0 << 4500.0 << false;
    QTest::newRow("only the top is off: both divide") << 150.0 << 9000.0 << 10.0 << 600.0 << true;
    QTest::newRow("two divisions") << 1350000.0 << 0.0 << 6000.0 << 0.0 << true;
    QTest::newRow("the divisor is 15, whatever the screen") << 6015.0 << 30.0 << 401.0 << 2.0 << true;
}

void TestLayout::readjust()
{
    QFETCH(double, left);
    QFETCH(double, top);
    QFETCH(double, expectedLeft);
    QFETCH(double, expectedTop);
    QFETCH(bool, moved);
    const Readjusted result = ReadjustOffFormButtons(left, top, QSize(6000, 4500));
    // QCOMPARE on doubles allows a tiny relative difference, so rounding in the repeated division
    // does not fail a row.
    QCOMPARE(result.left, expectedLeft);
    QCOMPARE(result.top, expectedTop);
    QCOMPARE(result.moved, moved);
}

// No window yet has an invalid size (-1 x -1): no division can bring a button onto it.
void TestLayout::readjustEndsForAWindowOfNoSize()
{
    // Even 0 lies beyond a width of -1, so a loop that tested only the position would not end. The
    // division has to stop once the value has shrunk to practically nothing.
    const Readjusted result = ReadjustOffFormButtons(30000, 300, QSize());
    QVERIFY(result.moved);
    QVERIFY(result.left < 1e-300);
    // Dividing 0 changes nothing, so a button already at 0, 0 is reported as not moved.
    QVERIFY(!ReadjustOffFormButtons(0, 0, QSize()).moved);
}

// Supplies main() without creating an application object. The moc include below is needed because
// a class with Q_OBJECT is defined in a source file.
QTEST_APPLESS_MAIN(TestLayout)
#include "test_layout.moc"
