// Undo and redo on the real windows, offscreen: the keys in both windows, a gesture of many moves
// as one step, and the settings window's title telling what Ctrl+Z would undo.
#include "support_editorfixture.h"

#include "authoring/dragvaluetip.h"
#include "editor/document/documentjson.h"
#include "editor/document/editordocument.h"
#include "editor/previewwindow.h"
#include "editor/selectiondecoration.h"
#include "editor/settingswindow.h"

#include <QJsonDocument>
#include <QLineEdit>
#include <QScrollBar>
#include <QtTest>

#include <functional>

using namespace lumora;
using namespace lumora::test;

namespace {

// A press on `target`, `moves` moves of the mouse that stays over the point pressed while the
// target follows it, each a few pixels on from the last, and the release.
void Drag(QWidget *target, Qt::MouseButton button, int moves)
{
    const QPoint start = target->pos();
    const QPoint pressed(3, 3);
    SendMouse(target, QEvent::MouseButtonPress, pressed, button, button);
    QPoint at = pressed;
    for (int i = 0; i < moves; ++i) {
        at = pressed + QPoint(i % 40, (i / 40) % 2 ? 15 - i % 15 : i % 15);
        SendMouse(target, QEvent::MouseMove, at - (target->pos() - start), Qt::NoButton, button);
    }
    SendMouse(target, QEvent::MouseButtonRelease, at - (target->pos() - start), button, Qt::NoButton);
}

QByteArray Dump(const EditorDocument &doc)
{
    return QJsonDocument(DocumentJson(doc)).toJson(QJsonDocument::Indented);
}

void PressKeys(QWidget *focused, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(focused, key, modifiers);
}

} // namespace

class UndoTest : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void ctrlZUndoesTheTypingInTheCaptionBox();
    void gesturesOnThePreviewAreOneStep_data();
    void gesturesOnThePreviewAreOneStep();
    void aScrollBarDraggedIsOneStep();
    void theFileNameBoxKeepsItsOwnUndo();

  private:
    QWidget *previewChild(const char *name) const;
    void activate(QWidget *window);
    std::unique_ptr<EditorFixture> m_fixture;
    std::unique_ptr<Editor> m_editor;
};

void UndoTest::init()
{
    m_editor.reset();
    m_fixture = std::make_unique<EditorFixture>();
    m_editor = m_fixture->startOnPlainMenu();
    QVERIFY(m_editor);
    QCoreApplication::processEvents();
    QVERIFY(!m_editor->document().dirty());
}

QWidget *UndoTest::previewChild(const char *name) const
{
    return m_editor->preview()->widget()->findChild<QWidget *>(QLatin1String(name));
}

void UndoTest::activate(QWidget *window)
{
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
}

