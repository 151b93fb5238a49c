/*
 * Runs the layout on documents held in memory and checks what it leaves behind: button targets,
 * window size and place, shown buttons, the dirty flag and the number of signals. Input comes from
 * setters or from a MemoryFolder that stands in for the disk, and LayOut answers with a LayoutRun
 * telling which steps it took. Sizes and places are in twips, 15 to the pixel in these tests,
 * while pictures, gaps and menu lines count pixels. The last test joins the parts in start-up
 * order: loading flag, ReadEditorMenu, then FinishStartup, which lays out, pulls a stray button
 * back and clears both flags.
 */
#include "editor/document/editordocument.h"
#include "editor/document/editorlayout.h"
#include "editor/document/editorstartup.h"
#include "editor/document/readeditormenu.h"
#include "memoryfolder.h"

#include <QtTest>

using namespace lumora;
using namespace lumora::test;

// QFETCH and addColumn carry these types through QVariant, which needs the declarations, and the
// macro has to stand outside any namespace.
Q_DECLARE_METATYPE(std::u16string)
Q_DECLARE_METATYPE(lumora::Point)

class TestEditorLayout : public QObject {
    Q_OBJECT

  private slots:
    void columnOrRowFromTheFirstButton_data();
    void columnOrRowFromTheFirstButton();
    void pictureSteps_data();
    void pictureSteps();
    void aBitmapThatDoesNotDecodeKeepsTheWindow();
    void aGoneBitmapHidesTheButtonsUntilTheNextRun();
    void theWindowTakesItsPlaceOnTheScreen();
    void nothingRunsWhileAMenuIsRead();
    void aLayoutIsOneChange();
    void bitmapNameChanged();
    void readjustPullsTheFirstButtonBack();
    void menuNameFromCommandLine_data();
    void menuNameFromCommandLine();
    void startUpEndsClean();
};

void TestEditorLayout::columnOrRowFromTheFirstButton_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("align");
    QTest::addColumn<int>("gap");
    QTest::addColumn<Point>("second");
    QTest::addColumn<Point>("last");
    // First button at (60, 120) twips, 100 x 25 pixels, Twipp 15.
    QTest::newRow("one button") << 1 << 0 << 5 << Point{} << Point{60, 120};
    // The step along a row is the width plus the gap: (100 + 5) * 15 = 1575, and 60 + 1575 = 1635.
    QTest::newRow("row of two") << 2 << 1 << 5 << Point{1635, 120} << Point{1635, 120};
    // The step down a column is the height plus the gap: 25 * 15 = 375 without a gap, so 120
    // becomes 495 and then 870.
    QTest::newRow("column, no gap") << 3 << 0 << 0 << Point{60, 495} << Point{60, 870};
    // With a gap of 5 the step is (25 + 5) * 15 = 450, and the twentieth button lies 19 steps
    // below the first.
    QTest::newRow("twenty in a column") << 20 << 0 << 5 << Point{60, 570} << Point{60, 120 + 19 * 450};
    QTest::newRow("any other orientation is a row") << 2 << 7 << 5 << Point{1635, 120} << Point{1635, 120};
}

void TestEditorLayout::columnOrRowFromTheFirstButton()
{
    QFETCH(int, count);
    QFETCH(int, align);
    QFETCH(int, gap);
    QFETCH(Point, second);
    QFETCH(Point, last);
    EditorDocument doc(15);
    doc.setButtonCount(20);
    LayOut(doc); // every target once, so hidden ones keep a value of their own
    doc.setButtonCount(count);
    doc.setAlignFromMenu(align);
    doc.setGap(gap);
    doc.setButtonPlace(0, {60, 120});
    // Read before the run under test, so it holds what the twenty-button run gave the last button.
    const Point hiddenTarget = doc.target(19);
    // The preparing run has marked the menu; without this the dirty check below would prove
    // nothing about the second run.
    doc.clearDirty();

    const LayoutRun run = LayOut(doc);
    QVERIFY(run.ran);
    QVERIFY(doc.dirty());
    QCOMPARE(doc.shownButtons(), count);
    QCOMPARE(doc.buttonSize(), (Size{1500, 375}));
    QCOMPARE(doc.target(0), (Point{60, 120}));
    // With one button there is no second one, and the empty Point in that row goes unused.
    if (count > 1)
        QCOMPARE(doc.target(1), second);
    QCOMPARE(doc.target(count - 1), last);
    // The place equals the target as soon as the run returns; the document itself does not wait
    // for an animation.
    QCOMPARE(doc.buttonPlace(count - 1), last);
    if (count < 20)
        QCOMPARE(doc.target(19), hiddenTarget); // hidden buttons keep their last targets
}

