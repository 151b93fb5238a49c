// The author's mouse on the preview and on the nudge pad, through real widget events, offscreen.
#include "support_editorfixture.h"

#include "editor/document/editordocument.h"
#include "editor/nudgeimage.h"
#include "editor/previewwindow.h"
#include "editor/selectiondecoration.h"
#include "editor/settingswindow.h"
#include "editor/textareaframe.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

using namespace lumora;
using namespace lumora::test;

namespace {

// At a press the button is both the one that changed and one that is held, as Qt reports it, so
// `b` is passed twice.
void Press(QWidget *w, Qt::MouseButton b, QPoint pos)
{
    SendMouse(w, QEvent::MouseButtonPress, pos, b, b);
}

// A move is caused by no button: `held` goes only into the held state, and Qt::NoButton there
// makes it a plain hover.
void Move(QWidget *w, Qt::MouseButton held, QPoint pos)
{
    SendMouse(w, QEvent::MouseMove, pos, Qt::NoButton, held);
}

// Qt reports the held buttons as they are after the event, so a release of the only pressed button
// carries none.
void Release(QWidget *w, Qt::MouseButton b, QPoint pos)
{
    SendMouse(w, QEvent::MouseButtonRelease, pos, b, Qt::NoButton);
}

} // namespace

// Each test drives real widgets and then reads three things: widget geometry, the document's dirty
// flag, and the calls and messages that the fixture recorded.
class CanvasTest : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void dragsOfTheButtons_data();
    void dragsOfTheButtons();
    void rightDragLeavesTheNextLeftClickOnlyClearing();
    void twentyButtonsMoveTogether();
    void textAreaSelectsMovesAndOpensTheFormat();
    void emptyTextAreaIsAControlWithADottedFrame();
    void handleZeroStopsTwoPixelsBeforeTheRightEdge();
    void minExitControlDragsAndExplains();
    void backgroundClickDeselects();
    void nudgePadMovesTheFirstButtonAndLaysOutOnRelease();
    void nudgeCentreAsksItsThreeQuestions();

  private:
    QPushButton *button(int index) const;
    // Declared before the editor, so it is destroyed after it: the editor must not outlive the
    // fixture it was started on.
    std::unique_ptr<EditorFixture> m_fixture;
    std::unique_ptr<Editor> m_editor;
};

// QtTest calls this before each test function and before each data row, so no gesture carries over
// from one to the next.
void CanvasTest::init()
{
    // The old editor has to go while its fixture still exists; the next line destroys that
    // fixture.
    m_editor.reset();
    m_fixture = std::make_unique<EditorFixture>();
    m_editor = m_fixture->startOnPlainMenu();
    QVERIFY(m_editor);
    // Start from a clean flag, so that a later dirty() tells of the gesture and not of the
    // start-up.
    m_editor->document().clearDirty();
}

// Looks the button up by its object name on each call, counting from 0; null when the preview has
// no such button.
QPushButton *CanvasTest::button(int index) const
{
    return m_editor->preview()->widget()->findChild<QPushButton *>(QStringLiteral("LButton%1").arg(index));
}

// A press and a number of mouse moves of 3 pixels each; then where the first button is, and
// whether the properties dialog opened.
void CanvasTest::dragsOfTheButtons_data()
{
    QTest::addColumn<int>("mouseButton");
    QTest::addColumn<int>("moves");
    // The step is added to x and y alike, so the pointer travels diagonally.
    QTest::addColumn<int>("step");
    QTest::addColumn<bool>("followed");
    QTest::addColumn<bool>("dialog");
    // This row and the next stand on either side of the limit: a right drag is counted in moves,
    // and the seventh is the first that the buttons follow.
    QTest::newRow("right, 6 moves: not yet") << int(Qt::RightButton) << 6 << 3 << false << false;
    QTest::newRow("right, 7 moves: from the seventh") << int(Qt::RightButton) << 7 << 3 << true << false;
    // A left press that travels this little still counts as a click, so the release opens the
    // properties dialog.
    QTest::newRow("left, 10 pixels: a click") << int(Qt::LeftButton) << 10 << 1 << false << true;
    QTest::newRow("left, 17 pixels: a drag") << int(Qt::LeftButton) << 10 << 2 << true << false;
}

