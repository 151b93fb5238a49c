// lumotool's editor commands as authors and scripts use them, and the round trips between the
// editor and the player through the files they exchange: the real executable, its output, its
// exit codes, and the player's own reading and drawing of what the editor wrote.
#include "tests/support/files.h"
#include "tests/support/processes.h"
#include "tests/support/tinydisk.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace lumora::test;

namespace {

// Parses what the tool printed on standard output. Output that is not JSON gives an empty object,
// and a key missing from it reads as 0, false or an empty string, so the lookup itself does not
// fail; a comparison with a distinctive value does.
QJsonObject Json(const ToolRun &run)
{
    return QJsonDocument::fromJson(run.out).object();
}

// Fixtures are read in place from the source data, so a test must send its output to a folder of
// its own.
QString Fixture(const QString &name)
{
    return TestData("editordoc/" + name);
}

// Builds the bytes of a menu file: every line, the last one too, ends in CR LF, and an empty
// string becomes an empty line that still counts as a field. Latin-1 matters for "¶", which
// becomes the single byte B6; UTF-8 would write two bytes.
QByteArray Lines(const QStringList &lines)
{
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += line.toLatin1() + "\r\n";
    return bytes;
}

// The 25 settings lines that come before the button records. The format goes by position, so
// adding or dropping a line shifts every later field. Only the eighth and ninth lines, the first
// button's top and left in pixels, can be chosen. Callers append five lines for each button:
// caption, command, exit flag, argument and description.
QStringList Settings(const QString &bTop = "8", const QString &bLeft = "8")
{
    return {"Lumora Programmer Menu Definition File. Version: 4.0.0",
            "Test",
            "none.bmp",
            "0",
            "5",
            "100",
            "25",
            bTop,
            bLeft,
            "0",
            "0",
            "0",
            "",
            "9",
            "False",
            "False",
            "False",
            "0",
            "0",
            "0",
            "160",
            "8",
            "400",
            "128",
            "0"};
}

} // namespace

// Qt Test runs the private slots in the order declared, and a slot ending in _data supplies the
// rows for the slot of the same name. The tests share no state: each starts the tool as a separate
// process, and those that write do so in a temporary folder or disk of their own.
class TestEditorCommands : public QObject {
    Q_OBJECT

  private slots:
    void dumpShowsWhatTheEditorHoldsAfterStartUp();
    void dumpAtAnotherDensity();
    void dumpMessages_data();
    void dumpMessages();
    void usageErrors_data();
    void usageErrors();
    void resaveWritesWhatSaveWould();
    void resaveFailures();
    void resaveOnAFullDiskKeepsTheOldFile_data();
    void resaveOnAFullDiskKeepsTheOldFile();
    void resaveKilledAtEachStep_data();
    void resaveKilledAtEachStep();
    void aMenuMadeInTheEditorIsWhatThePlayerReads();
    void demoMenusRenderTheSameAfterTheEditorSavedThem();
};

