// The menu window's drawing: the minimise/exit control pixel by pixel, the text area over the
// background.
#include "view/menubuttonwidget.h"
#include "view/menuview.h"
#include "view/minexitwidget.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

using namespace lumora;

namespace {

enum class Look { Raised, MinimisePressed, ExitPressed };

// Raised leaves the switch by break and shares the return below. There is no default, so that a
// compiler can warn when a new Look has no case.
std::vector<ControlLine> LinesFor(Look look)
{
    switch (look) {
    case Look::MinimisePressed:
        return MinimisePressedLines();
    case Look::ExitPressed:
        return ExitPressedLines();
    case Look::Raised:
        break;
    }
    return MinExitLines();
}

} // namespace

// Lets QtTest keep a Look in a data column, as addColumn and QFETCH need a type known to the
// meta-type system.
Q_DECLARE_METATYPE(Look)
Q_DECLARE_METATYPE(ControlColour)

class MenuViewTest : public QObject {
    Q_OBJECT

  private slots:
    // Pixels count from the control's top left corner; the left button takes columns 0 to 15, the
    // right one 16 to 31. A pressed button swaps its dark and light outer edges and moves its
    // symbol one pixel right and down: the bar's pixel (9, 11) goes to (10, 12), the cross's
    // corner (20, 3) to (21, 4).
    void drawsTheControlLineForLine_data()
    {
        QTest::addColumn<Look>("look");
        QTest::addColumn<QPoint>("pixel");
        QTest::addColumn<int>("colour"); // a ControlColour, or -1 for the button face
        using C = ControlColour;
        const auto row = [](const char *name, Look look, QPoint p, int colour) {
            QTest::newRow(name) << look << p << colour;
        };
        row("outer top-left corner", Look::Raised, {0, 0}, int(C::Highlight));
        // Both edges cross this corner pixel, and the line drawn later covers the earlier one, so
        // this row pins the drawing order.
        row("outer right edge wins over the top edge", Look::Raised, {15, 0}, int(C::DarkShadow));
        row("inner top edge", Look::Raised, {7, 1}, int(C::Light));
        row("inner right edge", Look::Raised, {14, 6}, int(C::Shadow));
        row("inner bottom edge", Look::Raised, {2, 12}, int(C::Shadow));
        row("outer bottom edge", Look::Raised, {3, 13}, int(C::DarkShadow));
        row("bar, first row", Look::Raised, {5, 10}, int(C::DarkShadow));
        row("bar, two pixels wide", Look::Raised, {9, 11}, int(C::DarkShadow));
        row("face inside the left button", Look::Raised, {7, 5}, -1);
        row("cross, falling stroke", Look::Raised, {23, 6}, int(C::DarkShadow));
        row("cross, second column", Look::Raised, {24, 6}, int(C::DarkShadow));
        row("cross, rising stroke", Look::Raised, {26, 4}, int(C::DarkShadow));
        row("face beside the cross", Look::Raised, {20, 6}, -1);
        row("right outer left edge", Look::Raised, {16, 6}, int(C::Highlight));
        row("minimise pressed: dark top", Look::MinimisePressed, {4, 0}, int(C::DarkShadow));
        row("minimise pressed: highlight bottom", Look::MinimisePressed, {4, 13}, int(C::Highlight));
        row("minimise pressed: bar moved", Look::MinimisePressed, {10, 12}, int(C::DarkShadow));
        row("minimise pressed: old bar place", Look::MinimisePressed, {5, 10}, -1);
        row("minimise pressed: exit stays raised", Look::MinimisePressed, {20, 0}, int(C::Highlight));
        row("exit pressed: dark top", Look::ExitPressed, {20, 0}, int(C::DarkShadow));
        row("exit pressed: cross moved", Look::ExitPressed, {21, 4}, int(C::DarkShadow));
        row("exit pressed: old cross corner", Look::ExitPressed, {20, 3}, -1);
    }
    void drawsTheControlLineForLine()
    {
        QFETCH(Look, look);
        QFETCH(QPoint, pixel);
        QFETCH(int, colour);
        MinExitWidget control;
        control.setLines(LinesFor(look));
        // grab() paints the widget without showing it. The coordinates hold at a device pixel
        // ratio of 1, since the grabbed image grows with that ratio.
        const QImage image = control.grab().toImage();
        const QColor expected =
            colour < 0 ? control.palette().color(QPalette::Button) : control.colourOf(ControlColour(colour));
        QCOMPARE(image.pixelColor(pixel).rgb(), expected.rgb());
    }