void CanvasTest::dragsOfTheButtons()
{
    QFETCH(int, mouseButton);
    QFETCH(int, moves);
    QFETCH(int, step);
    QFETCH(bool, followed);
    QFETCH(bool, dialog);
    const auto mb = Qt::MouseButton(mouseButton);
    QPushButton *first = button(0);
    const QPoint start = first->pos();
    const QPoint secondOffset = button(1)->pos() - start;
    QPoint at(10, 10);
    Press(first, mb, at);
    for (int i = 0; i < moves; ++i) {
        at += QPoint(step, step);
        // `at` is the pointer relative to where the button started, but an event carries
        // coordinates of the button as it stands now. With `at` at (24, 24) and the button moved
        // by (4, 4), the event must say (20, 20), or the button's own movement would be counted as
        // the pointer's.
        Move(first, mb, at - (first->pos() - start)); // the pointer stays put; the button may move
    }
    // Checked while the button is still held, because the release lays the buttons out again.
    QCOMPARE(first->pos() != start, followed);
    if (followed) {
        QCOMPARE(button(1)->pos() - first->pos(), secondOffset);            // every button moved together
        QCOMPARE(m_editor->preview()->text(), QStringLiteral("About One")); // the pointer stays on it
    }
    Release(first, mb, at - (first->pos() - start));
    QCOMPARE(m_fixture->dialogs.calls, dialog ? QStringList{QStringLiteral("button 0")} : QStringList());
    QCOMPARE(button(1)->pos() - first->pos(), secondOffset); // laid out again from the first
    // This holds in every row, even for the six right moves that neither move a button nor open a
    // dialog: the gesture itself marks the document.
    QCOMPARE(m_editor->document().dirty(), true);
}

void CanvasTest::rightDragLeavesTheNextLeftClickOnlyClearing()
{
    QPushButton *second = button(1);
    Press(second, Qt::RightButton, {5, 5});
    // Eight moves are one more than a right drag needs to begin.
    for (int i = 0; i < 8; ++i)
        Move(second, Qt::RightButton, {5, 5 + i});
    Release(second, Qt::RightButton, {5, 10});
    // The first left click after the drag only clears what the drag left behind, even on another
    // button; the second one opens the dialog.
    QTest::mouseClick(button(2), Qt::LeftButton, {}, {5, 5});
    QVERIFY(m_fixture->dialogs.calls.isEmpty());
    QTest::mouseClick(button(2), Qt::LeftButton, {}, {5, 5});
    QCOMPARE(m_fixture->dialogs.calls, QStringList{QStringLiteral("button 2")});
}

void CanvasTest::twentyButtonsMoveTogether()
{
    // The menu starts with three buttons, so button(19) can be looked up only after the bar has
    // raised the count.
    m_editor->settings()->bar(SettingsBar::Count)->setValue(20);
    QList<QPoint> before;
    for (int i = 0; i < 20; ++i)
        before.append(button(i)->pos());
    QPushButton *last = button(19);
    Press(last, Qt::RightButton, {5, 5});
    // Seven moves on the spot of the press start the drag without any distance, which leaves the
    // whole offset to the next move: (9, 2) - (5, 5) = (4, -3).
    for (int i = 0; i < 7; ++i)
        Move(last, Qt::RightButton, {5, 5});
    Move(last, Qt::RightButton, {9, 2}); // the one move that counts: 4 right, 3 up
    for (int i = 0; i < 20; ++i)
        QCOMPARE(button(i)->pos(), before[i] + QPoint(4, -3));
    QVERIFY(!button(20 - 1)->isHidden());
}

