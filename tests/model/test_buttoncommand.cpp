/*
 * Runs tables of text through the functions that classify a button's command, judge a menu name,
 * derive a fallback menu name, fill in the drive letter and take a menu name from the command
 * line. QTest calls each test slot once per row of the table built by the slot of the same name
 * ending in _data, and QFETCH reads the row back by column name. Renaming one slot of a pair, or a
 * column, therefore means renaming its counterpart.
 */
#include "model/buttoncommand.h"

#include <QtTest>

using namespace lumora;

// QTest keeps table cells by metatype, which this provides for the kind column. The macro belongs
// outside every namespace, hence the qualified name.
Q_DECLARE_METATYPE(lumora::CommandKind)

class TestButtonCommand : public QObject {
    Q_OBJECT

  private slots:
    void classifiesByForm_data();
    void classifiesByForm();
    void acceptsOnlyPlainMenuNames_data();
    void acceptsOnlyPlainMenuNames();
    void namesFallbackMenuAfterFileType_data();
    void namesFallbackMenuAfterFileType();
    void replacesEveryCdMarker_data();
    void replacesEveryCdMarker();
    void takesMenuNameFromCommandLine_data();
    void takesMenuNameFromCommandLine();
};

void TestButtonCommand::classifiesByForm_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("programDirectory");
    QTest::addColumn<CommandKind>("kind");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("directory");

    // Cells are streamed in the order the columns were added. Swapping two of the same type would
    // still compile and run.
    const auto row = [](const char *name, const QString &command, const QString &programDirectory,
                        CommandKind kind, const QString &file, const QString &directory) {
        QTest::newRow(name) << command << programDirectory << kind << file << directory;
    };
    const QString d = QStringLiteral("D:\\menu");
    const auto Shell = CommandKind::Shell;
    const auto SubMenu = CommandKind::SubMenu;
    // The test doesn't compare file and directory for an Exit row, nor directory for a sub-menu
    // row, so those empty cells are fillers.
    row("empty is exit", "", d, CommandKind::Exit, "", "");
    row("sub-menu in capitals", "LUMO_02.INI", d, SubMenu, "LUMO_02.INI", "");
    row("sub-menu mixed case", "LuMo3.iNi", d, SubMenu, "LuMo3.iNi", "");
    row("sub-menu name keeps its path", "lumo\\..\\x.ini", d, SubMenu, "lumo\\..\\x.ini", "");
    row("not ending in ini", "lumo_02.ini.bak", d, Shell, "lumo_02.ini.bak", "");
    // The percent sign becomes the program directory plus a backslash, so the text no longer
    // starts with lumo and goes to the shell. The directory is the file up to and including its
    // last backslash.
    row("percent makes a sub-menu name a document", "%lumo_02.ini", d, Shell, "D:\\menu\\lumo_02.ini",
        "D:\\menu\\");
    row("percent in program directory", "%setup.exe", d, Shell, "D:\\menu\\setup.exe", "D:\\menu\\");
    row("percent in a deeper directory", "%bin\\run.exe", "E:\\cd\\menu", Shell, "E:\\cd\\menu\\bin\\run.exe",
        "E:\\cd\\menu\\bin\\");
    row("percent alone opens the program directory", "%", d, Shell, "D:\\menu\\", "D:\\menu\\");
    // Only G: is taken from G:\app; the app folder plays no part.
    row("backslash takes the drive", "\\setup\\setup.exe", "G:\\app", Shell, "G:\\setup\\setup.exe",
        "G:\\setup\\");
    row("backslash document", "\\docs\\manual.txt", d, Shell, "D:\\docs\\manual.txt", "D:\\docs\\");
    row("bare program name", "notepad.exe", d, Shell, "notepad.exe", "");
    row("internet address", "http://www.example.com/dir/page.html", d, Shell,
        "http://www.example.com/dir/page.html", "http://www.example.com/dir/");
    row("full path document", "C:\\windows\\readme.txt", d, Shell, "C:\\windows\\readme.txt",
        "C:\\windows\\");
    row("directory with backslash", "C:\\windows\\", d, Shell, "C:\\windows\\", "C:\\windows\\");
    row("directory without backslash", "C:\\windows", d, Shell, "C:\\windows", "C:\\");
}

void TestButtonCommand::classifiesByForm()
{
    QFETCH(QString, command);
    QFETCH(QString, programDirectory);
    QFETCH(CommandKind, kind);
    QFETCH(QString, file);
    QFETCH(QString, directory);

    const ClassifiedCommand classified = ClassifyCommand(command, programDirectory);
    QCOMPARE(classified.kind, kind);
    if (kind == CommandKind::Exit)
        return;
    QCOMPARE(classified.file, file);
    if (kind == CommandKind::Shell)
        QCOMPARE(classified.directory, directory);
}

