// The author's steps on the document's undo stack: each kind undone and redone whole, the moves of
// one gesture as one step, Dirty as the stack's "not clean", and what Save writes after an undo.
#include "editor/dialogs/editordialogs.h"
#include "editor/document/documentjson.h"
#include "editor/document/editorcommands.h"
#include "editor/document/editordocument.h"
#include "editor/document/editorsave.h"
#include "editor/document/editorstartup.h"
#include "editor/document/nudgeschedule.h"
#include "editor/document/readeditormenu.h"
#include "memoryfolder.h"
#include "platform/folderfiles.h"
#include "platform/programlocation.h"
#include "tests/support/files.h"
#include "tests/support/scriptedmessages.h"

#include <QImage>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

using namespace lumora;
using namespace lumora::test;

using Change = std::function<void(EditorDocument &)>;
Q_DECLARE_METATYPE(Change)

namespace {

// The editor's view of the document as lumotool dumps it, and the bytes its Save would write.
QByteArray Dump(const EditorDocument &doc)
{
    return QJsonDocument(DocumentJson(doc)).toJson(QJsonDocument::Indented);
}

QByteArray Saved(const EditorDocument &doc)
{
    return QByteArray::fromStdString(ComposeEditorMenu(doc).bytes);
}

// The editor after start-up on a menu of three buttons over back.bmp (500 x 400), or with no
// menu at all (the start values: no orientation or animation chosen yet). other.bmp is smaller.
struct StartedEditor {
    MemoryFolder folder;
    EditorDocument doc{15};

    explicit StartedEditor(bool withMenu = true)
    {
        folder.putPicture(u"back.bmp", {500, 400});
        folder.putPicture(u"other.bmp", {300, 200});
        QStringList lines = SettingLines();
        for (const QString &caption : {"One", "Two", "Three"})
            lines += Record(caption, "setup.exe", "0", "", "About " + caption);
        if (withMenu)
            folder.put(u"lumorun.ini", MenuBytes(lines));
        doc.setFolder(&folder);
        doc.setScreen({1024 * 15, 768 * 15});
        doc.setLoadingMenu(true);
        doc.setMenuFile(u"lumorun.ini");
        ReadEditorMenu(doc);
        FinishStartup(doc);
    }
};

// One gesture of many moves, as the preview and the nudge pad give them.
void DragButtons(EditorDocument &d, int moves)
{
    const int gesture = d.startGesture();
    for (int i = 0; i < moves; ++i)
        MoveButtons(d, d.buttonPlace(0) + Point{i % 2 ? -15 : 30, 15}, ButtonsFollow::Together, gesture);
    SettleButtons(d, gesture);
}

void HoldNudge(EditorDocument &d, int index, int moves)
{
    const int gesture = d.startGesture();
    for (int i = 0; i < moves; ++i)
        NudgeFirstButton(d, index, gesture);
    SettleButtons(d, gesture);
}

void HoldGapBar(EditorDocument &d)
{
    const int gesture = d.startGesture();
    for (int gap = 11; gap <= 40; ++gap)
        ChangeSetting(d, Setting::Gap, {gap, {}, {}}, gesture);
}

void TypeCaption(EditorDocument &d, const QString &text)
{
    const int gesture = d.startGesture();
    for (int n = 1; n <= text.size(); ++n)
        ChangeSetting(d, Setting::Caption, {0, {}, text.left(n).toStdU16String()}, gesture);
}

void DragHandle(EditorDocument &d)
{
    const int gesture = d.startGesture();
    TextEdges edges = d.textArea();
    for (int i = 0; i < 50; ++i) {
        edges.right += 15;
        edges.bottom += 15;
        ChangeTextArea(d, edges, gesture);
    }
}

void DragControl(EditorDocument &d)
{
    const int gesture = d.startGesture();
    for (int i = 0; i < 50; ++i)
        ChangeMinExit(d, d.minExit() + Point{15, 15}, gesture);
}

} // namespace

class TestUndo : public QObject {
    Q_OBJECT

  private slots:
    void eachKindUndoesAndRedoesWhole_data();
    void eachKindUndoesAndRedoesWhole();
    void aSameValueIsNoStep_data();
    void aSameValueIsNoStep();
    void dirtyIsTheStackNotClean();
    void aStepAfterASaveDoesNotMergeIntoTheOneBefore();
    void aReadEmptiesTheStack();
    void undoToTheSavedFileAsksNothingAndSavesTheSameBytes();
};

