#include "wizard/model/highlightsweep.h"

#include <QTest>

using namespace lumora::wizard;

namespace {

const QRgb Face = qRgb(240, 240, 240);

// A note panel of 40 x 6 pixels with the label at its top-left corner and a black pixel of text.
QImage Panel()
{
    QImage panel(40, 6, QImage::Format_RGB32);
    panel.fill(Face);
    panel.setPixel(5, 2, qRgb(0, 0, 0));
    return panel;
}

} // namespace

class TestHighlightSweep : public QObject {
    Q_OBJECT

  private slots:
    void coloursRunFromYellowToGrey();
    void aSweepPaintsColumnsWithARedEdgeAhead();
    void aClearedPanelRestartsFromTheLeft();
};

void TestHighlightSweep::coloursRunFromYellowToGrey()
{
    const HighlightSweep sweep(QRect(0, 0, 30, 4));
    QCOMPARE(sweep.colour(0), QColor(255, 255, 0));
    QCOMPARE(sweep.colour(15), QColor(234, 234, 106)); // 255 - 21.5 and 106: the half goes to even
    QCOMPARE(sweep.colour(30), QColor(212, 212, 212));
    QCOMPARE(sweep.columnCount(), 31);
}

void TestHighlightSweep::aSweepPaintsColumnsWithARedEdgeAhead()
{
    QImage panel = Panel();
    HighlightSweep sweep(QRect(0, 0, 30, 4));
    sweep.step(panel);
    QCOMPARE(panel.pixel(0, 0), qRgb(255, 255, 0));
    QCOMPARE(panel.pixel(1, 4), qRgb(255, 0, 0));
    QCOMPARE(panel.pixel(2, 0), Face);
    QCOMPARE(panel.pixel(0, 5), Face); // below the label
    while (!sweep.done()) {
        sweep.step(panel);
    }
    QCOMPARE(panel.pixel(5, 2), qRgb(0, 0, 0)); // the text stays black
    QCOMPARE(panel.pixel(5, 1), sweep.colour(5).rgb());
    QCOMPARE(panel.pixel(30, 0), qRgb(212, 212, 212));
    QCOMPARE(panel.pixel(31, 0), qRgb(255, 0, 0)); // the last red edge stands
    QCOMPARE(panel.pixel(32, 0), Face);
}

void TestHighlightSweep::aClearedPanelRestartsFromTheLeft()
{
    QImage panel = Panel();
    HighlightSweep sweep(QRect(0, 0, 30, 4));
    for (int i = 0; i < 10; ++i) {
        sweep.step(panel);
    }
    QCOMPARE(sweep.column(), 10);
    panel = Panel(); // repainted mid-sweep
    sweep.step(panel);
    QCOMPARE(sweep.column(), 0);
    sweep.step(panel);
    QCOMPARE(sweep.column(), 1);
    QCOMPARE(panel.pixel(0, 0), qRgb(255, 255, 0));
}

QTEST_GUILESS_MAIN(TestHighlightSweep)
#include "test_highlightsweep.moc"