void TestEditorLayout::pictureSteps_data()
{
    QTest::addColumn<bool>("present");
    QTest::addColumn<bool>("noImage");
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<bool>("hidden");
    QTest::addColumn<bool>("noImageAfter");
    // The four rows cross a present or absent file with a picture shown or not. A load needs the
    // file and noImage set; hiding needs a missing file and noImage clear.
    QTest::newRow("present, to load") << true << true << true << false << false;
    QTest::newRow("present, shown") << true << false << false << false << false;
    QTest::newRow("gone while shown") << false << false << false << true << true;
    QTest::newRow("absent, none shown") << false << true << false << false << true;
}

void TestEditorLayout::pictureSteps()
{
    QFETCH(bool, present);
    QFETCH(bool, noImage);
    QFETCH(bool, loaded);
    QFETCH(bool, hidden);
    QFETCH(bool, noImageAfter);
    MemoryFolder folder;
    if (present)
        folder.putPicture(u"logo.bmp", {320, 200});
    EditorDocument doc(15);
    doc.setFolder(&folder);
    // Set explicitly, since this flag decides whether the run looks for a picture to load or takes
    // one as shown already.
    doc.setNoImage(noImage);
    doc.setButtonCount(3);
    const Size before = doc.windowSize();

    const LayoutRun run = LayOut(doc);
    QCOMPARE(run.pictureLoaded, loaded);
    QCOMPARE(run.buttonsHidden, hidden);
    QCOMPARE(doc.noImage(), noImageAfter);
    // A loaded picture sets the window to its own size: 320 * 15 = 4800 by 200 * 15 = 3000. In the
    // other cases the size stays as it was before the run.
    QCOMPARE(doc.windowSize(), (loaded ? Size{4800, 3000} : before));
    QCOMPARE(doc.shownButtons(), hidden ? 0 : 3);
    QCOMPARE(doc.dirty(), !hidden); // the hiding run ends before the menu is marked
}

void TestEditorLayout::aBitmapThatDoesNotDecodeKeepsTheWindow()
{
    MemoryFolder folder;
    // The name exists but its bytes are no picture, which is a different case from a missing file:
    // the buttons stay shown and noImage ends false, although nothing was loaded.
    folder.put(u"logo.bmp", "not a picture");
    EditorDocument doc(15);
    doc.setFolder(&folder);
    const Size before = doc.windowSize();
    const LayoutRun run = LayOut(doc);
    QVERIFY(!run.pictureLoaded);
    QCOMPARE(doc.windowSize(), before);
    QVERIFY(!doc.noImage());
    QCOMPARE(doc.shownButtons(), 1);
}

void TestEditorLayout::aGoneBitmapHidesTheButtonsUntilTheNextRun()
{
    MemoryFolder folder;
    folder.putPicture(u"logo.bmp", {320, 200});
    EditorDocument doc(15);
    doc.setFolder(&folder);
    doc.setButtonCount(2);
    // Loads the picture, so the next run meets the case of a file gone while its picture is shown.
    LayOut(doc);
    doc.setBitmap(u"gone.bmp"); // a name that names no file changes only the text
    QVERIFY(LayOut(doc).buttonsHidden);
    QCOMPARE(doc.shownButtons(), 0);
    // The hiding run left noImage set, so this run finds no picture to miss and shows the buttons
    // again.
    const LayoutRun after = LayOut(doc);
    QVERIFY(!after.buttonsHidden);
    QCOMPARE(doc.shownButtons(), 2);
    QCOMPARE(doc.windowSize(), (Size{4800, 3000})); // over the old picture
}