void CanvasTest::textAreaSelectsMovesAndOpensTheFormat()
{
    QLabel *area = m_editor->preview()->widget()->findChild<QLabel *>(QStringLiteral("Label2"));
    QVERIFY(area);
    // From the corners in MenuLines, (200, 60) and (380, 160): 180 wide and 100 high.
    QCOMPARE(area->geometry(), QRect(200, 60, 180, 100));
    Press(area, Qt::LeftButton, {20, 20});
    QVERIFY(m_editor->preview()->decoration()->isVisible());
    QCOMPARE(m_editor->preview()->decoration()->outline(), area->geometry());
    Move(area, Qt::LeftButton, {30, 25});
    Release(area, Qt::LeftButton, {30, 25});
    // The pointer went from (20, 20) to (30, 25), so the area shifts by (10, 5) and keeps its
    // size.
    QCOMPARE(area->geometry(), QRect(210, 65, 180, 100));
    QVERIFY(m_editor->document().dirty()); // a moved text area is a change Save must not lose
    QVERIFY(m_fixture->dialogs.calls.isEmpty());
    // A right click selects on the press and opens the format on the release; so does a double click.
    Press(area, Qt::RightButton, {5, 5});
    Release(area, Qt::RightButton, {5, 5});
    SendMouse(area, QEvent::MouseButtonDblClick, {5, 5}, Qt::LeftButton, Qt::LeftButton);
    QCOMPARE(m_fixture->dialogs.calls, (QStringList{QStringLiteral("format"), QStringLiteral("format")}));
}

// A menu without default text: its text area is found by its dotted frame and takes every
// gesture that one with text takes; the player's picture of the menu has no frame.
void CanvasTest::emptyTextAreaIsAControlWithADottedFrame()
{
    MenuLines lines;
    lines.defaultText.clear();
    // The running editor is ended before the menu file is replaced and a second one starts on the
    // same fixture.
    m_editor.reset();
    m_fixture->write(QStringLiteral("lumorun.ini"), lines.bytes());
    m_editor = m_fixture->start();
    QVERIFY(m_editor);
    PreviewWindow *p = m_editor->preview();
    QLabel *area = p->widget()->findChild<QLabel *>(QStringLiteral("Label2"));
    TextAreaFrame *frame = p->emptyTextAreaFrame();
    QVERIFY(area->isVisible());
    QVERIFY(frame->isVisible());
    QCOMPARE(frame->geometry(), QRect(200, 60, 180, 100));

    // Every other pixel of the edges is inverted; the inside and the gaps show the bitmap.
    const QColor blue(Qt::darkBlue);
    // Dark blue is (0, 0, 128), so an inverted dot is (255, 255, 127).
    const QColor inverted(255 - blue.red(), 255 - blue.green(), 255 - blue.blue());
    const QImage shown = p->widget()->grab().toImage();
    // The area covers x 200 to 379 and y 60 to 159. Dots sit at even distances from the left end
    // of a horizontal edge and from the top of a vertical one: (378, 60) is 178 along the top,
    // (379, 62) is 2 down the right side.
    for (const QPoint &dot : {QPoint(200, 60), QPoint(378, 60), QPoint(200, 62), QPoint(379, 62),
                              QPoint(200, 159), QPoint(378, 159)})
        QCOMPARE(shown.pixelColor(dot), inverted);
    for (const QPoint &gap : {QPoint(201, 60), QPoint(200, 61), QPoint(379, 61), QPoint(290, 110)})
        QCOMPARE(shown.pixelColor(gap), blue);
    // The same pixel was a dot in the picture above; here it shows the bitmap.
    QCOMPARE(p->grabWithoutDecoration().pixelColor(200, 60), blue);

    // A press anywhere inside selects it, and the selection takes the frame's place; a drag moves it.
    Press(area, Qt::LeftButton, {90, 50});
    QVERIFY(p->decoration()->isVisible());
    QVERIFY(!frame->isVisible());
    Move(area, Qt::LeftButton, {100, 55});
    Release(area, Qt::LeftButton, {100, 55});
    QCOMPARE(area->geometry(), QRect(210, 65, 180, 100));
    Press(area, Qt::RightButton, {5, 5});
    Release(area, Qt::RightButton, {5, 5});
    // Near the far corner of the 180 x 100 area, well away from the frame's dots: the empty inside
    // takes the gesture too.
    SendMouse(area, QEvent::MouseButtonDblClick, {170, 90}, Qt::LeftButton, Qt::LeftButton);
    QCOMPARE(m_fixture->dialogs.calls, (QStringList{QStringLiteral("format"), QStringLiteral("format")}));

    // Deselected, the frame is back where the area now stands, until a description fills it.
    QTest::mouseClick(p->widget(), Qt::LeftButton, {}, {450, 350});
    QVERIFY(frame->isVisible());
    QCOMPARE(frame->geometry(), QRect(210, 65, 180, 100));
    // Hovering over a button writes its description into the text area, which is then no longer
    // empty; moving on to the background empties it again.
    Move(button(0), Qt::NoButton, {5, 5});
    QCOMPARE(area->text(), QStringLiteral("About One"));
    QVERIFY(!frame->isVisible());
    Move(p->widget(), Qt::NoButton, {450, 350});
    QVERIFY(frame->isVisible());
}

