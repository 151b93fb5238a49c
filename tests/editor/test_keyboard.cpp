// The settings window by keyboard alone: the Tab order, the focus marks and the keys of the
// controls that are not text boxes or buttons, offscreen.
#include "support_editorfixture.h"

#include "editor/document/editordocument.h"
#include "editor/nudgeimage.h"
#include "editor/previewwindow.h"
#include "editor/settingswindow.h"
#include "editor/wheremonitor.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QtTest>

using namespace lumora;
using namespace lumora::test;

namespace {

const QStringList WindowOrder = {
    QStringLiteral("HScroll1"),  QStringLiteral("HScroll2"),  QStringLiteral("HScroll3"),
    QStringLiteral("HScroll4"),  QStringLiteral("Label8"),    QStringLiteral("Text1"),
    QStringLiteral("Text6"),     QStringLiteral("Combo1"),    QStringLiteral("Option2_0"),
    QStringLiteral("Option2_1"), QStringLiteral("Option1_0"), QStringLiteral("NudgePad"),
    QStringLiteral("Text5"),     QStringLiteral("Check2"),    QStringLiteral("Command7"),
    QStringLiteral("Command2"),  QStringLiteral("Command1")};

// The names of the widgets that Tab (or Shift+Tab) gives the focus to, from `first` until the
// focus comes back to it.
QStringList WalkFocus(QWidget *first, Qt::Key key)
{
    first->setFocus(Qt::TabFocusReason);
    QStringList names;
    for (int i = 0; i < 40; ++i) {
        QWidget *focused = QApplication::focusWidget();
        if (!focused || (i > 0 && focused == first))
            break;
        names << focused->objectName();
        QTest::keyClick(focused, key);
    }
    return names;
}

} // namespace

class KeyboardTest : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void tabWalksEveryControlInWindowOrder();
    void focusedControlsShowAMark_data();
    void focusedControlsShowAMark();
    void keysActOnTheFocusedControl();

  private:
    QPushButton *firstButton() const;
    std::unique_ptr<EditorFixture> m_fixture;
    std::unique_ptr<Editor> m_editor;
};

void KeyboardTest::init()
{
    m_editor.reset();
    m_fixture = std::make_unique<EditorFixture>();
    m_fixture->markUsed();
    m_fixture->writeBitmap(QStringLiteral("back.bmp"), {400, 300}, Qt::darkBlue);
    m_fixture->write(QStringLiteral("lumorun.ini"), MenuLines().bytes());
    m_editor = m_fixture->start();
    QVERIFY(m_editor);
    // The preview's activation on its first show is still on its way: the settings window comes after.
    QCoreApplication::processEvents();
    m_editor->settings()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_editor->settings()));
}

QPushButton *KeyboardTest::firstButton() const
{
    return m_editor->preview()->widget()->findChild<QPushButton *>(QStringLiteral("LButton0"));
}

void KeyboardTest::tabWalksEveryControlInWindowOrder()
{
    SettingsWindow *w = m_editor->settings();
    QScrollBar *first = w->bar(SettingsBar::Count);
    QCOMPARE(WalkFocus(first, Qt::Key_Tab), WindowOrder);

    // Backwards the same way; the "Where?" monitor is one stop, at its selected option.
    w->where()->select(3);
    QStringList back = WindowOrder;
    back.replace(back.indexOf(QStringLiteral("Option1_0")), QStringLiteral("Option1_3"));
    std::reverse(back.begin() + 1, back.end());
    QCOMPARE(WalkFocus(first, Qt::Key_Backtab), back);

    // While the information panel stands over the window, Tab goes round its controls only; once
    // it is gone, round the window's again.
    QTest::keyClick(w->moreInfo(), Qt::Key_Space);
    QVERIFY(w->informationPanel()->isVisible());
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Text4"));
    QCOMPARE(WalkFocus(QApplication::focusWidget(), Qt::Key_Tab),
             (QStringList{QStringLiteral("Text4"), QStringLiteral("Command4"), QStringLiteral("Command6")}));
    QTest::keyClick(w->findChild<QPushButton *>(QStringLiteral("Command4")), Qt::Key_Space);
    QVERIFY(!w->informationPanel()->isVisible());
    QStringList again = WindowOrder;
    again.replace(again.indexOf(QStringLiteral("Option1_0")), QStringLiteral("Option1_3"));
    QCOMPARE(WalkFocus(first, Qt::Key_Tab), again);
}

