/*
 * Checks the step between dialog and document: which values a dialog is opened with, and what OK
 * or Cancel leaves in the document. The calls under test run their dialog modally and block, so
 * each test first hands WhenModalShows a function that fills in the dialog and closes it, then
 * makes the call and looks at the document. Values set on the document directly count as its saved
 * state; a change made through OK makes it dirty.
 */
#include "authoring/textinput.h"
#include "editor/dialogs/editordialogs.h"
#include "editor/document/editordocument.h"
#include "platform/programlocation.h"

#include "support_modal.h"
#include "tests/support/scriptedmessages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

using namespace lumora;
using namespace lumora::test;

namespace {

// QVERIFY returns from this helper alone: a file that cannot be made is recorded as a failure, but
// the calling test runs on.
void Touch(const QString &path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
}

// The cast is unchecked, so the name must belong to a line edit.
QLineEdit &Line(QWidget &dialog, const char *name)
{
    return static_cast<QLineEdit &>(ChildNamed(dialog, name));
}

const MenuButton Setup{u"&Setup", u"\\setup.exe", 0, u"/s", u"Installs it.\r\nNow."};

} // namespace

class TestEditorDialogs : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void okStoresTheFieldsAsOneStep();
    void cancelStoresNothing();
    void emptyCaptionProposesTheFirstBitmap();
    void exitFlagOfTheMenuSurvivesTheDialog();
    void textFormatOkAppliesAndMarksTheMenu();
    void textFormatCancelChangesNothing();

  private:
    // One folder serves all the tests and init() does not empty it, so the bitmaps made by one
    // test are still there for those after it.
    QTemporaryDir m_dir;
    ScriptedMessages m_messages;
    ProgramLocation m_location;
    EditorServices m_services;
};

void TestEditorDialogs::init()
{
    // Runs before each test. The services point at these members, so they are assigned in place
    // and start with an empty message list.
    m_messages = ScriptedMessages();
    m_location = ProgramLocation::ForDirectory(m_dir.path());
    m_services.location = &m_location;
    m_services.messages = &m_messages;
}

void TestEditorDialogs::okStoresTheFieldsAsOneStep()
{
    EditorDocument document;
    // Leaves neither an undo step nor a dirty document, as the count of 1 and the clean state
    // after undo show further down.
    document.setButton(2, Setup);
    WhenModalShows([](QWidget &dialog) {
        QCOMPARE(Line(dialog, "Text1_0").text(), QStringLiteral("&Setup"));
        Line(dialog, "Text1_0").setText("&Install");
        Line(dialog, "Text1_1").setText("\\disk1/setup.exe");
        Line(dialog, "Text1_2").setText("%CD%:\\x");
        static_cast<QPlainTextEdit &>(ChildNamed(dialog, "Text1_3")).setPlainText("One\nTwo");
        static_cast<QCheckBox &>(ChildNamed(dialog, "Check1")).setChecked(true);
        ClickChild(dialog, "Command1");
    });
    QVERIFY(EditButtonProperties(document, 2, m_services, nullptr));
    // The slash is turned, the tick becomes 1, %CD% is stored as typed, and the line break typed
    // as LF is stored as CR LF.
    QCOMPARE(document.button(2),
             (MenuButton{u"&Install", u"\\disk1\\setup.exe", 1, u"%CD%:\\x", u"One\r\nTwo"}));
    QVERIFY(m_messages.shown.isEmpty());
    // The OK is one step: undone, the button is as it was and nothing is left to save.
    QVERIFY(document.dirty());
    QCOMPARE(document.undoStack().count(), 1);
    document.undo();
    QCOMPARE(document.button(2), Setup);
    QVERIFY(!document.dirty());
}

void TestEditorDialogs::cancelStoresNothing()
{
    EditorDocument document;
    document.setButton(0, Setup);
    WhenModalShows([](QWidget &dialog) {
        for (const char *name : {"Text1_0", "Text1_1", "Text1_2"}) {
            Line(dialog, name).setText("changed");
        }
        static_cast<QPlainTextEdit &>(ChildNamed(dialog, "Text1_3")).setPlainText("changed");
        static_cast<QCheckBox &>(ChildNamed(dialog, "Check1")).setChecked(true);
        ClickChild(dialog, "Command3");
    });
    QVERIFY(!EditButtonProperties(document, 0, m_services, nullptr));
    QCOMPARE(document.button(0), Setup);
}