void CanvasTest::handleZeroStopsTwoPixelsBeforeTheRightEdge()
{
    QLabel *area = m_editor->preview()->widget()->findChild<QLabel *>(QStringLiteral("Label2"));
    QTest::mouseClick(area, Qt::LeftButton, {}, {5, 5});
    SizingHandle *handle = m_editor->preview()->handle(0);
    QVERIFY(handle->isVisible());
    QCOMPARE(handle->cursor().shape(), Qt::SizeFDiagCursor);
    QCOMPARE(m_editor->preview()->handle(3)->cursor().shape(), Qt::SizeHorCursor);
    // A square of 5 pixels centred on the area's corner: 198 + 2 = 200 and 58 + 2 = 60.
    QCOMPARE(handle->geometry(), QRect(198, 58, 5, 5));
    // Selecting the area came first, so the flag is cleared to show that the press on the handle
    // sets it by itself.
    m_editor->document().clearDirty();
    Press(handle, Qt::LeftButton, {2, 2});
    QVERIFY(m_editor->document().dirty());
    // The handle's corner goes to its old place plus the event's position, 198 + 50 = 248 and 58 +
    // 10 = 68, and its centre lies 2 further. The right and bottom edges stay at 380 and 160,
    // which leaves 130 x 90.
    Move(handle, Qt::LeftButton, {50, 10}); // the edges go where the handle's centre is: 250, 70
    QCOMPARE(area->geometry(), QRect(250, 70, 130, 90));
    // Far past the right edge: the left edge stays, the top still follows.
    const QPoint h = handle->pos();
    // Puts the handle's centre at (400, 80), beyond the right edge at 380. The axes are limited
    // separately, so only x is refused.
    Move(handle, Qt::LeftButton, QPoint(400, 80) - h - QPoint(2, 2));
    QCOMPARE(area->geometry().left(), 250);
    QCOMPARE(area->geometry().top(), 80);
    Release(handle, Qt::LeftButton, {0, 0});
    Move(handle, Qt::NoButton, {40, 40});
    QCOMPARE(area->geometry().top(), 80); // a move after the release changes nothing
}

void CanvasTest::minExitControlDragsAndExplains()
{
    QWidget *control = m_editor->preview()->widget()->findChild<QWidget *>(QStringLiteral("MinButt"));
    QCOMPARE(control->pos(), QPoint(200, 4));
    Press(control, Qt::RightButton, {4, 4});
    // The explanation comes with the press, before any release.
    QCOMPARE(m_fixture->messages.shown.size(), 1);
    QVERIFY(m_fixture->messages.shown.first().text.startsWith(
        QStringLiteral("While this area will not be visible in your final menu")));
    Release(control, Qt::RightButton, {4, 4});
    Press(control, Qt::LeftButton, {4, 4});
    Move(control, Qt::LeftButton, {14, 24});
    Release(control, Qt::LeftButton, {14, 24});
    // Dragged by (14, 24) - (4, 4) = (10, 20) from (200, 4).
    QCOMPARE(control->pos(), QPoint(210, 24));
    QVERIFY(m_editor->document().dirty()); // a moved control is a change Save must not lose
}