// Each control that draws no focus of its own looks different with the focus.
void KeyboardTest::focusedControlsShowAMark_data()
{
    QTest::addColumn<QString>("focused");
    QTest::addColumn<QString>("shown"); // the widget whose picture changes
    QTest::newRow("a scroll bar") << QStringLiteral("HScroll3") << QStringLiteral("HScroll3");
    QTest::newRow("More Info") << QStringLiteral("Label8") << QStringLiteral("Label8");
    QTest::newRow("the Where? monitor") << QStringLiteral("Option1_0") << QStringLiteral("Option1");
    QTest::newRow("the nudge pad") << QStringLiteral("NudgePad") << QStringLiteral("NudgePad");
}

void KeyboardTest::focusedControlsShowAMark()
{
    QFETCH(QString, focused);
    QFETCH(QString, shown);
    SettingsWindow *w = m_editor->settings();
    auto *target = w->findChild<QWidget *>(focused);
    QWidget *picture = shown == QLatin1String("Option1") ? w->where() : w->findChild<QWidget *>(shown);
    QVERIFY(target && picture);
    w->openButton()->setFocus(Qt::TabFocusReason);
    const QImage without = picture->grab().toImage();
    target->setFocus(Qt::TabFocusReason);
    QVERIFY(target->hasFocus());
    QVERIFY(picture->grab().toImage() != without);
}

void KeyboardTest::keysActOnTheFocusedControl()
{
    SettingsWindow *w = m_editor->settings();
    // Enter on "More Info" opens the panel and does not press Save.
    QTest::keyClick(w->moreInfo(), Qt::Key_Return);
    QVERIFY(w->informationPanel()->isVisible());
    QVERIFY(m_fixture->dialogs.calls.isEmpty());
    QTest::mouseClick(w->doneReadingButton(), Qt::LeftButton);

    // An arrow on a focused scroll bar changes its value, and the layout follows.
    QScrollBar *count = w->bar(SettingsBar::Count);
    count->setFocus(Qt::TabFocusReason);
    QTest::keyClick(count, Qt::Key_Right);
    QCOMPARE(count->value(), 4);
    QVERIFY(!m_editor->preview()->widget()->findChild<QPushButton *>(QStringLiteral("LButton3"))->isHidden());
    QTest::keyClick(count, Qt::Key_PageDown);
    QCOMPARE(count->value(), 6);
    QTest::keyClick(count, Qt::Key_Left);
    QCOMPARE(count->value(), 5);
    QTest::keyClick(count, Qt::Key_Home);
    QCOMPARE(count->value(), 1);

    // The "Where?" monitor: an arrow moves the selection, the focus and its ring with it.
    WhereMonitor *where = w->where();
    where->option(0)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(where->option(0), Qt::Key_Up);
    QVERIFY(where->selected() == 1 || where->selected() == 2);
    QCOMPARE(QApplication::focusWidget(), where->option(where->selected()));
    QCOMPARE(m_editor->document().displayPos(), where->selected());

    // The nudge pad: a held arrow moves the first button as a held image does, a release lays out.
    NudgePad *pad = w->nudgePad();
    pad->setFocus(Qt::TabFocusReason);
    const QPoint start = firstButton()->pos();
    QTest::keyPress(pad, Qt::Key_Right);
    QVERIFY(pad->image(5)->hasPressedLook());
    QTRY_COMPARE_WITH_TIMEOUT(firstButton()->pos(), start + QPoint(1, 0), 1000);
    QTest::keyRelease(pad, Qt::Key_Right);
    QVERIFY(!pad->image(5)->hasPressedLook());
    const QPoint moved = firstButton()->pos();
    QTest::qWait(120);
    QCOMPARE(firstButton()->pos(), moved); // the timer stopped
    // Space holds the centre: its three questions.
    QTest::keyPress(pad, Qt::Key_Space);
    QCOMPARE(m_fixture->messages.titles().size(), 3);
    QTest::keyRelease(pad, Qt::Key_Space);
}

QTEST_MAIN(KeyboardTest)
#include "test_keyboard.moc"