void TestEditorLayout::theWindowTakesItsPlaceOnTheScreen()
{
    MemoryFolder folder;
    folder.putPicture(u"logo.bmp", {320, 200});
    EditorDocument doc(15);
    doc.setFolder(&folder);
    doc.setScreen({1024 * 15, 768 * 15});
    // Option 0 centres the window: (15360 - 4800) / 2 = 5280 and (11520 - 3000) / 2 = 4260.
    // Options 1 to 4 are the corners top left, top right, bottom left and bottom right.
    const std::pair<int, Point> places[] = {{0, {(15360 - 4800) / 2, (11520 - 3000) / 2}},
                                            {1, {0, 0}},
                                            {2, {15360 - 4800, 0}},
                                            {3, {0, 11520 - 3000}},
                                            {4, {15360 - 4800, 11520 - 3000}}};
    // The picture is loaded in the first pass and merely kept in the later ones, so the place must
    // be worked out even by a run that loads nothing.
    for (const auto &[option, place] : places) {
        doc.setDisplayPos(option);
        LayOut(doc);
        QCOMPARE(doc.windowPlace(), place);
    }
}

void TestEditorLayout::nothingRunsWhileAMenuIsRead()
{
    EditorDocument doc(15);
    doc.setLoadingMenu(true);
    doc.setButtonCount(5);
    const LayoutRun run = LayOut(doc);
    QVERIFY(!run.ran);
    QVERIFY(!doc.dirty());
    // The count of five is held, but the buttons are shown by a layout run, and this one did
    // nothing.
    QCOMPARE(doc.shownButtons(), 1);
}

void TestEditorLayout::aLayoutIsOneChange()
{
    EditorDocument doc(15);
    doc.setButtonCount(20);
    QSignalSpy spy(&doc, &EditorDocument::changed);
    LayOut(doc);
    QCOMPARE(spy.count(), 1);
    {
        // Batches nest: the signals of both runs wait for the outer one to end and arrive as a
        // single signal.
        const EditorDocument::ChangeBatch outer(doc);
        LayOut(doc);
        LayOut(doc);
        QCOMPARE(spy.count(), 1);
    }
    QCOMPARE(spy.count(), 2);
    // With the batch gone, a setter signals at once again.
    doc.setGap(7);
    QCOMPARE(spy.count(), 3);
}

void TestEditorLayout::bitmapNameChanged()
{
    MemoryFolder folder;
    folder.putPicture(u"logo.bmp", {320, 200});
    folder.putPicture(u"wide.bmp", {640, 100});
    EditorDocument doc(15);
    doc.setFolder(&folder);
    LayOut(doc);
    doc.clearDirty();

    // A half-typed name that fits no file is stored as text and nothing more: no run, no dirty
    // mark, the old window size.
    QVERIFY(!BitmapNameChanged(doc, u"wid").ran);
    QCOMPARE(doc.bitmap(), u"wid");
    QVERIFY(!doc.dirty());
    QCOMPARE(doc.windowSize(), (Size{4800, 3000}));

    // Once the name fits a file, the layout runs and loads it: 640 * 15 = 9600 by 100 * 15 = 1500.
    const LayoutRun run = BitmapNameChanged(doc, u"wide.bmp");
    QVERIFY(run.pictureLoaded);
    QCOMPARE(doc.windowSize(), (Size{9600, 1500}));
    // One load for each of the two pictures; the half-typed name in between cost none.
    QCOMPARE(folder.loads, 2);
}

