// The appearance stages offscreen: the samples, "&Search", the colour inputs, the sample buttons.
#include "authoring/dragvaluetip.h"
#include "tests/support/scriptedinput.h"
#include "tests/support/scriptedmessages.h"
#include "wizard/appearancestages.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QToolTip>
#include <QtTest>

using namespace lumora;
using namespace lumora::wizard;

// Runs the four appearance stages on bare group boxes, with no wizard window around them. init()
// makes new panels, scripted answers and stages for each test, while m_window, m_captions and
// m_draw live as long as the class: a test that depends on their state has to set it itself.
class TestAppearanceStages : public QObject {
    Q_OBJECT

  private slots:
    void init()
    {
        for (QGroupBox *&panel : m_panels) {
            panel = new QGroupBox(&m_window);
            panel->setGeometry(56, 8, 273, 297); // 4095 x 4455 twips
        }
        m_messages = std::make_unique<test::ScriptedMessages>();
        m_input = std::make_unique<test::ScriptedInput>();
        // The captions and the random draw are passed as lambdas that read the members at the time
        // of the call, so a test can change either between two clicks and the next click sees the
        // new value.
        m_stages = std::make_unique<AppearanceStages>(
            m_panels, TwipsPlacement(15), *m_messages, *m_input, [this] { return m_captions; },
            SampleButtonMessages([this] { return m_draw; }));
    }
    // A stage's panel, built.
    QGroupBox *stage(int index) { return m_stages->panel(AppearanceStages::Stage(index)); }

    void cleanup()
    {
        // The stages go first, while the panels they were given still exist. The panels are
        // deleted by hand because their parent, m_window, stays for the next test; the stale
        // pointers left in the array are overwritten by init().
        m_stages.reset();
        qDeleteAll(m_panels);
    }

    void theStartValues()
    {
        QVERIFY(m_stages->vertical());
        QCOMPARE(m_stages->gap(), 0);
        QCOMPARE(m_stages->buttonWidth(), 57);
        QCOMPARE(m_stages->buttonHeight(), 21);
        QCOMPARE(m_stages->fontSize(), 10);
        QCOMPARE(stage(3)->findChild<QComboBox *>("Combo1")->currentText(), QStringLiteral("10"));
        QCOMPARE(stage(3)->findChild<QComboBox *>("Combo1")->count(), 69);
        QVERIFY(!m_stages->bold() && !m_stages->italic() && !m_stages->underline());
        // The outer parentheses keep the preprocessor from splitting the array at its commas and
        // seeing too many macro arguments.
        QCOMPARE(m_stages->colour(), (std::array<int, 3>{0, 0, 0}));
        QCOMPARE(m_stages->sampleText()->font().family(), QStringLiteral("Arial"));
        const QScrollBar *red = m_stages->colourSlider(0);
        QCOMPARE(std::tuple(red->minimum(), red->maximum(), red->singleStep(), red->pageStep()),
                 std::tuple(0, 255, 5, 10));
        QCOMPARE(stage(0)->findChild<QScrollBar *>("HScroll1")->geometry(), QRect(8, 128, 257, 17));
        for (int i = 0; i < 3; ++i)
            QCOMPARE(
                stage(3)->findChild<QPushButton *>(QStringLiteral("Command10_%1").arg(i))->accessibleName(),
                QStringLiteral("Set %1 Value").arg(QStringList{"Red", "Green", "Blue"}[i]));
    }

    // Pixels at 15 twips per pixel: gap 100 puts button 1 at 4215 twips, below the sample panel.
    void theGapSample()
    {
        const auto top = [this](int i) { return m_stages->sampleButton(i)->y(); };
        const auto left = [this](int i) { return m_stages->sampleButton(i)->x(); };
        // isHidden() rather than isVisible(): the window is not shown here, so isVisible() would
        // be false for each button whatever the stage decided.
        const auto shown = [this](int i) { return !m_stages->sampleButton(i)->isHidden(); };
        // With no gap each button starts where the one above ends: 160, then 21 pixels further
        // each time.
        QCOMPARE((QList<int>{top(0), top(1), top(2)}), (QList<int>{160, 181, 202}));
        m_stages->gapBar()->setValue(100);
        // 160 + 21 + 100 = 281. That is still inside the panel's height of 297, yet the button is
        // hidden, because the sample area ends higher up.
        QCOMPARE(top(1), 281);
        QCOMPARE((QList<bool>{shown(0), shown(1), shown(2)}), (QList<bool>{true, false, false}));
        stage(0)->findChild<QRadioButton *>("Option4_1")->click();
        QVERIFY(!m_stages->vertical());
        // Side by side the step is the width, 57, plus the gap: button 1 starts at 16 + 157 = 173
        // and ends at 230, inside the panel's 273, while button 2 would start at 330.
        QCOMPARE((QList<bool>{shown(0), shown(1), shown(2)}), (QList<bool>{true, true, false}));
        m_stages->gapBar()->setValue(0);
        QCOMPARE((QList<int>{left(0), left(1), left(2)}), (QList<int>{16, 73, 130}));
        QCOMPARE((QList<int>{top(0), top(1), top(2)}), (QList<int>{160, 160, 160}));
        // Hiding is not final: the buttons come back as soon as the gap leaves room for them.
        QCOMPARE((QList<bool>{shown(0), shown(1), shown(2)}), (QList<bool>{true, true, true}));
    }

