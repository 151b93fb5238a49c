/*
 * Checks the decisions behind the editor's dialogs without opening one: whether OK may store a
 * button, which exit flag is written, which bitmap is offered, and how font sizes and styles map
 * to list entries. Most cases are rows of a data function read by the test of the same name. Where
 * a rule asks the user something, ScriptedMessages gives the row's answers and records the titles
 * shown.
 */
#include "editor/dialogs/buttonpropertiesrules.h"
#include "editor/dialogs/dialogtexts.h"
#include "editor/dialogs/textformatrules.h"

#include "tests/support/scriptedmessages.h"

#include <QTest>

using namespace lumora;
using lumora::test::ScriptedMessages;

// Lets OkFocus be stored in a QVariant, which a test data column needs. It has to stand outside
// any namespace and before the first use.
Q_DECLARE_METATYPE(lumora::OkFocus)

class TestDialogRules : public QObject {
    Q_OBJECT

  private slots:
    void okChecks_data();
    void okChecks();
    void okQuestionTexts();
    void exitFlag_data();
    void exitFlag();
    void firstBitmapName_data();
    void firstBitmapName();
    void sizeList_data();
    void sizeList();
    void styleOptions();
};

// Each row gives the two fields and the user's answers, then what must follow: the messages shown,
// whether the button is stored, the command as it is left and where the focus goes. An unusable
// caption or command ends the check with one message and the command untouched. After that slashes
// are replaced, and a command without a leading backslash is queried.
void TestDialogRules::okChecks_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QList<MessageAnswer>>("answers");
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<bool>("store");
    QTest::addColumn<QString>("finalCommand");
    QTest::addColumn<OkFocus>("focus");

    const QString editor = EditorMessageTitle();
    const QString noPath = QStringLiteral("No Path Information");
    const QString noCommand = QStringLiteral("No Command Information");
    using A = MessageAnswer;
    QTest::newRow("empty caption: one message, nothing replaced")
        << ""
        << "a/b" << QList<A>{} << QStringList{editor} << false << "a/b" << OkFocus::None;
    QTest::newRow("a caption the menu file cannot store: named, nothing replaced")
        << QString::fromUtf8("Старт") << "a/b" << QList<A>{} << QStringList{editor} << false << "a/b"
        << OkFocus::None;
    QTest::newRow("a command the menu file cannot store")
        << "Doc" << QString::fromUtf8("\\docs\\файл.txt") << QList<A>{} << QStringList{editor} << false
        << QString::fromUtf8("\\docs\\файл.txt") << OkFocus::None;
    // The result begins with a backslash, so no path question follows and no answer is needed.
    QTest::newRow("slashes replaced without a question") << "Setup"
                                                         << "\\setup/setup.exe" << QList<A>{} << QStringList{}
                                                         << true << "\\setup\\setup.exe" << OkFocus::None;
    QTest::newRow("forward slash first becomes a leading backslash")
        << "Setup"
        << "/setup/setup.exe" << QList<A>{} << QStringList{} << true << "\\setup\\setup.exe" << OkFocus::None;
    QTest::newRow("http keeps its slashes, Yes stores")
        << "Web"
        << "http://example.org/a.html" << QList<A>{A::Yes} << QStringList{noPath} << true
        << "http://example.org/a.html" << OkFocus::None;
    // The address prefix is matched without regard to case.
    QTest::newRow("HTTPS in capitals keeps its slashes")
        << "Web"
        << "HTTPS://example.org/" << QList<A>{A::Yes} << QStringList{noPath} << true << "HTTPS://example.org/"
        << OkFocus::None;
    QTest::newRow("ftp keeps its slashes, No stays")
        << "Files"
        << "ftp://example.org/pub" << QList<A>{A::No} << QStringList{noPath} << false
        << "ftp://example.org/pub" << OkFocus::CommandSelected;
    QTest::newRow("sub-menu, Yes stores")
        << "More"
        << "lumo_02.ini" << QList<A>{A::Yes} << QStringList{noPath} << true << "lumo_02.ini" << OkFocus::None;
    QTest::newRow("sub-menu, No selects the command")
        << "More"
        << "lumo_02.ini" << QList<A>{A::No} << QStringList{noPath} << false << "lumo_02.ini"
        << OkFocus::CommandSelected;
    // The replacement comes before the question, so No keeps the button from being stored but
    // leaves docs\\a.txt in the field.
    QTest::newRow("replaced even when the question is answered No")
        << "Doc"
        << "docs/a.txt" << QList<A>{A::No} << QStringList{noPath} << false << "docs\\a.txt"
        << OkFocus::CommandSelected;
    QTest::newRow("empty command, Yes makes an exit button")
        << "Exit"
        << "" << QList<A>{A::Yes} << QStringList{noCommand} << true << "" << OkFocus::None;
    // With nothing in the field to select, No only moves the focus there, unlike the path
    // question, which selects the command.
    QTest::newRow("empty command, No focuses the command")
        << "Exit"
        << "" << QList<A>{A::No} << QStringList{noCommand} << false << "" << OkFocus::Command;
    // Shorter than any address prefix, so the comparison must cope with that; the slash is then
    // replaced as in any other command.
    QTest::newRow("short command that is no address")
        << "X"
        << "h/" << QList<A>{A::Yes} << QStringList{noPath} << true << "h\\" << OkFocus::None;
}