void CanvasTest::backgroundClickDeselects()
{
    QLabel *area = m_editor->preview()->widget()->findChild<QLabel *>(QStringLiteral("Label2"));
    QTest::mouseClick(area, Qt::LeftButton, {}, {5, 5});
    QVERIFY(m_editor->preview()->decoration()->isVisible());
    // (450, 350) is on the 500 x 400 bitmap but clear of the text area, so the click reaches the
    // background.
    QTest::mouseClick(m_editor->preview()->widget(), Qt::LeftButton, {}, {450, 350});
    QVERIFY(!m_editor->preview()->decoration()->isVisible());
    QVERIFY(!m_editor->preview()->handle(0)->isVisible());
}

void CanvasTest::nudgePadMovesTheFirstButtonAndLaysOutOnRelease()
{
    // The pad's images count from 0, with 4 in the centre; 8 moves by one pixel right and one
    // down.
    NudgeImage *downRight = m_editor->settings()->nudgePad()->image(8);
    const QPoint start = button(0)->pos();
    const QPoint secondOffset = button(1)->pos() - start;
    QTest::mousePress(downRight, Qt::LeftButton);
    QVERIFY(downRight->hasPressedLook());
    // The exact position can be caught by polling because the pad pauses after its first step
    // before it repeats.
    QTRY_COMPARE_WITH_TIMEOUT(button(0)->pos(), start + QPoint(1, 1), 1000);    // the first tick
    QCOMPARE(button(1)->pos() - button(0)->pos(), secondOffset - QPoint(1, 1)); // only the first moves
    QTRY_VERIFY_WITH_TIMEOUT(button(0)->pos().x() >= start.x() + 3, 2000);      // repeating from tick 10
    QTest::mouseRelease(downRight, Qt::LeftButton);
    QVERIFY(!downRight->hasPressedLook());
    const QPoint moved = button(0)->pos();
    // The release lays the other buttons out from the first again, which restores the offset that
    // shrank during the hold.
    QCOMPARE(button(1)->pos() - moved, secondOffset);
    // qWait keeps the event loop running, so a timer that was still active would move the button
    // here.
    QTest::qWait(120);
    QCOMPARE(button(0)->pos(), moved); // the timer stopped
}

void CanvasTest::nudgeCentreAsksItsThreeQuestions()
{
    // The answers are queued before the press, since all three questions are asked during it, and
    // are used in the order of the titles below: yes for the buttons, yes for the text area, no
    // for the window control.
    m_fixture->messages.answerNext(MessageAnswer::Yes);
    m_fixture->messages.answerNext(MessageAnswer::Yes);
    m_fixture->messages.answerNext(MessageAnswer::No);
    NudgeImage *centre = m_editor->settings()->nudgePad()->image(4);
    QTest::mousePress(centre, Qt::LeftButton);
    QCOMPARE(m_fixture->messages.titles(),
             (QStringList{QStringLiteral("Retrieve Buttons"), QStringLiteral("Find TextBox"),
                          QStringLiteral("Retrieve Window Control Area")}));
    for (const Message &m : m_fixture->messages.shown) {
        QCOMPARE(m.icon, MessageIcon::Question);
        QCOMPARE(m.buttons, MessageButtons::YesNo);
    }
    QCOMPARE(m_fixture->messages.shown.at(2).text,
             QStringLiteral("Would you like to send your Minimise/ Exit Control to home (0, 0)?"));
    QTest::mouseRelease(centre, Qt::LeftButton);
    QCOMPARE(button(0)->pos(), QPoint(0, 0));
    QLabel *area = m_editor->preview()->widget()->findChild<QLabel *>(QStringLiteral("Label2"));
    // At 15 twips to a pixel, 1 twip falls in pixel 0 and 960 twips are 64 pixels.
    QCOMPARE(area->geometry(), QRect(0, 0, 64, 64)); // (1, 1)..(960, 960) twips, shown in pixels
    QVERIFY(m_editor->preview()->decoration()->isVisible());
    // The third answer was no, so the control stays where the menu put it.
    QCOMPARE(m_editor->preview()->widget()->findChild<QWidget *>(QStringLiteral("MinButt"))->pos(),
             QPoint(200, 4));
    QVERIFY(!centre->hasPressedLook());
}

// The runner finds the tests as private slots through the meta-object, so a new test must be
// declared under `private slots`. The class is defined in a source file, which is why its
// generated .moc is included after it.
QTEST_MAIN(CanvasTest)
#include "test_canvas.moc"