void TestEditorCommands::dumpShowsWhatTheEditorHoldsAfterStartUp()
{
    // "--as editor" selects the editor's reading of the file; without it dump gives the player's,
    // as aMenuMadeInTheEditorIsWhatThePlayerReads uses it.
    const ToolRun run = Lumotool({"dump", "--as", "editor", Fixture("everything.ini")});
    QCOMPARE(run.exitCode, 0);
    const QJsonObject dump = Json(run);
    const QJsonObject settings = dump["settings"].toObject();
    QCOMPARE(settings["buttonCount"].toInt(), 20);
    QCOMPARE(settings["gap"].toInt(), 4);
    QCOMPARE(settings["width"].toInt(), 150);
    QCOMPARE(settings["height"].toInt(), 22);
    QCOMPARE(settings["bitmap"].toString(), QString("back.bmp"));
    QCOMPARE(settings["caption"].toString(), QString::fromUtf8("Café Demo – Main Menu"));
    QCOMPARE(settings["animation"].toInt(), 13);
    QCOMPARE(settings["align"].toInt(), 0);
    QCOMPARE(settings["displayPos"].toInt(), 3);
    QCOMPARE(settings["fileName"].toString(), QString("everything.ini"));
    QCOMPARE(settings["useDefault"].toBool(), false);

    const QJsonArray buttons = dump["buttons"].toArray();
    QCOMPARE(buttons.size(), 20);
    // Button positions and sizes are not in pixels but in units of 15 to a pixel by default: the
    // width of 150 pixels becomes 2250 and the height of 22 becomes 330.
    const QJsonObject first = buttons[0].toObject();
    QCOMPARE(first["caption"].toString(), QString("&Install"));
    QCOMPARE(first["command"].toString(), QString("setup.exe"));
    QCOMPARE(first["exitFlag"].toInt(), 1);
    QCOMPARE(first["argument"].toString(), QString("/s %CD%:\\log.txt"));
    QCOMPARE(first["description"].toString(), QString("Installs the program\r\ninto C:\\Program Files"));
    QCOMPARE(first["left"].toInt(), 180); // 12 pixels
    QCOMPARE(first["top"].toInt(), 120);  // 8.466667 read as 8 pixels
    QCOMPARE(first["width"].toInt(), 2250);
    QCOMPARE(first["height"].toInt(), 330);
    // Buttons stack downwards from the first one: its top of 120, its height of 330 and the gap of
    // 4 pixels, 60 units, put the second at 510.
    QCOMPARE(buttons[1].toObject()["top"].toInt(), 120 + 330 + 60);
    QCOMPARE(buttons[2].toObject()["exitFlag"].toInt(), 2);
    QCOMPARE(buttons[19].toObject()["caption"].toString(), QString("E&xit"));

    // Whole objects are compared, so an additional or missing key fails as well as a wrong number.
    // The same 15 units apply: a left edge of 3000 is pixel 200.
    QCOMPARE(dump["textArea"].toObject(),
             (QJsonObject{{"left", 3000}, {"top", 600}, {"right", 9300}, {"bottom", 4500}}));
    QCOMPARE(dump["minExit"].toObject(), (QJsonObject{{"left", 9000}, {"top", 75}}));
    QCOMPARE(dump["animr"].toInt(), 6);
    QCOMPARE(dump["loadOrd"].toInt(), 1);
    QCOMPARE(dump["dirty"].toBool(), false);
    // The message has to be present and null. A key that is absent reads as undefined, which
    // isNull() does not accept.
    QVERIFY(dump["message"].isNull());
}

void TestEditorCommands::dumpAtAnotherDensity()
{
    // With 12 units to a pixel the same file must give 144 for the left edge of 12 pixels, where
    // the default gives 180. This shows that the density is applied to the pixel values and is not
    // fixed at 15.
    const QJsonObject dump =
        Json(Lumotool({"dump", "--as", "editor", Fixture("everything.ini"), "--twipp", "12"}));
    const QJsonObject first = dump["buttons"].toArray()[0].toObject();
    QCOMPARE(first["left"].toInt(), 12 * 12);
    QCOMPARE(first["width"].toInt(), 150 * 12);
    QCOMPARE(dump["minExit"].toObject()["left"].toInt(), 600 * 12);
}

// Exit code and message are separate columns because a message does not mean failure: the last two
// rows expect one together with exit code 0.
void TestEditorCommands::dumpMessages_data()
{
    QTest::addColumn<QByteArray>("menu"); // empty: no file
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("buttons");
    // One record more than the 20 the editor holds, each of five lines, so the row meets the limit
    // at its first excess.
    QByteArray twentyOne = Lines(Settings());
    for (int i = 0; i < 21; ++i)
        twentyOne += Lines({QString("B%1").arg(i), "", "0", "", ""});
    QTest::newRow("not found") << QByteArray() << QStringList{} << 1 << "INI File not found." << 1;
    // This row and the next enclose the smallest screen allowed: 640 x 480 is refused, while
    // exactly 800 x 600 passes. The message breaks its lines with a bare carriage return, and the
    // comparison is exact.
    QTest::newRow("a screen of 640 x 480") << Lines(Settings()) << QStringList{"--screen", "640x480"} << 1
                                           << "Your screen resolution is too low to run the Menu Editor.\r"
                                              "It requires an 800 x 600 pixel screen or better.\r\r"
                                              "Please adjust your display and retry."
                                           << 1;
    // The null QString stands for no message at all, which dumpMessages tells apart from an empty
    // one.
    QTest::newRow("a screen of 800 x 600") << Lines(Settings() + QStringList{"One", "", "0", "", ""})
                                           << QStringList{"--screen", "800x600"} << 0 << QString() << 1;
    QTest::newRow("21 records") << twentyOne << QStringList{} << 0
                                << "This menu holds more than 20 buttons. The editor shows the first 20;"
                                   " saving it keeps only those."
                                << 20;
    // A top of 2000 pixels lies below the window. The editor moves the buttons and says so, but
    // the menu still loads, hence exit code 0.
    QTest::newRow("a first button off the window")
        << Lines(Settings("2000", "10") + QStringList{"One", "", "0", "", ""}) << QStringList{} << 0
        << "The Buttons appeared to be placed off the form,\rand so have been readjusted to appear on the "
           "form"
        << 1;
}