void UndoTest::ctrlZUndoesTheTypingInTheCaptionBox()
{
    SettingsWindow *w = m_editor->settings();
    activate(w);
    const QString title = w->windowTitle();
    const QRect boxPlace = w->captionBox()->geometry();
    const QByteArray before = Dump(m_editor->document());
    QLineEdit *box = w->captionBox();
    box->setFocus(Qt::TabFocusReason);
    box->selectAll();
    QTest::keyClicks(box, QStringLiteral("Sales CD"));
    QCOMPARE(m_editor->preview()->widget()->windowTitle(), QStringLiteral("Sales CD"));
    QCOMPARE(w->windowTitle(), title + QStringLiteral(" - Undo Caption"));
    QCOMPARE(w->captionBox()->geometry(), boxPlace); // the title says it, no control moves
    const QByteArray typed = Dump(m_editor->document());

    // The typing is one step, undone by the window's key while the box has the focus.
    PressKeys(box, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(box->text(), QStringLiteral("Fixture menu"));
    QCOMPARE(m_editor->preview()->widget()->windowTitle(), QStringLiteral("Fixture menu"));
    QCOMPARE(Dump(m_editor->document()), before);
    QCOMPARE(w->windowTitle(), title);
    PressKeys(box, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(Dump(m_editor->document()), typed);
    QCOMPARE(box->text(), QStringLiteral("Sales CD"));
    PressKeys(w->bar(SettingsBar::Gap), Qt::Key_Z, Qt::ControlModifier);
    PressKeys(w->bar(SettingsBar::Gap), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(Dump(m_editor->document()), typed);
}

// Each gesture on the preview with many moves: one step, Ctrl+Z on the preview undoes it whole,
// and Ctrl+Shift+Z brings it back.
void UndoTest::gesturesOnThePreviewAreOneStep_data()
{
    QTest::addColumn<QString>("element");
    QTest::addColumn<int>("mouseButton");
    QTest::addColumn<int>("moves");
    QTest::newRow("a right drag of the buttons, 600 moves") << "LButton0" << int(Qt::RightButton) << 600;
    QTest::newRow("a left drag of the buttons") << "LButton1" << int(Qt::LeftButton) << 100;
    QTest::newRow("the text area") << "Label2" << int(Qt::LeftButton) << 100;
    QTest::newRow("a sizing handle") << "handle4" << int(Qt::LeftButton) << 100;
    QTest::newRow("the minimise/exit control") << "MinButt" << int(Qt::LeftButton) << 100;
}

void UndoTest::gesturesOnThePreviewAreOneStep()
{
    QFETCH(QString, element);
    QFETCH(int, mouseButton);
    QFETCH(int, moves);
    PreviewWindow *p = m_editor->preview();
    EditorDocument &d = m_editor->document();
    QWidget *target = element == QLatin1String("handle4") ? static_cast<QWidget *>(p->handle(4))
                                                          : previewChild(qPrintable(element));
    QVERIFY(target);
    const QByteArray before = Dump(d);
    Drag(target, Qt::MouseButton(mouseButton), moves);
    const QByteArray after = Dump(d);
    QVERIFY(after != before);
    QCOMPARE(d.undoStack().count(), 1);
    QVERIFY(d.dirty());

    activate(p->widget());
    PressKeys(p->widget(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Dump(d), before);
    QVERIFY(!d.dirty()); // back to the file as read: Exit would ask nothing
    PressKeys(p->widget(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(Dump(d), after);
    QCOMPARE(m_fixture->dialogs.calls, QStringList()); // no press opened a dialog
}

// The gap bar's handle dragged across: the layout follows each move, the whole drag is one step.
void UndoTest::aScrollBarDraggedIsOneStep()
{
    QScrollBar *bar = m_editor->settings()->bar(SettingsBar::Gap);
    EditorDocument &d = m_editor->document();
    const QRect handle = SliderPlace(bar);
    const QPoint grip = handle.center();
    const int start = d.gap();
    const int secondTop = d.buttonPlace(1).y;
    SendMouse(bar, QEvent::MouseButtonPress, grip, Qt::LeftButton, Qt::LeftButton);
    for (int dx = 1; dx <= 60; ++dx)
        SendMouse(bar, QEvent::MouseMove, grip + QPoint(dx, 0), Qt::NoButton, Qt::LeftButton);
    SendMouse(bar, QEvent::MouseButtonRelease, grip + QPoint(60, 0), Qt::LeftButton, Qt::NoButton);
    QVERIFY(d.gap() > start + 5);
    QVERIFY(d.buttonPlace(1).y > secondTop); // laid out on the way
    QCOMPARE(d.undoStack().count(), 1);
    d.undo();
    QCOMPARE(d.gap(), start);
    QCOMPARE(bar->value(), start);
    QCOMPARE(d.buttonPlace(1).y, secondTop);
}

// The name to save under is no change of the menu: the box's own Ctrl+Z undoes its typing and
// the document's steps stay as they are.
void UndoTest::theFileNameBoxKeepsItsOwnUndo()
{
    SettingsWindow *w = m_editor->settings();
    activate(w);
    EditorDocument &d = m_editor->document();
    w->captionBox()->setFocus(Qt::TabFocusReason);
    w->captionBox()->end(false);
    QTest::keyClicks(w->captionBox(), QStringLiteral("!"));
    QLineEdit *box = w->fileNameBox();
    box->setFocus(Qt::TabFocusReason);
    box->end(false);
    QTest::keyClicks(box, QStringLiteral("x"));
    QCOMPARE(d.fileName(), std::u16string(u"lumorun.inix"));
    PressKeys(box, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(d.fileName(), std::u16string(u"lumorun.ini"));
    QCOMPARE(d.caption(), std::u16string(u"Fixture menu!"));
    QCOMPARE(d.undoStack().count(), 1);
}

QTEST_MAIN(UndoTest)
#include "test_undo.moc"