    void theSizeSampleFollowsOnlyOnceMoved()
    {
        QPushButton *sample = m_stages->sampleButton(3);
        QCOMPARE(sample->size(), QSize(57, 21));
        // Each bar changes its own dimension and leaves the other as it was, so the height is
        // still 21 after the width has moved.
        stage(1)->findChild<QScrollBar *>("HScroll2")->setValue(120);
        QCOMPARE(sample->size(), QSize(120, 21));
        stage(1)->findChild<QScrollBar *>("VScroll1")->setValue(40);
        QCOMPARE(sample->size(), QSize(120, 40));
    }

    void searchTakesTheFirstOfTheLongest()
    {
        // Both captions have five characters once the ampersand is counted, and the earlier one
        // wins the tie. Were the ampersand left out, "Start" would be the longer one and would be
        // taken.
        m_captions = {"E&xit", "Start"};
        stage(1)->findChild<QPushButton *>("Command9")->click();
        QCOMPARE(m_stages->sampleButton(3)->text(), QStringLiteral("E&xit"));
        QCOMPARE(m_messages->texts(),
                 QStringList{"The largest caption has now been placed into the sample button."});
        QCOMPARE(stage(1)->findChild<QLabel *>("Label3_4")->text(), QStringLiteral("Longest caption is..."));
        // With no captions at all the search empties the sample button instead of keeping the text
        // of the search before.
        m_captions.clear();
        m_stages->searchLongestCaption();
        QCOMPARE(m_stages->sampleButton(3)->text(), QString());
    }