void TestEditorCommands::dumpMessages()
{
    QFETCH(QByteArray, menu);
    QFETCH(QStringList, options);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    QFETCH(int, buttons);
    QTemporaryDir dir;
    // Without this file the path below names nothing, which is how the "not found" row comes
    // about.
    if (!menu.isEmpty())
        QVERIFY(WriteFile(dir.filePath("lumo_01.ini"), menu));
    const ToolRun run =
        Lumotool(QStringList{"dump", "--as", "editor", dir.filePath("lumo_01.ini")} + options);
    QCOMPARE(run.exitCode, exitCode);
    const QJsonObject dump = Json(run);
    QCOMPARE(dump["message"].toString(), message);
    // QString treats null and empty as equal, so the comparison above would accept an empty
    // message where none is expected. This one also requires the JSON value to be null exactly
    // when the row's message is.
    QCOMPARE(dump["message"].isNull(), message.isNull());
    // Rows that fail give no button list to count, so their number in the last column is not
    // looked at.
    if (exitCode == 0)
        QCOMPARE(dump["buttons"].toArray().size(), buttons);
}

// Each row is a command line that has to be refused for its form. The files named need not exist,
// because a missing menu would give exit code 1 and not the 2 that usageErrors expects.
void TestEditorCommands::usageErrors_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("--as without a reader") << QStringList{"dump", "x.ini", "--as"};
    QTest::newRow("--as the player") << QStringList{"dump", "--as", "player", "x.ini"};
    QTest::newRow("--as twice") << QStringList{"dump", "--as", "editor", "--as", "editor", "x.ini"};
    QTest::newRow("resave without an output") << QStringList{"resave", "--as", "editor", "x.ini"};
    QTest::newRow("resave as the player") << QStringList{"resave", "x.ini", "-o", "y.ini"};
    QTest::newRow("render as the editor") << QStringList{"render", "--as", "editor", "x.ini", "-o", "y.png"};
    QTest::newRow("dump with an output") << QStringList{"dump", "--as", "editor", "x.ini", "-o", "y"};
    QTest::newRow("no menu") << QStringList{"dump", "--as", "editor"};
    // Zero units to a pixel is refused as a usage error, before it can scale anything.
    QTest::newRow("a bad density") << QStringList{"resave", "--as", "editor",  "x.ini",
                                                  "-o",     "y",    "--twipp", "0"};
}

void TestEditorCommands::usageErrors()
{
    QFETCH(QStringList, arguments);
    const ToolRun run = Lumotool(arguments);
    // Exit code 2 is kept for a wrong command line; a file that cannot be read or written gives 1.
    // Scripts can tell the two apart by this.
    QCOMPARE(run.exitCode, 2);
    QVERIFY(run.err.contains("usage:"));
}

void TestEditorCommands::resaveWritesWhatSaveWould()
{
    QTemporaryDir dir;
    const QString out = dir.filePath("out.ini");
    const ToolRun run = Lumotool({"resave", "--as", "editor", Fixture("everything.ini"), "-o", out});
    QCOMPARE(run.exitCode, 0);
    // The one difference the file's rules give: the first button's top loses its fraction.
    QByteArray expected = FileBytes(Fixture("everything.ini"));
    // The line ends on both sides restrict the replacement to a line that holds nothing else, so
    // the same digits inside a longer field would stay.
    expected.replace("\r\n8.466667\r\n", "\r\n8\r\n");
    QCOMPARE(FileBytes(out), expected);
    // Hidden files are listed too, so a temporary file left behind by the save would show up here.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"out.ini"});

    // Resaved again, it stays as it is.
    const QString again = dir.filePath("again.ini");
    // The top is already the whole number 8 after the first pass, so a second pass has nothing
    // left to round and must give the same bytes.
    QCOMPARE(Lumotool({"resave", "--as", "editor", out, "-o", again}).exitCode, 0);
    QCOMPARE(FileBytes(again), expected);
}

