// What a new value of a settings window's scroll bar paints again: the slider's strip, and with it
// everything the new value changed, offscreen.
#include "authoring/dragvaluetip.h"
#include "editor/settingswindow.h"

#include <QPaintEvent>
#include <QScrollBar>
#include <QtTest>

using namespace lumora;

namespace {

// The union of the regions that a widget paints while it is watched.
class PaintedRegion : public QObject {
  public:
    explicit PaintedRegion(QWidget *widget) : m_widget(widget) { widget->installEventFilter(this); }
    ~PaintedRegion() override { m_widget->removeEventFilter(this); }
    QRegion region() const { return m_region; }

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_widget && event->type() == QEvent::Paint)
            m_region += static_cast<QPaintEvent *>(event)->region();
        return false;
    }

  private:
    QWidget *m_widget;
    QRegion m_region;
};

// The pixels in which two pictures of the same size differ.
QRegion Differences(const QImage &a, const QImage &b)
{
    QRegion differ;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y))
                differ += QRect(x, y, 1, 1);
        }
    }
    return differ;
}

} // namespace

class BarRepaintTest : public QObject {
    Q_OBJECT
  private slots:
    void newValueRepaintsWhatItChanged_data();
    void newValueRepaintsWhatItChanged();
    void stepWithinOnePixelPaintsNothing();
};

void BarRepaintTest::newValueRepaintsWhatItChanged_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<bool>("focused");
    QTest::addColumn<bool>("held");
    QTest::addColumn<bool>("whole"); // else the slider's strip
    // About four values to a pixel: each change moves the slider.
    QTest::newRow("a few steps up") << 150 << 155 << false << false << false;
    QTest::newRow("a few steps down") << 155 << 150 << false << false << false;
    QTest::newRow("a large step") << 150 << 170 << false << false << false;
    QTest::newRow("with the focus mark") << 300 << 305 << true << false << false;
    QTest::newRow("slider held by the pointer") << 200 << 205 << false << true << false;
    QTest::newRow("to the right end") << 480 << 500 << false << false << true;
    QTest::newRow("from the left end") << 20 << 25 << false << false << true;
}

// Everything that differs between the bar before and after the change lies in what the change
// painted; away from the ends that is the strip round the slider, not the whole bar, whose full
// repaint makes every step of a drag wait for the painter's threads.
void BarRepaintTest::newValueRepaintsWhatItChanged()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(bool, focused);
    QFETCH(bool, held);
    QFETCH(bool, whole);

    SettingsWindow window(15);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QScrollBar *bar = window.bar(SettingsBar::Width);
    bar->setValue(from);
    if (focused) {
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        bar->setFocus(Qt::TabFocusReason);
        QVERIFY(bar->hasFocus());
    }
    if (held)
        QTest::mousePress(bar, Qt::LeftButton, {}, SliderPlace(bar).center());
    QCoreApplication::processEvents();
    const QImage before = bar->grab().toImage();

    QRegion painted;
    {
        const PaintedRegion watch(bar);
        bar->setValue(to);
        QTRY_VERIFY(!watch.region().isEmpty());
        painted = watch.region();
    }
    const QImage after = bar->grab().toImage();
    if (held)
        QTest::mouseRelease(bar, Qt::LeftButton, {}, SliderPlace(bar).center());

    QVERIFY(Differences(before, after).subtracted(painted).isEmpty());
    QVERIFY(!Differences(before, after).isEmpty());
    if (whole) {
        QCOMPARE(painted, QRegion(bar->rect()));
    } else {
        QVERIFY2(
            painted.boundingRect().width() <= 3 * SliderPlace(bar).width(),
            qPrintable(
                QStringLiteral("painted %1 px of %2").arg(painted.boundingRect().width()).arg(bar->width())));
    }
}

// Several values share a pixel of the slider's travel: a step between two of them (a key press)
// changes nothing the bar shows, so nothing of it is painted again.
void BarRepaintTest::stepWithinOnePixelPaintsNothing()
{
    SettingsWindow window(15);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QScrollBar *bar = window.bar(SettingsBar::Width);
    bar->setValue(150);
    QCoreApplication::processEvents();
    const QRect slider = SliderPlace(bar);
    int to = 151;
    bar->setValue(to);
    if (SliderPlace(bar) != slider)
        to = 149;
    bar->setValue(150);
    QCoreApplication::processEvents();
    const QImage before = bar->grab().toImage();

    const PaintedRegion watch(bar);
    bar->setValue(to);
    QCOMPARE(SliderPlace(bar), slider);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QVERIFY2(watch.region().isEmpty(), "the bar was painted again");
    QCOMPARE(bar->grab().toImage(), before);
}

QTEST_MAIN(BarRepaintTest)
#include "test_barrepaint.moc"