    void theControlStandsOverTheBackgroundAtItsPlace()
    {
        MenuView view;
        QImage background(200, 100, QImage::Format_RGB32);
        background.fill(Qt::darkGreen);
        view.setBackground(background);
        view.moveMinExitPixels(QPoint(150, 20));
        const QImage image = view.grab().toImage();
        QCOMPARE(image.pixelColor(150, 20).rgb(), view.minExit()->colourOf(ControlColour::Highlight).rgb());
        // One column left of the control the background must still show; (160, 25) below is pixel
        // (10, 5) of the control, inside the left button's face.
        QCOMPARE(image.pixelColor(149, 20).rgb(), QColor(Qt::darkGreen).rgb());
        QCOMPARE(image.pixelColor(160, 25).rgb(), view.palette().color(QPalette::Button).rgb());
    }

    void theTextAreaIsTransparentWrappedAndCut()
    {
        MenuView view;
        view.setTwipp(15);
        QImage background(300, 200, QImage::Format_RGB32);
        background.fill(Qt::darkBlue);
        view.setBackground(background);
        // In pixels this is 100 x 40 at (20, 10), the rectangle that the loop below checks
        // against.
        view.setTextAreaRectTwips(QRect(20 * 15, 10 * 15, 100 * 15, 40 * 15));
        view.setTextAreaColour(Qt::yellow);
        view.setTextAreaText(
            QStringLiteral("Several words that cannot fit on one line of a narrow area & more"));
        const QImage image = view.grab().toImage();
        int yellow = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                // Antialiased edges blend yellow into dark blue, so a test for exact yellow would
                // miss them. A pixel covered 60 percent has red and green at 153 and blue at 51
                // and counts; one covered 40 percent has red at 102 and does not.
                if (c.red() > 128 && c.green() > 128 && c.blue() < 100) {
                    ++yellow;
                    QVERIFY2(QRect(20, 10, 100, 40).contains(x, y), "text outside its area");
                }
            }
        }
        QVERIFY(yellow > 50);
        QCOMPARE(image.pixelColor(21, 49).rgb(), QColor(Qt::darkBlue).rgb()); // no fill behind the text

        view.setTextAreaRectTwips(QRect(0, 0, -15, 15)); // cannot be applied: stays where it was
        QCOMPARE(view.textArea()->geometry(), QRect(20, 10, 100, 40));
    }

    void theControlsOverhangLiesOnTheWindow()
    {
        MenuView view;
        QImage background(200, 100, QImage::Format_RGB32);
        background.fill(Qt::darkGreen);
        view.setBackground(background);
        view.moveMinExitPixels(QPoint(150, 20));
        QCOMPARE(view.minExit()->size(), QSize(32, 14)); // the mouse target
        const QImage image = view.grab().toImage();
        const QRgb dark = view.minExit()->colourOf(ControlColour::DarkShadow).rgb();
        QCOMPARE(image.pixelColor(150 + 15, 20 + 14).rgb(), dark);
        QCOMPARE(image.pixelColor(150 + 31, 20 + 14).rgb(), dark);
        QCOMPARE(image.pixelColor(150 + 20, 20 + 14).rgb(), QColor(Qt::darkGreen).rgb());
        // A paint of the row below the control alone draws it too.
        const QImage row = view.grab(QRect(150, 20 + 14, 32, 1)).toImage();
        QCOMPARE(row.pixelColor(15, 0).rgb(), dark);
        QCOMPARE(row.pixelColor(31, 0).rgb(), dark);
    }

    // The focus mark is a dotted rectangle inside the button, in black and white dots: seen over
    // a light face and a dark one alike. Nothing else of the button changes with the focus.
    void aFocusedButtonShowsADottedMark_data()
    {
        QTest::addColumn<QColor>("face");
        QTest::newRow("light face") << QColor(Qt::white);
        QTest::newRow("dark face") << QColor(Qt::black);
        // On grey neither count can be made up by the face itself, so both kinds of dots must
        // really be drawn.
        QTest::newRow("grey face") << QColor(128, 128, 128);
    }
    void aFocusedButtonShowsADottedMark()
    {
        QFETCH(QColor, face);
        MenuView view;
        QImage background(200, 100, QImage::Format_RGB32);
        background.fill(Qt::darkGreen);
        view.setBackground(background);
        // The cast gives access to focusMarkRect(). It is unchecked and relies on MenuView making
        // its buttons as MenuButtonWidget objects.
        auto *button = static_cast<MenuButtonWidget *>(view.button(0));
        QPalette palette = button->palette();
        palette.setColor(QPalette::Button, face);
        button->setPalette(palette);
        button->setGeometry(10, 10, 120, 30);
        button->setText(QStringLiteral("Go"));
        button->show();
        view.show();
        view.activateWindow();
        // hasFocus() is true only in the active window, so the window has to be active before the
        // focus is set.
        QVERIFY(QTest::qWaitForWindowActive(&view));
        // Taken before the focus is set, as the reference for the pixels off the mark.
        const QImage unfocused = button->grab().toImage();
        button->setFocus(Qt::TabFocusReason);
        QVERIFY(button->hasFocus());
        const QImage focused = button->grab().toImage();
        const QRect mark = button->focusMarkRect();
        int black = 0;
        int white = 0;
        for (int y = 0; y < focused.height(); ++y) {
            for (int x = 0; x < focused.width(); ++x) {
                const bool onMark =
                    (x == mark.left() || x == mark.right()) && y >= mark.top() && y <= mark.bottom() ||
                    (y == mark.top() || y == mark.bottom()) && x >= mark.left() && x <= mark.right();
                const QRgb pixel = focused.pixel(x, y);
                if (!onMark) {
                    QVERIFY2(pixel == unfocused.pixel(x, y),
                             qPrintable(QStringLiteral("%1, %2").arg(x).arg(y)));
                    continue;
                }
                black += pixel == qRgb(0, 0, 0);
                white += pixel == qRgb(255, 255, 255);
            }
        }
        // Evenly alternating dots would give each colour about half of the outline; more than an
        // eighth is asked. A mark of 112 x 22 would have 268 / 8 = 33, so at least 34 of each.
        const int perimeter = 2 * (mark.width() + mark.height());
        QVERIFY2(black > perimeter / 8 && white > perimeter / 8,
                 qPrintable(QStringLiteral("%1 %2").arg(black).arg(white)));
    }

    // A button far larger than the window is drawn as far as the window shows it: its edges lie
    // outside, its caption in the middle of the whole button.
    void aHugeButtonPaintsWhatTheWindowShows()
    {
        MenuView view;
        QImage background(200, 100, QImage::Format_RGB32);
        background.fill(Qt::darkGreen);
        view.setBackground(background);
        QPushButton *button = view.button(0);
        // The button's middle falls on the window's corner (0, 0), so the caption is there and the
        // points sampled below keep clear of it.
        button->setGeometry(-20000, -20000, 40000, 40000);
        button->setText(QStringLiteral("Huge"));
        button->show();
        // Painting all 40000 x 40000 pixels at 4 bytes each would take 6.4 GB; the time limit
        // shows that the drawing is kept to the window.
        QElapsedTimer clock;
        clock.start();
        const QImage image = view.grab().toImage();
        QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
        const QColor face = image.pixelColor(100, 50);
        QVERIFY(face != QColor(Qt::darkGreen));
        // No edge of the button within the window: the face runs to every side of it.
        QCOMPARE(image.pixelColor(0, 50), face);
        QCOMPARE(image.pixelColor(199, 50), face);
        // Towards the top and bottom a style may shade the face a little, hence a tolerance in
        // place of an exact match.
        for (const QPoint &p : {QPoint(100, 0), QPoint(100, 99)})
            QVERIFY(std::abs(image.pixelColor(p).lightness() - face.lightness()) < 40);
    }

    // Enter held down clicks once, whether or not Qt marks the keyboard's repeats as such: a
    // repeat comes as a release and a press of the same moment. Events: P/R (press, release),
    // the moment in ms, "a" for a press marked as a repeat.
    void enterHeldDownClicksOnce_data()
    {
        QTest::addColumn<QString>("events");
        QTest::addColumn<int>("clicks");
        QTest::newRow("a press and a release") << "P10 R90" << 1;
        QTest::newRow("held, repeats marked") << "P10 P600a P640a R700" << 1;
        QTest::newRow("held, repeats unmarked") << "P10 R600 P600 R640 P640 R700" << 1;
        QTest::newRow("pressed twice") << "P10 R90 P200 R290" << 2;
    }
    void enterHeldDownClicksOnce()
    {
        QFETCH(QString, events);
        QFETCH(int, clicks);
        MenuView view;
        QPushButton *button = view.button(0);
        button->show();
        QSignalSpy clicked(&view, &MenuView::buttonClicked);
        for (const QString &event : events.split(QLatin1Char(' '))) {
            const bool press = event.startsWith(QLatin1Char('P'));
            const bool repeat = event.endsWith(QLatin1Char('a'));
            QKeyEvent key(press ? QEvent::KeyPress : QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier,
                          QString(), repeat);
            key.setTimestamp(event.mid(1).remove(QLatin1Char('a')).toULongLong());
            QCoreApplication::sendEvent(button, &key);
        }
        QCOMPARE(clicked.count(), clicks);
    }
};

QTEST_MAIN(MenuViewTest)
#include "test_menuview.moc"