void TestDialogRules::okChecks()
{
    QFETCH(QString, caption);
    QFETCH(QString, command);
    QFETCH(QList<MessageAnswer>, answers);
    ScriptedMessages messages(answers);

    // Only the caption and the command vary; the other fields hold fixed values that no row
    // depends on.
    const OkVerdict verdict = CheckButtonFields({caption, command, "arg", "text", false}, messages);

    // Compares the whole list, so a missing, extra or misplaced message fails the row.
    QTEST(messages.titles(), "titles");
    QTEST(verdict.store, "store");
    QTEST(verdict.command, "finalCommand");
    QTEST(verdict.focus, "focus");
}

void TestDialogRules::okQuestionTexts()
{
    const Message caption = CaptionMissingMessage();
    QCOMPARE(caption.text, QStringLiteral("You must enter a caption for the button."));
    QCOMPARE(caption.buttons, MessageButtons::Ok);

    const Message noPath = NoPathInformationQuestion();
    QCOMPARE(noPath.icon, MessageIcon::Question);
    QCOMPARE(noPath.buttons, MessageButtons::YesNo);
    QCOMPARE(noPath.text, QStringLiteral("Just a note to say you must add a leading slash, \"\\\"\r"
                                         "if you wish to open a file or start a program on the\r"
                                         "CD (unless its another INI)\r\r"
                                         "Would would you like to keep your current command?"));
    QCOMPARE(NoCommandInformationQuestion().text,
             QStringLiteral("You currently have a blank command line, which will\r"
                            "function as an exit button in the program\r\r"
                            "Do you wish to make this button an exit button??"));
    QCOMPARE(ArgumentQuickInfoMessage().icon, MessageIcon::Information);
    QVERIFY(ArgumentQuickInfoMessage().text.contains(
        QStringLiteral("G:\\dir\\doc.ext would be %CD%:\\dir\\doc.ext\r Please note")));
    // Fifteen pieces mean fourteen carriage returns in the text.
    QCOMPARE(CommandQuickInfoMessage().text.split(QLatin1Char('\r')).size(), 15); // lines
}