    // A typed number is rounded before its range is tested: 255.4 becomes 255 and passes, 255.6
    // becomes 256 and is refused, -0.4 becomes 0 and passes. A refused or cancelled entry leaves
    // the slider at the 77 the test puts there.
    void colourValues_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("refused");
        QTest::newRow("255.4") << "255.4" << 255 << false;
        QTest::newRow("255.6") << "255.6" << 77 << true;
        QTest::newRow("-0.4") << "-0.4" << 0 << false;
        QTest::newRow("a half to even") << "12.5" << 12 << false;
        QTest::newRow("a word") << "red" << 77 << true;
        // An empty answer counts as cancelled: nothing changes and, unlike for a word, no message
        // is shown.
        QTest::newRow("cancelled") << "" << 77 << false;
    }
    void colourValues()
    {
        QFETCH(QString, typed);
        QFETCH(int, value);
        QFETCH(bool, refused);
        // No accepted row gives 77, so a slider still at 77 proves that the entry was not taken.
        m_stages->colourSlider(1)->setValue(77);
        m_input->answers = {typed};
        stage(3)->findChild<QPushButton *>("Command10_1")->click();
        QCOMPARE(m_input->asked.size(), 1);
        QCOMPARE(m_input->asked[0].title, QStringLiteral("Set Color Value"));
        QCOMPARE(m_input->asked[0].prompt,
                 QStringLiteral("Please enter the Green color value (a integer value between 0 and 255)."));
        QCOMPARE(m_input->asked[0].proposed, QStringLiteral("77"));
        QCOMPARE(m_stages->colourSlider(1)->value(), value);
        QCOMPARE(m_messages->texts(),
                 refused ? QStringList{"Entered number must be between 0 and 255."} : QStringList());
        // Red and blue are still at their start value of 0, so the sample's colour depends on the
        // green slider alone.
        QCOMPARE(m_stages->sampleText()->palette().color(QPalette::WindowText), QColor(0, value, 0));
    }

    void theTextFormat()
    {
        stage(3)->findChild<QComboBox *>("Combo1")->setCurrentText("24");
        // This one choice sets bold and italic together; oStyle_2 further down keeps the italic
        // and drops the bold.
        stage(3)->findChild<QRadioButton *>("oStyle_3")->click();
        stage(3)->findChild<QAbstractButton *>("Check2")->click();
        QCOMPARE(m_stages->fontSize(), 24);
        QVERIFY(m_stages->bold() && m_stages->italic() && m_stages->underline());
        stage(3)->findChild<QRadioButton *>("oStyle_2")->click();
        QVERIFY(!m_stages->bold() && m_stages->italic());
    }

    // All four sample buttons share one count; the thirteenth click draws between the last two.
    void theThirteenthSampleClick()
    {
        // Twelve clicks in turn give each button three. Counted per button they would not get as
        // far as the last message.
        for (int i = 0; i < 12; ++i)
            m_stages->sampleButton(i % 4)->click();
        QCOMPARE(m_messages->texts().first(), QStringLiteral("Quit it."));
        QCOMPARE(m_messages->texts().last(), QStringLiteral("Go on then, get on with it..."));
        // The draw decides between two messages: 0.1 gives the refusal, 0.7 repeats the message of
        // the twelfth click.
        m_draw = 0.1;
        m_stages->sampleButton(3)->click();
        QCOMPARE(m_messages->texts().last(),
                 QStringLiteral("No, I'm not playing anymore, you are an odd child."));
        // The fourteenth click draws again, so the refusal is not the end of it.
        m_draw = 0.7;
        m_stages->sampleButton(0)->click();
        QCOMPARE(m_messages->texts().last(), QStringLiteral("Go on then, get on with it..."));
    }

    // Dragging the gap and size bars shows their value in pixels beside the slider; nothing once
    // they are let go.
    void theBarsTellTheirValueWhileDragged_data()
    {
        QTest::addColumn<int>("panel");
        QTest::addColumn<QString>("bar");
        QTest::newRow("gap") << 0 << "HScroll1";
        QTest::newRow("width") << 1 << "HScroll2";
        QTest::newRow("height") << 1 << "VScroll1";
    }
    void theBarsTellTheirValueWhileDragged()
    {
        QFETCH(int, panel);
        QFETCH(QString, bar);
        m_window.resize(345, 354);
        m_window.show();
        stage(panel)->show();
        // The tip and the mapping to global positions need a window that is really on the screen.
        QVERIFY(QTest::qWaitForWindowExposed(&m_window));
        auto *scroll = stage(panel)->findChild<QScrollBar *>(bar);
        const int before = scroll->value();
        // The press has to hit the slider itself; beside it, a scroll bar would page instead of
        // starting a drag.
        const QPoint from = SliderPlace(scroll).center();
        const QPoint by = scroll->orientation() == Qt::Horizontal ? QPoint(40, 0) : QPoint(0, 40);
        Send(scroll, QEvent::MouseButtonPress, from, Qt::LeftButton);
        QVERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), QStringLiteral("%1 px").arg(before));
        Send(scroll, QEvent::MouseMove, from + by, Qt::LeftButton);
        QVERIFY(scroll->value() > before);
        QCOMPARE(QToolTip::text(), QStringLiteral("%1 px").arg(scroll->value()));
        // On a release the held buttons no longer include the one let go, hence NoButton here.
        Send(scroll, QEvent::MouseButtonRelease, from + by, Qt::NoButton);
        // Qt hides a tool tip after a short delay, so this check has to wait.
        QTRY_VERIFY(!QToolTip::isVisible());
        // The window is shared by all tests and init() does not reset it, so it is hidden again
        // here.
        m_window.hide();
    }

  private:
    // Delivers the event before it returns, so its effect can be checked on the next line. The
    // button is the left one throughout; `held` is what is still down after the event.
    static void Send(QWidget *target, QEvent::Type type, QPoint pos, Qt::MouseButtons held)
    {
        QMouseEvent event(type, QPointF(pos), QPointF(target->mapToGlobal(pos)), Qt::LeftButton, held,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(target, &event);
    }

    QWidget m_window;
    std::array<QGroupBox *, 4> m_panels{};
    std::unique_ptr<test::ScriptedMessages> m_messages;
    std::unique_ptr<test::ScriptedInput> m_input;
    std::unique_ptr<AppearanceStages> m_stages;
    QStringList m_captions;
    double m_draw = 0.0;
};

QTEST_MAIN(TestAppearanceStages)
#include "test_appearancestages.moc"