void TestButtonCommand::acceptsOnlyPlainMenuNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("plain");

    QTest::newRow("plain") << "lumo_02.ini" << true;
    // Two dots are refused as the whole name, not as part of a longer one.
    QTest::newRow("double dot inside a name") << "lumo..ini" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("parent") << ".." << false;
    QTest::newRow("backslash path") << "..\\lumo.ini" << false;
    QTest::newRow("slash path") << "sub/lumo.ini" << false;
    // There is no separator here, yet the colon selects a drive, so the name isn't plain.
    QTest::newRow("drive relative") << "E:lumo.ini" << false;
}

void TestButtonCommand::acceptsOnlyPlainMenuNames()
{
    QFETCH(QString, name);
    QFETCH(bool, plain);
    QCOMPARE(IsPlainMenuName(name), plain);
}

void TestButtonCommand::namesFallbackMenuAfterFileType_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("menu");

    const auto row = [](const char *name, const QString &file, const QString &menu) {
        QTest::newRow(name) << file << menu;
    };
    // The text after the last dot gets .INI appended and keeps its own case; without a dot the
    // whole name is used.
    row("document on the medium", "D:\\docs\\guide.xyz", "xyz.INI");
    row("last dot counts", "pack.tar.gz", "gz.INI");
    row("no dot", "noext", "noext.INI");
}

void TestButtonCommand::namesFallbackMenuAfterFileType()
{
    QFETCH(QString, file);
    QFETCH(QString, menu);
    QCOMPARE(FallbackMenuName(file), menu);
}

void TestButtonCommand::replacesEveryCdMarker_data()
{
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QChar>("drive");
    QTest::addColumn<QString>("replaced");

    QTest::newRow("drive of a path") << "%CD%:\\doc.txt" << QChar('D') << "D:\\doc.txt";
    QTest::newRow("twice") << "%CD%%CD%" << QChar('D') << "DD";
    QTest::newRow("at the end") << "/s /src=%CD%" << QChar('G') << "/s /src=G";
    QTest::newRow("none") << "/quiet" << QChar('D') << "/quiet";
    QTest::newRow("empty") << "" << QChar('D') << "";
    // Searching again from the start also catches a marker formed by a replacement.
    QTest::newRow("re-formed marker") << "%%CD%D%" << QChar('C') << "C";
}

// In the last row, %%CD%D% with drive C first becomes %CD% and then C; a single pass would stop at
// %CD%. Each replacement turns four characters into one, so searching again must end.
void TestButtonCommand::replacesEveryCdMarker()
{
    QFETCH(QString, argument);
    QFETCH(QChar, drive);
    QFETCH(QString, replaced);
    QCOMPARE(ReplaceCdDrive(argument, drive), replaced);
}

void TestButtonCommand::takesMenuNameFromCommandLine_data()
{
    QTest::addColumn<QString>("commandLine");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("endSilently");

    const auto row = [](const char *name, const QString &commandLine, const QString &menu, bool endSilently) {
        QTest::newRow(name) << commandLine << menu << endSilently;
    };
    row("empty", "", "lumorun.ini", false);
    row("path dropped", "E:\\menus\\lumo_02.ini", "lumo_02.ini", false);
    row("name alone", "lumo_02.ini", "lumo_02.ini", false);
    // Nothing separates the drive from the name, so the expected outcome is a silent end, and the
    // name cell isn't compared. In the last row the colon is dropped with the path, so lumo.ini is
    // accepted.
    row("drive relative", "E:lumo_02.ini", "", true);
    row("posix path", "/media/x/lumo_02.ini", "lumo_02.ini", false);
    row("quotes and spaces kept", "\"lumo 02.ini\" ", "\"lumo 02.ini\" ", false);
    row("colon before the last separator", "E:\\a:b\\lumo.ini", "lumo.ini", false);
}

void TestButtonCommand::takesMenuNameFromCommandLine()
{
    QFETCH(QString, commandLine);
    QFETCH(QString, name);
    QFETCH(bool, endSilently);

    const CommandLineName result = MenuNameFromCommandLine(commandLine);
    QCOMPARE(result.endSilently, endSilently);
    if (!endSilently)
        QCOMPARE(result.name, name);
}

QTEST_APPLESS_MAIN(TestButtonCommand)
#include "test_buttoncommand.moc"