void TestEditorDialogs::emptyCaptionProposesTheFirstBitmap()
{
    // Logo.BMP is expected: the ending matches in either case and the name sorts before
    // splash.bmp. The text file is no bitmap, and .a.bmp is passed over although it would sort
    // first.
    for (const char *name : {"splash.bmp", "Logo.BMP", "readme.txt", ".a.bmp"}) {
        Touch(QDir(m_dir.path()).filePath(name));
    }
    EditorDocument document;
    document.setButton(0, {u"", u"\\a.exe", 0, u"", u""});
    QString proposed;
    WhenModalShows([&](QWidget &dialog) {
        proposed = Line(dialog, "Text1_0").text();
        ClickChild(dialog, "Command3");
    });
    EditButtonProperties(document, 0, m_services, nullptr);
    QCOMPARE(proposed, QStringLiteral("Logo.BMP"));
}

void TestEditorDialogs::exitFlagOfTheMenuSurvivesTheDialog()
{
    EditorDocument document;
    // Any ticked box could be stored as 1, as happens when an author ticks it. A menu that already
    // holds 7 must show the tick and keep its 7 when OK changes nothing.
    document.setButton(0, {u"Go", u"\\a.exe", 7, u"", u""});
    bool shownTicked = false;
    WhenModalShows([&](QWidget &dialog) {
        shownTicked = static_cast<QCheckBox &>(ChildNamed(dialog, "Check1")).isChecked();
        ClickChild(dialog, "Command1");
    });
    QVERIFY(EditButtonProperties(document, 0, m_services, nullptr));
    QVERIFY(shownTicked);
    QCOMPARE(document.button(0).exitFlag, 7);
}

void TestEditorDialogs::textFormatOkAppliesAndMarksTheMenu()
{
    EditorDocument document;
    document.setDefaultText(u"Welcome");
    // 100 points is not in the size list, which leads to the 8.25 expected below.
    document.setTextFormat({100, true, false, false, 1, 2, 3});
    QString sample;
    WhenModalShows([&](QWidget &dialog) {
        sample = ChildNamed(dialog, "Label2").property("text").toString();
        static_cast<QPlainTextEdit &>(ChildNamed(dialog, "Text1")).setPlainText("Hello\nthere");
        static_cast<QScrollBar &>(ChildNamed(dialog, "SlideClr_1")).setValue(200);
        // A click toggles the box, so underline goes from false to true; the scroll bar above
        // changes green alone and leaves 1 and 3 as they were.
        ClickChild(dialog, "Check1");
        ClickChild(dialog, "Command1");
    });
    // Without a fourth argument the sample shows the document's default text.
    QVERIFY(EditTextFormat(document, m_services, nullptr));
    QCOMPARE(sample, QStringLiteral("Welcome"));
    QCOMPARE(document.defaultText(), u"Hello\r\nthere");
    // Nothing of the size list was picked: the sample's own 8.25 points.
    QCOMPARE(document.textFormat(), (TextLook{8.25, true, false, true, 1, 200, 3}));
    QVERIFY(document.dirty());
}

void TestEditorDialogs::textFormatCancelChangesNothing()
{
    EditorDocument document;
    document.setDefaultText(u"Welcome");
    // Read after the default text is set and before the dialog opens; the size picked in the
    // dialog must not reach it.
    const TextLook before = document.textFormat();
    WhenModalShows([&](QWidget &dialog) {
        static_cast<QComboBox &>(ChildNamed(dialog, "Combo1")).setCurrentIndex(20);
        static_cast<QPlainTextEdit &>(ChildNamed(dialog, "Text1")).setPlainText("changed");
        ClickChild(dialog, "Command2");
    });
    // A sample text is passed here, and it must not end up as the default text either.
    QVERIFY(!EditTextFormat(document, m_services, nullptr, QStringLiteral("A description")));
    QCOMPARE(document.textFormat(), before);
    QCOMPARE(document.defaultText(), u"Welcome");
    QVERIFY(!document.dirty());
}

QTEST_MAIN(TestEditorDialogs)
#include "test_editordialogs.moc"