void TestEditorCommands::resaveFailures()
{
    QTemporaryDir dir;
    // Known contents at the output path show whether a failed load touches it.
    QVERIFY(WriteFile(dir.filePath("old.ini"), "old"));
    // The menu is missing while the output exists: the tool has to fail on reading before it opens
    // or empties the output.
    ToolRun run =
        Lumotool({"resave", "--as", "editor", dir.filePath("missing.ini"), "-o", dir.filePath("old.ini")});
    QCOMPARE(run.exitCode, 1);
    QVERIFY(run.err.contains("INI File not found."));
    QCOMPARE(FileBytes(dir.filePath("old.ini")), QByteArray("old"));

    // The output's folder does not exist. The tool reports this and does not create the folder,
    // which the listing at the end confirms.
    run = Lumotool(
        {"resave", "--as", "editor", Fixture("everything.ini"), "-o", dir.filePath("no/such/out.ini")});
    QCOMPARE(run.exitCode, 1);
    QVERIFY(run.err.contains("Unable to write, please check filename entered and try again"));

    // A folder already bears the output's name, so the finished file cannot take its place. This
    // failure comes from the target itself and not from its parent folder.
    QDir(dir.path()).mkdir("taken.ini");
    run = Lumotool({"resave", "--as", "editor", Fixture("everything.ini"), "-o", dir.filePath("taken.ini")});
    QCOMPARE(run.exitCode, 1);
    // Only what the test made may remain: no temporary file from the failed saves, hidden or not,
    // and no folder "no".
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             (QStringList{"old.ini", "taken.ini"}));
}

// With descriptions of 400 characters the 20 button records alone take 8530 bytes. That is more
// than the old file's 8192 and more than the 4096 of room, so the third row can write a part but
// never the whole.
void TestEditorCommands::resaveOnAFullDiskKeepsTheOldFile_data()
{
    QTest::addColumn<int>("descriptionLength"); // of each of 20 buttons; 0: one button
    QTest::addColumn<int>("oldSize");           // 0: the menu resaved onto itself
    QTest::addColumn<int>("room");
    QTest::newRow("small menu onto itself, full to the byte") << 0 << 0 << 0;
    QTest::newRow("large menu over 8 KB, full to the byte") << 400 << 8192 << 0;
    QTest::newRow("large menu over 8 KB, room for part of it") << 400 << 8192 << 4096;
}

// A full disk makes the tool fail and keeps the old file whole, however few bytes the menu has.
void TestEditorCommands::resaveOnAFullDiskKeepsTheOldFile()
{
    QFETCH(int, descriptionLength);
    QFETCH(int, oldSize);
    QFETCH(int, room);
    lumora::test::TinyDisk disk;
    // Mounting needs rights that many machines do not give a test, so it is skipped there and does
    // not fail.
    if (!disk.mounted())
        QSKIP("mounting a small file system is not permitted here");
    QTemporaryDir source;
    QStringList lines = Settings();
    const int buttons = descriptionLength > 0 ? 20 : 1;
    for (int i = 0; i < buttons; ++i)
        lines << QStringLiteral("Button %1").arg(i) << "run.exe"
              << "0"
              << "" << QString(descriptionLength, 'd');
    lines << "";
    const QString out = disk.filePath("lumorun.ini");
    // With an old size of 0 the menu is read from the full disk and is itself the file to be kept.
    // Otherwise it lies elsewhere, so that only the old file of 'o' bytes takes up the disk.
    const QString menu = oldSize == 0 ? out : source.filePath("lumorun.ini");
    WriteFile(menu, Lines(lines));
    if (oldSize > 0)
        WriteFile(out, QByteArray(oldSize, 'o'));
    // Taken after the set-up and before the tool runs, so it holds the bytes that must survive in
    // either case.
    const QByteArray old = FileBytes(out);
    // This has to come after the files are written, since they need the space it takes away.
    QVERIFY(disk.leaveRoom(room));

    const ToolRun run = Lumotool({"resave", "--as", "editor", menu, "-o", out});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains("Unable to write, please check filename entered and try again"), run.err);
    QCOMPARE(FileBytes(out), old);
    // A temporary file that was not cleaned up would be a third name in this list.
    QCOMPARE(QDir(disk.path()).entryList(QDir::Files | QDir::Hidden), (QStringList{"filler", "lumorun.ini"}));
}

