// The preview beside the settings window: the placement rule as a table, and the editor that
// follows it at 1024 x 768 and 800 x 600, offscreen.
#include "support_editorfixture.h"

#include "editor/document/editordocument.h"
#include "editor/previewplacement.h"
#include "editor/previewwindow.h"
#include "editor/settingswindow.h"

#include <QtTest>

using namespace lumora;
using namespace lumora::test;

// Tests the rule twice: as plain arithmetic on rectangles, and through a running editor, where the
// real window frame and the document come in.
class PreviewPlacementTest : public QObject {
    Q_OBJECT
  private slots:
    void placeClearOfTheSettingsWindow_data();
    void placeClearOfTheSettingsWindow();
    void editorKeepsThePreviewClear_data();
    void editorKeepsThePreviewClear();
    void previewFollowsAMovedSettingsWindow();
};

// The settings window as the window manager frames it: 211 pixels wide at the left edge.
void PreviewPlacementTest::placeClearOfTheSettingsWindow_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QRect>("settings");
    QTest::addColumn<QRect>("preview");
    QTest::addColumn<QPoint>("place");
    const QSize big(1024, 768), small(800, 600);
    // Given as x, y, width and height: 211 pixels from x 0 cover the columns 0 to 210, so 211 is
    // the first free one.
    const QRect left1024(0, 94, 211, 580), left800(0, 10, 211, 580);
    // In the middle it would start at x 192, under the settings window. Moved to 211 it ends at
    // 850, inside the screen; the height is kept.
    QTest::newRow("1024: a 640 menu in the middle goes right of it")
        << big << left1024 << QRect(192, 144, 640, 480) << QPoint(211, 144);
    QTest::newRow("1024: a 400 menu in the middle is clear")
        << big << left1024 << QRect(312, 234, 400, 300) << QPoint(312, 234);
    // It ends at row 89, above the settings window's first row 94, so sharing columns does no
    // harm.
    QTest::newRow("1024: a small menu top left above it stays")
        << big << left1024 << QRect(0, 0, 300, 90) << QPoint(0, 0);
    QTest::newRow("1024: a menu top left under it goes right")
        << big << left1024 << QRect(0, 0, 300, 200) << QPoint(211, 0);
    QTest::newRow("1024: a menu bottom left under it goes right")
        << big << left1024 << QRect(0, 568, 300, 200) << QPoint(211, 568);
    // With the settings window starting at 813, the menu has to end before it: 813 - 640 is 173.
    QTest::newRow("1024: settings moved to the right edge: the menu goes left of it")
        << big << QRect(813, 94, 211, 580) << QRect(192, 144, 640, 480) << QPoint(173, 144);
    QTest::newRow("800: a 500 menu in the middle goes right of it")
        << small << left800 << QRect(150, 100, 500, 400) << QPoint(211, 100);
    QTest::newRow("800: a 400 menu in the middle moves a few pixels")
        << small << left800 << QRect(200, 150, 400, 300) << QPoint(211, 150);
    // Right of the settings window 800 - 211 leaves 589 pixels, too few for 640. At 800 - 640,
    // which is 160, the menu is wholly on the screen and 51 columns still overlap.
    QTest::newRow("800: a 640 menu has no room: to the right edge, least covered")
        << small << left800 << QRect(80, 60, 640, 480) << QPoint(160, 60);
    QTest::newRow("800: a menu wider than the screen keeps its place")
        << small << left800 << QRect(-100, -50, 1000, 700) << QPoint(-100, -50);
}

void PreviewPlacementTest::placeClearOfTheSettingsWindow()
{
    QFETCH(QSize, screen);
    QFETCH(QRect, settings);
    QFETCH(QRect, preview);
    QFETCH(QPoint, place);
    QCOMPARE(PreviewPlaceClearOf(QRect(QPoint(0, 0), screen), settings, preview), place);
}

// The settings window is vertically centred at the left edge; offscreen its frame is 2 pixels
// on each side, so it reaches x 212.
void PreviewPlacementTest::editorKeepsThePreviewClear_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QSize>("bitmap");
    QTest::addColumn<QPoint>("place");
    QTest::newRow("1024 x 768, 640 x 480") << QSize(1024, 768) << QSize(640, 480) << QPoint(213, 144);
    QTest::newRow("800 x 600, 500 x 400") << QSize(800, 600) << QSize(500, 400) << QPoint(213, 100);
    // Here 800 - 213 leaves 587 pixels, again too few, so the place is 800 - 640 once more.
    QTest::newRow("800 x 600, 640 x 480: no room") << QSize(800, 600) << QSize(640, 480) << QPoint(160, 60);
}

void PreviewPlacementTest::editorKeepsThePreviewClear()
{
    QFETCH(QSize, screen);
    QFETCH(QSize, bitmap);
    QFETCH(QPoint, place);
    EditorFixture fixture;
    fixture.markUsed();
    fixture.writeBitmap(QStringLiteral("back.bmp"), bitmap, Qt::darkBlue);
    fixture.write(QStringLiteral("lumorun.ini"), MenuLines().bytes());
    auto editor = fixture.start(QString(), screen);
    QVERIFY(editor);
    const QRect settings = editor->settings()->frameGeometry();
    // right() is the last column inside the frame, so the first free one is 213, the x in the
    // table. Checked first, so that a different frame width fails here and not as a wrong place.
    QCOMPARE(settings.right(), 212);
    QCOMPARE(editor->preview()->widget()->pos(), place);
    // The menu keeps the place the player will show it at: in the middle.
    const QPoint centred((screen.width() - bitmap.width()) / 2, (screen.height() - bitmap.height()) / 2);
    const Point stored = editor->document().windowPlace();
    // The document counts 15 units to the pixel, so (192, 144) is stored as (2880, 2160). The
    // shift to 213 stays out of the menu.
    QCOMPARE(QPoint(stored.x, stored.y), centred * 15);
    // Moving the preview aside is no change by the author, so there is nothing to save.
    QVERIFY(!editor->document().dirty());
}

void PreviewPlacementTest::previewFollowsAMovedSettingsWindow()
{
    EditorFixture fixture;
    fixture.markUsed();
    fixture.writeBitmap(QStringLiteral("back.bmp"), {640, 480}, Qt::darkBlue);
    fixture.write(QStringLiteral("lumorun.ini"), MenuLines().bytes());
    auto editor = fixture.start();
    QVERIFY(editor);
    // The frame is 213 pixels wide, and 811 + 213 - 1 is 1023, the last column of the screen.
    editor->settings()->move(811, 105); // its frame's right edge at 1023
    // The menu now has to end before 811, and 811 - 640 is 171. Polled, since the move may reach
    // the preview through the event loop.
    QTRY_COMPARE(editor->preview()->widget()->pos(), QPoint(171, 144));
    editor->settings()->move(0, 105);
    QTRY_COMPARE(editor->preview()->widget()->pos(), QPoint(213, 144));
}

QTEST_MAIN(PreviewPlacementTest)
#include "test_previewplacement.moc"