// Each row is one author's change: it must be one step, its undo must give back the document
// as it was (the dump whole, and Save's bytes), and its redo the document as it became.
void TestUndo::eachKindUndoesAndRedoesWhole_data()
{
    QTest::addColumn<bool>("withMenu");
    QTest::addColumn<Change>("change");
    const auto setting = [](Setting s, SettingValue v) {
        return Change([=](EditorDocument &d) { QVERIFY(ChangeSetting(d, s, v)); });
    };
    QTest::newRow("number of buttons") << true << setting(Setting::ButtonCount, {7, {}, {}});
    QTest::newRow("gap") << true << setting(Setting::Gap, {30, {}, {}});
    QTest::newRow("width") << true << setting(Setting::ButtonWidth, {200, {}, {}});
    QTest::newRow("height") << true << setting(Setting::ButtonHeight, {40, {}, {}});
    QTest::newRow("a scroll bar held down") << true << Change(HoldGapBar);
    QTest::newRow("Where?") << true << setting(Setting::Place, {4, {}, {}});
    QTest::newRow("orientation of the menu") << true << setting(Setting::Orientation, {0, 0, {}});
    QTest::newRow("orientation, first click") << false << setting(Setting::Orientation, {1, 1, {}});
    QTest::newRow("animation of the menu") << true << setting(Setting::Animation, {0, 2, {}});
    QTest::newRow("animation, first choice") << false << setting(Setting::Animation, {0, 13, {}});
    QTest::newRow("bitmap of another size") << true << setting(Setting::Bitmap, {0, {}, u"other.bmp"});
    QTest::newRow("bitmap that names no file") << true << setting(Setting::Bitmap, {0, {}, u"typo.bmp"});
    QTest::newRow("caption typed") << true << Change([](EditorDocument &d) { TypeCaption(d, "New menu"); });
    QTest::newRow("button properties") << true << Change([](EditorDocument &d) {
        QVERIFY(ChangeButton(d, 1, {u"&Two", u"readme.txt", 1, u"", u"Read me\r\nfirst"}));
    });
    QTest::newRow("text format") << true << Change([](EditorDocument &d) {
        TextLook look = d.textFormat();
        look.points = 14;
        look.red = 10;
        ChangeTextLook(d, look, u"Hello\r\nthere");
    });
    QTest::newRow("text area") << true << Change([](EditorDocument &d) {
        QVERIFY(ChangeTextArea(d, {15, 30, 600, 900}));
    });
    QTest::newRow("text area by a handle") << true << Change(DragHandle);
    QTest::newRow("control place") << true << Change([](EditorDocument &d) {
        QVERIFY(ChangeMinExit(d, {45, 60}));
    });
    QTest::newRow("control dragged") << true << Change(DragControl);
    QTest::newRow("buttons' place") << true << Change([](EditorDocument &d) {
        QVERIFY(MoveButtons(d, {300, 450}, ButtonsFollow::Layout));
    });
    QTest::newRow("a drag of 600 moves") << true << Change([](EditorDocument &d) { DragButtons(d, 600); });
    QTest::newRow("a nudge held") << true << Change([](EditorDocument &d) { HoldNudge(d, 8, 17); });
    QTest::newRow("Retrieve Buttons") << true << Change(RetrieveButtons);
    QTest::newRow("Find TextBox") << true << Change(ResetTextBox);
    QTest::newRow("Retrieve Window Control Area") << true << Change(RetrieveMinExit);
}

void TestUndo::eachKindUndoesAndRedoesWhole()
{
    QFETCH(bool, withMenu);
    QFETCH(Change, change);
    StartedEditor e(withMenu);
    EditorDocument &d = e.doc;
    const QByteArray before = Dump(d);
    const QByteArray beforeSaved = Saved(d);
    QVERIFY(!d.dirty());

    change(d);
    QCOMPARE(d.undoStack().count(), 1);
    QVERIFY(d.dirty());
    const QByteArray after = Dump(d);
    const QByteArray afterSaved = Saved(d);
    QVERIFY(after != before);

    d.undo();
    QCOMPARE(Dump(d), before);
    QCOMPARE(Saved(d), beforeSaved);
    QVERIFY(!d.dirty());
    d.redo();
    QCOMPARE(Dump(d), after);
    QCOMPARE(Saved(d), afterSaved);
    QVERIFY(d.dirty());
}

// What the control does when the author picks what is already there: no step, but the click
// still marks the menu (or lays it out, which marks it) as it always has.
void TestUndo::aSameValueIsNoStep_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<bool>("marks");
    QTest::newRow("the animation held") << Change([](EditorDocument &d) {
        ChangeSetting(d, Setting::Animation, {0, 13, {}});
    }) << true;
    QTest::newRow("the orientation held") << Change([](EditorDocument &d) {
        ChangeSetting(d, Setting::Orientation, {1, 1, {}});
    }) << true;
    QTest::newRow("the text format unchanged")
        << Change([](EditorDocument &d) { ChangeTextLook(d, d.textFormat(), d.defaultText()); }) << false;
    QTest::newRow("a gap out of range") << Change([](EditorDocument &d) {
        ChangeSetting(d, Setting::Gap, {150, {}, {}});
    }) << false;
    QTest::newRow("the same button") << Change([](EditorDocument &d) { ChangeButton(d, 0, d.button(0)); })
                                     << false;
    QTest::newRow("a move that goes nowhere")
        << Change([](EditorDocument &d) { ChangeMinExit(d, d.minExit()); }) << false;
}