void TestEditorCommands::resaveKilledAtEachStep_data()
{
    // The part before the colon names the system call, and "when" picks which of its occurrences
    // is hit. The two fsync rows lie on either side of the rename, the first expecting the old
    // menu and the second the new one.
    QTest::addColumn<QString>("injection"); // strace's: the call at which the tool is killed
    QTest::addColumn<bool>("replaced");
    QTest::newRow("after the temporary file was made") << "fchmod" << false;
    QTest::newRow("written, before it went to the disk") << "fsync:when=1" << false;
    // The signal comes as the call is entered, so the rename has not taken effect and the old menu
    // must still be there.
    QTest::newRow("on the disk, before the rename") << "rename" << false;
    QTest::newRow("after the rename") << "fsync:when=2" << true;
}

// The real tool killed at each step of its save: the old file or the new one, whole, and at most
// one stray of the save's own name, which the next resave removes.
void TestEditorCommands::resaveKilledAtEachStep()
{
    QFETCH(QString, injection);
    QFETCH(bool, replaced);
    const QString strace = QStandardPaths::findExecutable("strace");
    if (strace.isEmpty())
        QSKIP("strace is not installed");
    QTemporaryDir dir;
    const QString out = dir.filePath("lumorun.ini");
    WriteFile(out, "old menu");
    // The trace filter takes the bare name, so "fsync:when=1" is cut to "fsync", while the
    // injection below keeps the full text and becomes "fsync:when=1:signal=SIGKILL". A row without
    // a colon passes through unchanged.
    const QString call = injection.section(':', 0, 0);
    QProcess killed;
    // "-f" follows threads and child processes too, and the trace itself is thrown away; only the
    // kill is wanted.
    killed.start(strace, {"-f", "-o", "/dev/null", "-e", "trace=" + call, "-e",
                          "inject=" + injection + ":signal=SIGKILL",
                          QStringLiteral(LUMORA_BINARY_DIR "/tools/lumotool"), "resave", "--as", "editor",
                          Fixture("everything.ini"), "-o", out});
    QVERIFY(killed.waitForFinished(60000));
    // strace ends as its program did, by the same signal.
    if (killed.exitStatus() != QProcess::CrashExit && killed.exitCode() != 128 + 9)
        QSKIP("strace cannot stop a program here");

    QByteArray expected = FileBytes(Fixture("everything.ini"));
    expected.replace("\r\n8.466667\r\n", "\r\n8\r\n");
    QCOMPARE(FileBytes(out), replaced ? expected : QByteArray("old menu"));
    QStringList files = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    // Before the rename the old menu and the temporary file lie side by side, which makes two.
    // After it the temporary file has become the menu, so one is left.
    QCOMPARE(files.size(), replaced ? 1 : 2);
    QVERIFY(files.contains("lumorun.ini"));

    // The same save without strace has to succeed with the stray still in the folder, and the
    // listing below shows that it is gone afterwards.
    QCOMPARE(Lumotool({"resave", "--as", "editor", Fixture("everything.ini"), "-o", out}).exitCode, 0);
    QCOMPARE(FileBytes(out), expected);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"lumorun.ini"});
}