// A ticked box keeps any nonzero value as it was read, so 5 stays 5 and -1 stays -1; only a former
// 0 becomes 1. A cleared box stores 0 whatever was there.
void TestDialogRules::exitFlag_data()
{
    QTest::addColumn<int>("original");
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<int>("stored");
    QTest::newRow("0 left cleared") << 0 << false << 0;
    QTest::newRow("0 ticked") << 0 << true << 1;
    QTest::newRow("1 left ticked") << 1 << true << 1;
    QTest::newRow("1 cleared") << 1 << false << 0;
    QTest::newRow("-1 shown ticked and kept") << -1 << true << -1;
    QTest::newRow("5 kept") << 5 << true << 5;
    QTest::newRow("5 cleared") << 5 << false << 0;
}

void TestDialogRules::exitFlag()
{
    QFETCH(int, original);
    QFETCH(bool, ticked);
    QTEST(StoredExitFlag(original, ticked), "stored");
}

void TestDialogRules::firstBitmapName_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("expected");
    // Logo.BMP is expected although splash.bmp is handed in first, so the position in this list
    // does not decide; the capital extension still counts as a bitmap.
    QTest::newRow("in listing order, any case")
        << QStringList{"splash.bmp", "readme.txt", "Logo.BMP"} << "Logo.BMP";
    // The extension must end the name, so a.bmp.txt does not qualify and the result is empty.
    QTest::newRow("none") << QStringList{"readme.txt", "a.bmp.txt"} << "";
}

void TestDialogRules::firstBitmapName()
{
    QFETCH(QStringList, names);
    QTEST(FirstBitmapName(names), "expected");
}

// The list runs from size 4 at index 0 to size 72 at index 68. A size is rounded with halves going
// up and then lowered by 4: 8.5 becomes 9 and gives index 5.
void TestDialogRules::sizeList_data()
{
    QTest::addColumn<double>("size");
    QTest::addColumn<int>("index"); // -1: nothing selected
    QTest::newRow("9") << 9.0 << 5;
    QTest::newRow("8.5 rounds up") << 8.5 << 5;
    QTest::newRow("8.25") << 8.25 << 4;
    // Rounds to 10, index 6. Together with 8.5 this rules out rounding halves to the even number,
    // which would give 8 for that one.
    QTest::newRow("9.5 rounds up, not to even") << 9.5 << 6;
    QTest::newRow("4") << 4.0 << 0;
    QTest::newRow("3.5 rounds to 4") << 3.5 << 0;
    // Rounds to 3, just below the list, so nothing is selected.
    QTest::newRow("3.49") << 3.49 << -1;
    QTest::newRow("72.49") << 72.49 << 68;
    // Rounds to 73, one past the end, while 72.49 still gives the last entry.
    QTest::newRow("72.5") << 72.5 << -1;
    QTest::newRow("100") << 100.0 << -1;
    QTest::newRow("negative") << -9.0 << -1;
}

void TestDialogRules::sizeList()
{
    QFETCH(double, size);
    QFETCH(int, index);
    const std::optional<int> found = SizeListIndex(size);
    // No entry is turned into -1, the value the data column uses for it.
    QCOMPARE(found.value_or(-1), index);
    if (found) {
        // The way back gives the rounded size, not the one put in: 8.5 finds index 5, and index 5
        // stands for 9.
        QCOMPARE(SizeOfListIndex(*found), int(std::floor(size + 0.5)));
    }
}

// Bold counts 1 and italic 2, so the four options are the sums 0 to 3.
void TestDialogRules::styleOptions()
{
    for (int option = 0; option < 4; ++option) {
        QCOMPARE(StyleOption(StyleIsBold(option), StyleIsItalic(option)), option);
    }
    // The loop would also pass if bold and italic were swapped in all three functions; these fixed
    // values pin down which is which.
    QCOMPARE(StyleOption(true, true), 3);
    QCOMPARE(StyleOption(false, true), 2);
    QCOMPARE(StyleOption(true, false), 1);
}

// Runs with a QCoreApplication only, so nothing tested here may create a widget.
QTEST_GUILESS_MAIN(TestDialogRules)
#include "test_dialogrules.moc"