void TestUndo::aSameValueIsNoStep()
{
    QFETCH(Change, change);
    QFETCH(bool, marks);
    StartedEditor e;
    const QByteArray before = Dump(e.doc);
    change(e.doc);
    QCOMPARE(e.doc.undoStack().count(), 0);
    QCOMPARE(e.doc.dirty(), marks);
    QCOMPARE(Dump(e.doc).replace("\"dirty\": true", "\"dirty\": false"), before);
}

void TestUndo::dirtyIsTheStackNotClean()
{
    StartedEditor e;
    EditorDocument &d = e.doc;
    ChangeSetting(d, Setting::Gap, {20, {}, {}});
    d.clearDirty(); // saved here
    ChangeSetting(d, Setting::Gap, {30, {}, {}});
    QVERIFY(d.dirty());
    d.undo(); // back to the saved state
    QVERIFY(!d.dirty());
    d.undo(); // before it
    QVERIFY(d.dirty());
    QCOMPARE(d.gap(), 10);
    d.redo();
    QVERIFY(!d.dirty());
    d.redo();
    QVERIFY(d.dirty());

    // A click on a button changes nothing Save writes, but marks the menu as it always has; the
    // next undo or redo leaves the stack alone to tell.
    d.undo();
    d.noteButtonClick();
    QVERIFY(d.dirty());
    d.redo();
    d.undo();
    QVERIFY(!d.dirty());
    // Undone steps are gone once a new one is pushed.
    ChangeSetting(d, Setting::ButtonWidth, {150, {}, {}});
    QVERIFY(!d.undoStack().canRedo());
    d.undo();
    QVERIFY(!d.dirty());
    QCOMPARE(d.gap(), 20);
}

// The typing goes on after a save: the undo stops at the saved text, not before it.
void TestUndo::aStepAfterASaveDoesNotMergeIntoTheOneBefore()
{
    StartedEditor e;
    EditorDocument &d = e.doc;
    const int gesture = d.startGesture();
    ChangeSetting(d, Setting::Caption, {0, {}, u"Ab"}, gesture);
    d.clearDirty();
    ChangeSetting(d, Setting::Caption, {0, {}, u"Abc"}, gesture);
    QCOMPARE(d.undoStack().count(), 2);
    d.undo();
    QCOMPARE(d.caption(), std::u16string(u"Ab"));
    QVERIFY(!d.dirty());
    // Two gestures of the same kind stay two steps.
    TypeCaption(d, "X");
    TypeCaption(d, "Y");
    QCOMPARE(d.undoStack().count(), 3);
}

void TestUndo::aReadEmptiesTheStack()
{
    StartedEditor e;
    EditorDocument &d = e.doc;
    TypeCaption(d, "Changed");
    DragButtons(d, 10);
    QCOMPARE(d.undoStack().count(), 2);
    d.setMenuFile(u"lumorun.ini");
    ReadEditorMenu(d);
    d.setLoadingMenu(false);
    QCOMPARE(d.undoStack().count(), 0);
    QCOMPARE(d.caption(), std::u16string(u"Main Menu"));
}

// Through the settings window's own Save and Exit, on files of a real folder.
void TestUndo::undoToTheSavedFileAsksNothingAndSavesTheSameBytes()
{
    QTemporaryDir dir;
    QVERIFY(QImage(500, 400, QImage::Format_RGB32).save(dir.filePath("back.bmp"), "BMP"));
    QStringList lines = SettingLines();
    lines += Record("One", "setup.exe");
    QVERIFY(WriteFile(dir.filePath("lumorun.ini"), QByteArray::fromStdString(MenuBytes(lines))));

    FolderFiles folder(dir.path());
    EditorDocument d(15);
    d.setFolder(&folder);
    d.setScreen({1024 * 15, 768 * 15});
    d.setLoadingMenu(true);
    ReadEditorMenu(d);
    FinishStartup(d);
    const ProgramLocation location = ProgramLocation::ForDirectory(dir.path());
    ScriptedMessages messages;
    EditorServices services;
    services.location = &location;
    services.messages = &messages;
    EditorFileActions actions(d, services, nullptr);

    actions.save();
    QCOMPARE(messages.texts().first(), QStringLiteral("Menu Saved"));
    const qsizetype shown = messages.shown.size();
    const QByteArray first = FileBytes(dir.filePath("lumorun.ini"));
    TypeCaption(d, "Other");
    DragButtons(d, 30);
    ChangeSetting(d, Setting::Gap, {40, {}, {}});
    d.undo();
    d.undo();
    d.undo();
    QVERIFY(actions.confirmExit());
    QCOMPARE(messages.shown.size(), shown); // Exit asked nothing
    actions.save();
    QCOMPARE(FileBytes(dir.filePath("lumorun.ini")), first);

    d.redo(); // past the saved state: Exit asks
    messages.answerNext(MessageAnswer::No);
    QVERIFY(!actions.confirmExit());
    QCOMPARE(messages.titles().last(), QStringLiteral("Confirm Scrap Modifications"));
}

QTEST_GUILESS_MAIN(TestUndo)
#include "test_undo.moc"