// A menu as an author would set it up in the editor (written here in the editor's own words),
// saved by the editor's code and read by the player's.
void TestEditorCommands::aMenuMadeInTheEditorIsWhatThePlayerReads()
{
    QTemporaryDir dir;
    // The bitmap goes under the name that the menu's third line gives, next to the menu.
    QVERIFY(QFile::copy(QStringLiteral(LUMORA_TEST_DATA "/bitmaps/true24.bmp"), dir.filePath("back.bmp")));
    // The same 25 positions as in Settings, mostly with values that differ from the defaults
    // there, so a field written to the wrong line tends to show in the comparisons below.
    QStringList lines = {"Lumora Programmer Menu Definition File. Version: 4.0.0",
                         "My CD",
                         "back.bmp",
                         "1",
                         "3",
                         "80",
                         "20",
                         "2.4",
                         "3",
                         "1",
                         "5",
                         "6",
                         "Hello¶World",
                         "12",
                         "True",
                         "False",
                         "True",
                         "10",
                         "20",
                         "30",
                         "4",
                         "5",
                         "60",
                         "40",
                         "9"};
    // Two records of five lines. The second has an empty command, argument and description, which
    // have to be kept as empty lines or the records would no longer line up.
    lines += QStringList{"&Setup", "setup.exe", "1", "/q %CD%", "Installs¶now", "E&xit", "", "0", "", ""};
    QVERIFY(WriteFile(dir.filePath("source.ini"), Lines(lines)));
    QCOMPARE(Lumotool({"resave", "--as", "editor", dir.filePath("source.ini"), "-o",
                       dir.filePath("lumo_made.ini")})
                 .exitCode,
             0);

    // No "--as" here, so this is the player's reading of the file, given field by field under
    // "file".
    const ToolRun run = Lumotool({"dump", dir.filePath("lumo_made.ini")});
    QCOMPARE(run.exitCode, 0); // the player accepts the editor's file
    const QJsonObject file = Json(run)["file"].toObject();
    QCOMPARE(file["caption"].toString(), QString("My CD"));
    QCOMPARE(file["displayPos"].toInt(), 1);
    QCOMPARE(file["buttonWide"].toInt(), 80);
    // The editor keeps whole pixels for the top: 2.4 was written and 2 is saved.
    QCOMPARE(file["bTop"].toDouble(), 2.0);
    QCOMPARE(file["alignVal"].toInt(), 1);
    // The "¶" in the file stands for a line break, which the player reads as a carriage return.
    // The button's description below follows the same rule.
    QCOMPARE(file["defText"].toString(), QString("Hello\rWorld"));
    QCOMPARE(file["fontSize"].toDouble(), 12.0);
    QCOMPARE(file["underline"].toBool(), true);
    QCOMPARE(file["msgB"].toInt(), 30);
    QCOMPARE(file["fty2"].toInt(), 40);
    QCOMPARE(file["animation"].toInt(), 9);
    const QJsonArray buttons = file["buttons"].toArray();
    QCOMPARE(buttons.size(), 2);
    QCOMPARE(buttons[0].toObject()["argument"].toString(), QString("/q %CD%"));
    QCOMPARE(buttons[0].toObject()["description"].toString(), QString("Installs\rnow"));
    QCOMPARE(buttons[1].toObject()["command"].toString(), QString());
}

// Every menu of the demo medium opened in the editor and saved unchanged: the player draws it
// as before.
void TestEditorCommands::demoMenusRenderTheSameAfterTheEditorSavedThem()
{
    const QString medium = QStringLiteral(LUMORA_BINARY_DIR "/demo-medium/lumorun");
    const QStringList menus = QDir(medium).entryList({"*.ini"}, QDir::Files);
    // With no menus the loop would run zero times and the test would pass without drawing
    // anything.
    QVERIFY(!menus.isEmpty());
    QTemporaryDir dir;
    // The menus are saved over themselves, so this works on a copy and the built medium stays as
    // it is. Both pictures of a menu are drawn from the same folder.
    QVERIFY(CopyFolder(medium, dir.path()));
    for (const QString &menu : menus) {
        const QString before = dir.filePath(menu + ".before.png");
        const QString after = dir.filePath(menu + ".after.png");
        QCOMPARE(Lumotool({"render", dir.filePath(menu), "-o", before}).exitCode, 0);
        // Input and output are one path, so the second render can only see what the editor saved.
        QCOMPARE(
            Lumotool({"resave", "--as", "editor", dir.filePath(menu), "-o", dir.filePath(menu)}).exitCode, 0);
        QCOMPARE(Lumotool({"render", dir.filePath(menu), "-o", after}).exitCode, 0);
        const QImage a(before);
        const QImage b(after);
        // Two images that failed to load would compare equal, hence the null check. The pixels are
        // compared and not the bytes of the PNG files.
        QVERIFY2(!a.isNull() && a == b, qPrintable(menu));
    }
}

// The test needs no display of its own: the drawing is done by the tool's process, and loading and
// comparing a QImage works without a GUI application.
QTEST_GUILESS_MAIN(TestEditorCommands)
#include "test_editorcommands.moc"