void TestEditorLayout::readjustPullsTheFirstButtonBack()
{
    EditorDocument doc(15);
    doc.setWindowSize({6000, 4500});
    doc.setButtonPlace(0, {30000, 300});
    QVERIFY(ReadjustOffFormButtons(doc));
    // Both coordinates are divided by Twipp, even the one that was within the window: 30000 / 15 =
    // 2000 and 300 / 15 = 20.
    QCOMPARE(doc.buttonPlace(0), (Point{2000, 20}));
    QVERIFY(!doc.dirty());
    // The first call brought the button onto the window, so a second finds nothing to do.
    QVERIFY(!ReadjustOffFormButtons(doc));
    // On the edge counts as on the window.
    doc.setButtonPlace(0, {6000, 4500});
    QVERIFY(!ReadjustOffFormButtons(doc));
}

void TestEditorLayout::menuNameFromCommandLine_data()
{
    QTest::addColumn<std::u16string>("line");
    QTest::addColumn<std::u16string>("name");
    QTest::newRow("empty") << std::u16string() << std::u16string(u"lumorun.ini");
    QTest::newRow("a DOS path") << std::u16string(u"D:\\menus\\lumo_02.ini")
                                << std::u16string(u"lumo_02.ini");
    QTest::newRow("a drive only") << std::u16string(u"D:lumo_02.ini") << std::u16string(u"lumo_02.ini");
    QTest::newRow("a name") << std::u16string(u"lumo_02.ini") << std::u16string(u"lumo_02.ini");
    QTest::newRow("a POSIX path") << std::u16string(u"/media/cd/menu/lumo_03.ini")
                                  << std::u16string(u"lumo_03.ini");
    QTest::newRow("the last separator counts") << std::u16string(u"a/b\\c:d.ini") << std::u16string(u"d.ini");
    // A line that ends in a separator gives an empty name, not the default that an empty line
    // gets.
    QTest::newRow("ending in a separator") << std::u16string(u"D:\\menus\\") << std::u16string();
}

void TestEditorLayout::menuNameFromCommandLine()
{
    QFETCH(std::u16string, line);
    QFETCH(std::u16string, name);
    QCOMPARE(EditorMenuName(line), name);
}

void TestEditorLayout::startUpEndsClean()
{
    MemoryFolder folder;
    folder.putPicture(u"back.bmp", {400, 300});
    QStringList lines = SettingLines();
    lines[7] = "2000"; // the first button far below a 300-pixel window
    lines[8] = "20";
    // Two records, so the menu has a second button whose place shows when the layout ran.
    folder.put(u"lumorun.ini", MenuBytes(lines + Record("One") + Record("Two")));
    EditorDocument doc(15);
    doc.setFolder(&folder);
    doc.setScreen({1024 * 15, 768 * 15});
    // Must precede the read, so that filling the document does not count as the author's changes;
    // FinishStartup takes the flag away again.
    doc.setLoadingMenu(true);
    QVERIFY(ReadEditorMenu(doc).found);
    const std::vector<std::u16string> messages = FinishStartup(doc);

    QCOMPARE(messages, std::vector<std::u16string>{ReadjustedMessage});
    QVERIFY(!doc.loadingMenu());
    QVERIFY(!doc.dirty()); // the read chose an animation and the layout ran: both cleared
    QCOMPARE(doc.windowSize(), (Size{6000, 4500}));
    // The layout came before the pull back, so button 1 was placed from (300, 30000): its left is
    // 300 + 1800 + 150 = 2250 and its top stays at 30000.
    QCOMPARE(doc.buttonPlace(0), (Point{20, 2000})); // 300 / 15 and 30000 / 15
    // The second button follows only at the next layout.
    QCOMPARE(doc.buttonPlace(1), (Point{300 + 1800 + 150, 30000})); // in a row
}

// Starts a QCoreApplication without a display, so nothing added here may need a window or a
// QPixmap.
QTEST_GUILESS_MAIN(TestEditorLayout)
#include "test_editorlayout.moc"
