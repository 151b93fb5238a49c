#include "wizard/notepanel.h"

#include <QElapsedTimer>
#include <QTest>

using namespace lumora::wizard;

namespace {

// A note panel as the welcome stage has it: 257 x 17 pixels, its label at the top-left corner.
struct Shown {
    Shown() : panel(QStringLiteral("To begin setting up your menu, click next..."), false)
    {
        panel.resize(257, 17);
        panel.show();
    }
    NotePanel panel;
};

int BlackPixels(const QImage &image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            count += (image.pixel(x, y) & 0xFFFFFF) == 0 ? 1 : 0;
        }
    }
    return count;
}

int Pixels(const QImage &image, QRgb colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            count += image.pixel(x, y) == colour ? 1 : 0;
        }
    }
    return count;
}

} // namespace

class TestNotePanel : public QObject {
    Q_OBJECT

  private slots:
    void theSweepPaintsAroundTheText();
    void aRepaintMidSweepStartsAgain();
    void theTimerSweepsInAboutItsTime();
};

void TestNotePanel::theSweepPaintsAroundTheText()
{
    Shown shown;
    NotePanel &panel = shown.panel;
    const int text = BlackPixels(panel.picture());
    QVERIFY(text > 50); // the label is drawn in black
    const QRgb face = panel.picture().pixel(250, 1);
    QCOMPARE(BlackPixels(panel.picture()) + Pixels(panel.picture(), face), 257 * 17); // unsmoothed
    for (int i = 0; i < 20; ++i) {
        panel.stepSweep();
    }
    QCOMPARE(panel.picture().pixel(0, 0), qRgb(255, 255, 0)); // the first column yellow
    QCOMPARE(panel.picture().pixel(20, 0), qRgb(255, 0, 0));  // the red edge one step ahead
    QCOMPARE(panel.picture().pixel(21, 0), face);
    while (!panel.sweep().done()) {
        panel.stepSweep();
    }
    QCOMPARE(BlackPixels(panel.picture()), text); // black text kept
    QCOMPARE(panel.picture().pixel(254, 0), qRgb(212, 212, 212));
    QCOMPARE(panel.picture().pixel(255, 16), qRgb(255, 0, 0)); // the last red edge stands
    QCOMPARE(panel.picture().pixel(256, 0), face);
}

void TestNotePanel::aRepaintMidSweepStartsAgain()
{
    Shown shown;
    NotePanel &panel = shown.panel;
    for (int i = 0; i < 100; ++i) {
        panel.stepSweep();
    }
    panel.clear();
    QVERIFY(panel.picture().pixel(0, 0) != qRgb(255, 255, 0));
    panel.stepSweep();
    QCOMPARE(panel.sweep().column(), 0);
    panel.stepSweep();
    QCOMPARE(panel.sweep().column(), 1);
    QCOMPARE(panel.picture().pixel(0, 0), qRgb(255, 255, 0));
    QCOMPARE(panel.picture().pixel(1, 5), qRgb(255, 0, 0));
    QVERIFY(panel.picture().pixel(50, 5) != qRgb(255, 0, 0)); // nothing of the first sweep is left
}

void TestNotePanel::theTimerSweepsInAboutItsTime()
{
    // Not a timing test: the sweep runs from the event loop, column by column, and ends.
    Shown shown;
    NotePanel &panel = shown.panel;
    panel.startSweep();
    QVERIFY(panel.sweeping());
    QVERIFY(!panel.sweep().done());
    QTRY_VERIFY_WITH_TIMEOUT(panel.sweep().done(), 10000);
    QVERIFY(!panel.sweeping());
    QCOMPARE(panel.picture().pixel(255, 8), qRgb(255, 0, 0));
}

QTEST_MAIN(TestNotePanel)
#include "test_notepanel.moc"
