// lumotool check and pack as authors use them: the real executable, its output and exit codes,
// and images read back by programs we did not write (xorriso, isoinfo).
#include "medium/packplan.h"
#include "platform/atomicfile.h"
#include "tests/medium/support_fixturemedium.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

using namespace lumora;
using namespace lumora::testing;

namespace {

// The build defines LUMORA_BINARY_DIR, and the compiler joins it with the literals after it, so
// the tests run the tool of their own build tree. The demo medium is only read in place; what is
// packed from it goes elsewhere.
const QString Lumotool = QStringLiteral(LUMORA_BINARY_DIR "/tools/lumotool");
const QString DemoMedium = QStringLiteral(LUMORA_BINARY_DIR "/demo-medium");

// The exit code starts at -1, a value none of the tests expects from the tool.
struct Run {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Runs a program to its end, for at most two minutes, and returns what it printed. QProcess drains
// both output pipes while it waits, so a program that prints a lot cannot block on a full pipe. A
// process ended by a signal counts as -1, because it has no exit code of its own.
Run Program(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(120000))
        process.kill();
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput(), process.readAllStandardError()};
}

Run Tool(const QStringList &arguments)
{
    return Program(Lumotool, arguments);
}

// Output that is not a JSON object gives an empty object. A test then finds missing values where
// it expected strings or counts, and fails at its comparison instead of crashing.
QJsonObject Json(const QByteArray &bytes)
{
    return QJsonDocument::fromJson(bytes).object();
}

// A file that cannot be opened reads as empty. The Linux start tests rely on this: a log that no
// fake program ever created means that nothing was started.
QByteArray Contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every regular file below `root`, as paths below it.
QStringList FilesBelow(const QString &root)
{
    QStringList files;
    // Without QDir::Hidden the iterator would pass over .autorun, one of the files pack adds.
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(QDir(root).relativeFilePath(it.next()));
    // QDirIterator promises no order, and callers compare these lists element by element.
    files.sort();
    return files;
}

// Lays the fixture out in the folder "medium" below the temporary directory and returns that
// folder, or an empty string when the writing failed. The folder lives only as long as `dir`.
QString WriteMedium(const QTemporaryDir &dir, const FixtureMedium &medium)
{
    const QString root = dir.filePath("medium");
    return WriteFixtureMedium(medium, root) ? root : QString();
}

// Writes an executable script for the owner. A short write or a failed change of permissions gives
// false. The file is closed when the function returns, which has to come before anyone starts it:
// Linux refuses to execute a file that is still open for writing.
bool WriteProgram(const QString &path, const QByteArray &script)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(script) == script.size() &&
           file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// What pack writes onto a medium that lacks all it adds: the Linux player only when this build
// or an installation has one.
QJsonArray AddedToABareMedium()
{
    // The order counts, since tests compare this array with the "written" list of the tool's JSON
    // as it stands: the two Windows files, the Linux player if there is one, and .autorun last.
    QJsonArray added{"autorun.inf", "menu/lumorun.exe"};
    if (!FindLinuxPlayer().isEmpty())
        added.append("menu/lumorun-x11");
    added.append(".autorun");
    return added;
}

// "MODE PATH" of each file in an image, as Rock Ridge holds it ("-rwxr-xr-x /menu/lumorun-x11").
QMap<QString, QString> ModesInImage(const QString &image)
{
    QMap<QString, QString> modes;
    QProcess xorriso;
    xorriso.start("xorriso", {"-indev", image, "-find", "/", "-type", "f", "-exec", "lsdl", "--"});
    xorriso.waitForFinished(60000);
    // Group 1 takes the ten characters of type and permissions, group 2 the quoted absolute path
    // at the line's end. The multiline option lets ^ and $ match at each line, so lines of another
    // form are passed over.
    static const QRegularExpression line(R"(^(\S{10})\s.*'(/[^']*)'$)", QRegularExpression::MultilineOption);
    for (auto it = line.globalMatch(QString::fromUtf8(xorriso.readAllStandardOutput())); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // The leading slash goes, so the keys look like those of FilesBelow: '/menu/lumorun-x11'
        // is stored as menu/lumorun-x11. A file that is not in the image later reads as an empty
        // mode.
        modes[m.captured(2).mid(1)] = m.captured(1);
    }
    return modes;
}

// Tests that read an image back are skipped, not failed, where these programs are not installed.
bool HaveReaders()
{
    return !QStandardPaths::findExecutable("xorriso").isEmpty() &&
           !QStandardPaths::findExecutable("isoinfo").isEmpty();
}

} // namespace

// Qt Test runs each private slot as a test. A slot whose name ends in _data fills a table instead,
// and the slot of the same name then runs once for each row. Tests that write do so below a
// QTemporaryDir of their own, which is removed when the slot returns, so no test depends on files
// of another.
class MediumToolTest : public QObject {
    Q_OBJECT

  private slots:
    void checkPrintsEachProblemAsCompilersDo()
    {
        QTemporaryDir dir;
        FixtureMedium medium = CleanFixtureMedium();
        // Two problems are planted in an otherwise clean medium: an error tied to a line of a menu
        // file, and, by the missing autorun.inf, a warning about the medium as a whole.
        medium.menus["lumorun.ini"].bitmap = u"bak.bmp";
        medium.files.remove("autorun.inf");
        const QString root = WriteMedium(dir, medium);
        const Run text = Tool({"check", root});
        QCOMPARE(text.exitCode, 1);
        const QStringList lines = QString::fromUtf8(text.out).split('\n', Qt::SkipEmptyParts);
        QVERIFY(lines.contains(root + "/menu/lumorun.ini:3: error: the background \"bak.bmp\" is not in the "
                                      "program directory [missing-bitmap]"));
        // This problem belongs to no line of a file, so the message starts with the medium's root
        // alone, without a line number.
        QVERIFY(lines.contains(root +
                               ": warning: no autorun.inf at the medium's root: Windows does not start "
                               "the menu by itself (lumotool pack writes one) [autorun-missing]"));

        // The program directory is given here instead of the root. The tool reports it as the
        // medium, just as it was given, and still finds both problems.
        const QJsonObject json = Json(Tool({"check", "--json", root + "/menu"}).out);
        QCOMPARE(json["medium"].toString(), root + "/menu");
        // The starting menu comes first. Sorted by name, lumo_02.ini would lead, because '_' sorts
        // before 'r'.
        QCOMPARE(json["menus"].toArray(), QJsonArray({"lumorun.ini", "lumo_02.ini"}));
        const QJsonArray problems = json["problems"].toArray();
        QCOMPARE(problems.size(), 2);
        const QJsonObject first = problems[0].toObject();
        QCOMPARE(first["severity"].toString(), QString("error"));
        QCOMPARE(first["code"].toString(), QString("missing-bitmap"));
        QCOMPARE(first["file"].toString(), root + "/menu/lumorun.ini");
        QCOMPARE(first["line"].toInt(), 3);
        // A problem without a line has null there; a 0 would fail this check.
        QVERIFY(problems[1].toObject()["line"].isNull());
    }

    void checkExitCodes_data()
    {
        // WARN and EMPTY stand for folders whose paths are known only once the test has made them.
        // The codes seen here are 0 for a medium with warnings at most, and 2 when the arguments
        // are wrong or no medium is found. Errors in a medium give 1, which other tests cover.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("warnings only") << QStringList{"check", "WARN"} << 0;
        QTest::newRow("no medium") << QStringList{"check", "EMPTY"} << 2;
        QTest::newRow("no such folder") << QStringList{"check", "EMPTY/nothing"} << 2;
        QTest::newRow("no argument") << QStringList{"check"} << 2;
        QTest::newRow("two media") << QStringList{"check", "WARN", "WARN"} << 2;
        QTest::newRow("an unknown option") << QStringList{"check", "--fast", "WARN"} << 2;
        QTest::newRow("pack without a target") << QStringList{"pack", "WARN"} << 2;
        QTest::newRow("pack to two targets")
            << QStringList{"pack", "WARN", "-o", "x.iso", "--into", "x"} << 2;
    }

    void checkExitCodes()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QTemporaryDir dir;
        FixtureMedium medium = CleanFixtureMedium();
        medium.menus["lumorun.ini"].buttons[1].caption = u"&Rest"; // a shortcut twice: a warning
        const QString root = WriteMedium(dir, medium);
        QDir().mkpath(dir.filePath("empty"));
        // The replacement works inside each string, so "EMPTY/nothing" becomes a path below the
        // empty folder that does not exist. Options and relative names stay as they are.
        arguments.replaceInStrings("WARN", root).replaceInStrings("EMPTY", dir.filePath("empty"));
        QCOMPARE(Tool(arguments).exitCode, exitCode);
    }

    void theDemoMediumChecksClean()
    {
        const Run run = Tool({"check", DemoMedium});
        QCOMPARE(run.exitCode, 0);
        // The number of warnings is left open here. The test of the packed image asks for none,
        // once pack has added the file that the demo lacks.
        QVERIFY2(run.out.contains(": 0 error(s), "), run.out.constData());
    }

    void anImageOfTheDemoMediumReadsBackWhole()
    {
        if (!QFile::exists(DemoMedium + "/lumorun/lumorun.exe"))
            QSKIP("the demo medium has no lumorun.exe (mingw-w64 is not installed)");
        if (!HaveReaders())
            QSKIP("xorriso and isoinfo (packages xorriso, genisoimage) are needed to read the image back");
        QTemporaryDir dir;
        const QString image = dir.filePath("demo.iso");
        const Run pack = Tool({"pack", DemoMedium, "-o", image, "--json"});
        QCOMPARE(pack.exitCode, 0);
        // Notes on standard error are accepted as long as none of them speaks of an error.
        QVERIFY2(pack.err.isEmpty() || !pack.err.contains("error"), pack.err.constData());
        const QJsonObject result = Json(pack.out);
        QCOMPARE(result["image"].toString(), image);
        // JSON numbers are doubles. Going through qint64 keeps a size beyond the range of int
        // whole.
        QCOMPARE(qint64(result["bytes"].toDouble()), QFileInfo(image).size());
        // No --label is given, so this is the label the tool chose by itself.
        QCOMPARE(result["label"].toString(), QString("LUMORA_DEMO"));
        QStringList added;
        for (const QJsonValue &v : result["written"].toArray())
            added.append(v.toString());
        // The demo has autorun.inf and lumorun.exe: only the desktop's autostart file is missing.
        QCOMPARE(added, QStringList{".autorun"});
        // Everything on the demo medium plus the one file that pack added, .autorun.
        QCOMPARE(result["files"].toInt(), FilesBelow(DemoMedium).size() + 1);

        // The listing, the volume's facts and the extracted tree, by programs we did not write.
        const Run find = Program("xorriso", {"-indev", image, "-find", "/", "-type", "f"});
        QCOMPARE(find.exitCode, 0);
        QStringList listed;
        // xorriso prints each path in quotes and from the root. Without the quotes and the slash,
        // '/lumorun/SH.INI' becomes lumorun/SH.INI, the form FilesBelow gives. The loop variable
        // is a copy because remove() changes it.
        for (QString line : QString::fromUtf8(find.out).split('\n', Qt::SkipEmptyParts))
            listed.append(line.remove('\'').mid(1));
        listed.sort();
        QStringList expected = FilesBelow(DemoMedium) + added;
        // .autorun was appended at the end, so the list has to be sorted again before it can equal
        // the sorted listing.
        expected.sort();
        QCOMPARE(listed, expected);
        // The image carries two sets of names beside plain ISO 9660: Joliet, which Windows reads,
        // and Rock Ridge, which Linux reads and which also holds permissions. Both have to be
        // present.
        const QString facts = QString::fromUtf8(Program("isoinfo", {"-d", "-i", image}).out);
        QVERIFY2(facts.contains("Volume id: LUMORA_DEMO"), qPrintable(facts));
        QVERIFY2(facts.contains("Joliet with UCS level 3 found"), qPrintable(facts));
        QVERIFY2(facts.contains("Rock Ridge signatures version 1 found"), qPrintable(facts));
        // Joliet holds the names in their letter case, as Windows will read them.
        const QString joliet = QString::fromUtf8(Program("isoinfo", {"-J", "-f", "-i", image}).out);
        QVERIFY2(joliet.contains("/lumorun/SH.INI") && joliet.contains("/lumorun/lumo_02.ini"),
                 qPrintable(joliet));

        const QString tree = dir.filePath("extracted");
        // xorriso copies files out of an image onto the disk only when osirrox is switched on.
        QCOMPARE(Program("xorriso", {"-osirrox", "on", "-indev", image, "-extract", "/", tree}).exitCode, 0);
        QCOMPARE(FilesBelow(tree), expected);
        for (const QString &file : FilesBelow(DemoMedium)) {
            QVERIFY2(Contents(tree + '/' + file) == Contents(DemoMedium + '/' + file), qPrintable(file));
            const QFileInfo original(DemoMedium + '/' + file), copy(tree + '/' + file);
            QCOMPARE(copy.isExecutable(), original.isExecutable());
            // Compared in whole seconds, because the time stamps in an image may hold no
            // fractions, while the file system's do.
            QCOMPARE(copy.lastModified().toSecsSinceEpoch(), original.lastModified().toSecsSinceEpoch());
        }
        QVERIFY(QFileInfo(tree + "/.autorun").isExecutable());
        // The start script names the program directory relative to wherever the medium is mounted.
        // The single quotes around the folder keep a name with spaces in one piece.
        QVERIFY(Contents(tree + "/.autorun").contains("LUMORA_PROGRAM_DIR=\"$medium\"/'lumorun'"));
        const Run check = Tool({"check", tree});
        QCOMPARE(check.exitCode, 0);
        // The extracted tree is a medium again. The summary has to be the last line, with the
        // demo's three menus and no warning left.
        QVERIFY2(check.out.endsWith(": 0 error(s), 0 warning(s) in 3 menu(s)\n"), check.out.constData());
    }

    void packWritesWhatTheMediumLacks()
    {
        if (!HaveReaders())
            QSKIP("xorriso is needed to read the image back");
        if (FindWindowsPlayer().isEmpty())
            QSKIP("this build has no lumorun.exe to put on a medium (mingw-w64 is not installed)");
        QTemporaryDir dir;
        FixtureMedium medium = CleanFixtureMedium();
        // With these two files gone, pack has to supply both. The icon is added because the
        // autorun.inf that pack writes is expected to name it.
        medium.files.remove("autorun.inf");
        medium.files.remove("menu/lumorun.exe");
        medium.files["menu/disc.ico"] = "icon";
        const QString root = WriteMedium(dir, medium);
        const QString image = dir.filePath("fixture.iso");
        const Run pack = Tool({"pack", root, "-o", image, "--label", "Été 2026: the Fixture!", "--json"});
        QCOMPARE(pack.exitCode, 0);
        const QJsonObject result = Json(pack.out);
        // Accents go, letters become capitals and each run of other characters becomes one _,
        // which gives ETE_2026_THE_FIXTURE_. The first 16 characters of that are ETE_2026_THE_FIX,
        // which ends in a letter, so nothing more is trimmed.
        QCOMPARE(result["label"].toString(), QString("ETE_2026_THE_FIX"));
        QCOMPARE(result["written"].toArray(), AddedToABareMedium());
        const QString tree = dir.filePath("extracted");
        QCOMPARE(Program("xorriso", {"-osirrox", "on", "-indev", image, "-extract", "/", tree}).exitCode, 0);
        // The whole file is compared: CRLF line ends and backslashes, as Windows expects them, the
        // same fitted label as the volume's, and the icon found in the program directory.
        QCOMPARE(
            Contents(tree + "/autorun.inf"),
            QByteArray(
                "[autorun]\r\nopen=menu\\lumorun.exe\r\nlabel=ETE_2026_THE_FIX\r\nicon=menu\\disc.ico\r\n"));
        QCOMPARE(Contents(tree + "/menu/lumorun.exe"), Contents(FindWindowsPlayer()));
        // The run bits as Rock Ridge holds them: the Linux player and the autostart file run.
        const QMap<QString, QString> modes = ModesInImage(image);
        QCOMPARE(modes.value(".autorun"), QString("-rwxr-xr-x"));
        // The Windows player gets no run bit. Windows does not go by these permissions, and Linux
        // does not start this file.
        QCOMPARE(modes.value("menu/lumorun.exe"), QString("-rw-r--r--"));
        if (!FindLinuxPlayer().isEmpty()) {
            QCOMPARE(modes.value("menu/lumorun-x11"), QString("-rwxr-xr-x"));
            QCOMPARE(Contents(tree + "/menu/lumorun-x11"), Contents(FindLinuxPlayer()));
            QVERIFY(QFileInfo(tree + "/menu/lumorun-x11").isExecutable());
        }
        // What pack adds has to satisfy check as well, with no error left.
        QCOMPARE(Tool({"check", tree}).exitCode, 0);

        // The same into a folder; a second run finds everything in place.
        const QString stick = dir.filePath("stick");
        const QStringList label{"--label", "Été 2026: the Fixture!"};
        // Packing into a folder has to give the same tree as the extracted image: the same added
        // files in the same order, the same names and the same contents.
        const QJsonObject laid = Json(Tool(QStringList{"pack", root, "--into", stick, "--json"} + label).out);
        QCOMPARE(laid["written"].toArray(), AddedToABareMedium());
        QCOMPARE(FilesBelow(stick), FilesBelow(tree));
        for (const QString &file : FilesBelow(tree))
            QVERIFY2(Contents(stick + '/' + file) == Contents(tree + '/' + file), qPrintable(file));
        QVERIFY(QFileInfo(stick + "/.autorun").isExecutable());
        QVERIFY(FindLinuxPlayer().isEmpty() || QFileInfo(stick + "/menu/lumorun-x11").isExecutable());
        const QJsonObject again =
            Json(Tool(QStringList{"pack", root, "--into", stick, "--json"} + label).out);
        // Nothing changed between the two runs, so nothing is copied again.
        QCOMPARE(again["copied"].toArray(), QJsonArray());
        // With one file taken away from the folder, the next run brings back that file alone and
        // leaves the rest as it is.
        QFile::remove(stick + "/docs/readme.txt");
        QCOMPARE(
            Json(Tool(QStringList{"pack", root, "--into", stick, "--json"} + label).out)["copied"].toArray(),
            QJsonArray({"docs/readme.txt"}));
    }

    // What a start reads lies together at the front of the image, in the order it is read, so a
    // start from a disc seeks once: the files pack adds and a background named in another letter
    // case too.
    void theStartFilesLieTogetherAtTheFront()
    {
        if (!HaveReaders())
            QSKIP("xorriso is needed to read the image back");
        if (FindWindowsPlayer().isEmpty())
            QSKIP("this build has no lumorun.exe to put on a medium (mingw-w64 is not installed)");
        QTemporaryDir dir;
        FixtureMedium medium = CleanFixtureMedium();
        medium.files.remove("autorun.inf");
        medium.files.remove("menu/lumorun.exe");
        // Only the file is renamed; the menu still asks for back.bmp. Pack has to match the two
        // regardless of letter case, or the background would lie somewhere among the remaining
        // files.
        medium.files["menu/Back.BMP"] = medium.files.take("menu/back.bmp");
        const QString root = WriteMedium(dir, medium);
        const QString image = dir.filePath("fixture.iso");
        QCOMPARE(Tool({"pack", root, "-o", image}).exitCode, 0);
        const Run report =
            Program("xorriso", {"-indev", image, "-find", "/", "-type", "f", "-exec", "report_lba", "--"});
        QCOMPARE(report.exitCode, 0);
        // "File data lba:  0 ,      687 ,        1 ,     1432 , '/.autorun'": start and blocks by path.
        QMap<QString, QPair<int, int>> extents;
        // Group 1 is the start block, group 2 the number of blocks and group 3 the path without
        // its leading slash. The section number before them and the size in bytes after them are
        // matched but not kept.
        static const QRegularExpression line(
            R"(^File data lba:\s*\d+\s*,\s*(\d+)\s*,\s*(\d+)\s*,\s*\d+\s*,\s*'/(.*)'$)",
            QRegularExpression::MultilineOption);
        for (auto it = line.globalMatch(QString::fromUtf8(report.out)); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            // The sample line above is stored as extents[".autorun"] = {687, 1}, so the file read
            // after it has to begin at block 688.
            extents[m.captured(3)] = {m.captured(1).toInt(), m.captured(2).toInt()};
        }
        // Each file of the image has to be in the map, the added ones too. A line the pattern
        // missed would show here, before the positions are compared.
        QCOMPARE(extents.size(), FilesBelow(root).size() + AddedToABareMedium().size());
        // Linux reads its two first, Windows its two; both then the menu, its background, its sound.
        QStringList start{".autorun",         "autorun.inf",   "menu/lumorun.exe",
                          "menu/lumorun.ini", "menu/Back.BMP", "menu/start.wav"};
        // The Linux player follows .autorun directly, because that script is what starts it.
        if (!FindLinuxPlayer().isEmpty())
            start.insert(1, "menu/lumorun-x11");
        // The lowest block of all files, not only of the start files. Beginning the chain there
        // proves that no other file's data lies in front of them.
        int first = std::numeric_limits<int>::max();
        for (const auto &extent : extents)
            first = std::min(first, extent.first);
        int next = first;
        for (const QString &file : start) {
            QVERIFY2(extents.contains(file), qPrintable(file));
            // Each file has to begin exactly where the one before it ended, so both a gap and a
            // wrong order fail here.
            QCOMPARE(extents[file].first, next);
            next += extents[file].second;
        }
    }

    // Windows takes an unquoted open= up to its first space that names a file.
    void aProgramFolderWithASpaceIsStartedWhole()
    {
        QTemporaryDir dir;
        FixtureMedium medium = CleanFixtureMedium();
        medium.files.remove("autorun.inf");
        const QString root = WriteMedium(dir, medium);
        // Renamed after the medium was written, so that the files stay the fixture's own and only
        // the folder's name has a space.
        QVERIFY(QDir(root).rename("menu", "My Menu"));
        const QString stick = dir.filePath("stick");
        const Run pack = Tool({"pack", root, "--into", stick});
        QCOMPARE(pack.exitCode, 0);
        // The line ends on both sides are part of the search, so the quoted path has to be the
        // whole value of open=. Unquoted, Windows might look for a program called "My".
        QVERIFY2(Contents(stick + "/autorun.inf").contains("\r\nopen=\"My Menu\\lumorun.exe\"\r\n"),
                 Contents(stick + "/autorun.inf").constData());
        const Run check = Tool({"check", stick});
        QCOMPARE(check.exitCode, 0);
        // A warning leaves the exit code at 0, so the output itself is searched to show that check
        // accepts the autorun.inf that was written.
        QVERIFY2(!check.out.contains("autorun-missing"), check.out.constData());
    }

    void packRefusesErrorsUnlessForced()
    {
        QTemporaryDir dir;
        FixtureMedium medium = CleanFixtureMedium();
        // The command names a file that is not on the medium, which check counts as an error and
        // not as a warning.
        medium.menus["lumo_02.ini"].buttons[1].command = u"%stup.txt";
        const QString root = WriteMedium(dir, medium);
        const QString image = dir.filePath("refused.iso");
        const Run refused = Tool({"pack", root, "-o", image});
        QCOMPARE(refused.exitCode, 1);
        // Pack reports the medium's problems on standard error, while check prints them on
        // standard output. A script that reads pack's output does not get them mixed in.
        QVERIFY(refused.out.isEmpty());
        QVERIFY2(refused.err.contains("lumo_02.ini:32: error:") && refused.err.contains("[missing-target]"),
                 refused.err.constData());
        QVERIFY(!QFileInfo::exists(image));
        // The same medium with the same error: with --force the image is written and the exit code
        // is 0.
        QCOMPARE(Tool({"pack", root, "-o", image, "--force"}).exitCode, 0);
        QVERIFY(QFileInfo(image).size() > 0);
    }

    void aTargetInsideTheMediumIsRefused_data()
    {
        // ROOT and LINK are replaced by real paths in the test. Some targets lie in folders that
        // do not exist yet, so the tool has to judge them by the part of the path that does.
        QTest::addColumn<QStringList>("target");
        QTest::newRow("an image in the root") << QStringList{"-o", "ROOT/disc.iso"};
        QTest::newRow("an image in a new folder of it") << QStringList{"-o", "ROOT/docs/new/disc.iso"};
        QTest::newRow("an image reached through a link") << QStringList{"-o", "LINK/disc.iso"};
        QTest::newRow("the medium itself as the folder") << QStringList{"--into", "ROOT"};
        QTest::newRow("a folder inside it") << QStringList{"--into", "ROOT/menu/copy"};
    }

    void aTargetInsideTheMediumIsRefused()
    {
        QFETCH(QStringList, target);
        QTemporaryDir dir;
        const QString root = WriteMedium(dir, CleanFixtureMedium());
        // The link lies beside the medium but leads to its docs folder. Comparing path texts would
        // let LINK/disc.iso pass; only the resolved path shows that it is inside.
        QVERIFY(QFile::link(root + "/docs", dir.filePath("link")));
        const QStringList before = FilesBelow(root);
        target.replaceInStrings("ROOT", root).replaceInStrings("LINK", dir.filePath("link"));
        const Run run = Tool(QStringList{"pack", root} + target);
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.err.contains("lies inside the medium"), run.err.constData());
        QCOMPARE(FilesBelow(root), before);
        // FilesBelow lists files only, so a folder created before the refusal would go unnoticed
        // without this check.
        QVERIFY(!QFileInfo::exists(root + "/menu/copy") && !QFileInfo::exists(root + "/docs/new"));
    }

    void aFullDiskLeavesNoImage()
    {
        QTemporaryDir dir;
        const QString full = dir.filePath("full");
        QDir().mkpath(full);
        // A disk with room for a part of the demo's image (2.6 MB) only.
        if (Program("mount", {"-t", "tmpfs", "-o", "size=1m", "lumora-full", full}).exitCode != 0)
            QSKIP("mounting a small tmpfs needs root");
        const Run run = Tool({"pack", DemoMedium, "-o", full + "/demo.iso"});
        // Listed while the small disk is still mounted, since after umount the folder shows only
        // the empty directory underneath. The comparisons wait until after umount, because a
        // failed one returns at once and would leave the disk mounted. Hidden files are included,
        // so a leftover temporary file counts too.
        const QStringList left = QDir(full).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        Program("umount", {full});
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains("cannot write"), run.err.constData());
        QCOMPARE(left, QStringList());
    }

    void aKillDuringTheWriteLeavesNoImage()
    {
        QTemporaryDir dir;
        const QString root = WriteMedium(dir, CleanFixtureMedium());
        // A big file that costs no disk: it takes the image a good while to write it out.
        QFile big(root + "/docs/big.bin");
        // resize() makes a sparse file, which has its full length but no data blocks. The size is
        // computed as qint64 because 2 * 1024 * 1024 * 1024 is 2147483648, one more than a 32-bit
        // int can hold.
        QVERIFY(big.open(QIODevice::WriteOnly) && big.resize(qint64(2) * 1024 * 1024 * 1024));
        big.close();
        const QString out = dir.filePath("out");
        QDir().mkpath(out);
        QProcess pack;
        pack.start(Lumotool, {"pack", root, "-o", out + "/big.iso"});
        QVERIFY(pack.waitForStarted());
        // Killed as soon as the image is being written: the process holds a file of that folder
        // open (a temporary one, perhaps without a name there yet).
        const auto writing = [&] {
            // A pack that has already ended also stops the waiting. The check after the loop then
            // fails at once with the tool's own message, instead of after a minute without a
            // reason.
            if (pack.state() == QProcess::NotRunning)
                return true;
            // On Linux each entry of this folder is a link to a file the process has open.
            // QDir::System is needed in the listing because links whose target has no name in the
            // file system count as system entries in Qt.
            const QString fds = QStringLiteral("/proc/%1/fd").arg(pack.processId());
            for (const QFileInfo &fd :
                 QDir(fds).entryInfoList(QDir::System | QDir::Files | QDir::NoDotAndDotDot)) {
                if (fd.symLinkTarget().startsWith(out + '/'))
                    return true;
            }
            return false;
        };
        QTRY_VERIFY_WITH_TIMEOUT(writing(), 60000);
        // This check has to come before the kill. Once the process has ended, processId() is 0,
        // and kill(0, SIGKILL) would end the process group of the test itself. SIGKILL cannot be
        // caught, so the tool gets no chance to tidy up.
        QVERIFY2(pack.state() == QProcess::Running,
                 qPrintable("the pack ended before it was killed: " + pack.readAllStandardError()));
        ::kill(pid_t(pack.processId()), SIGKILL);
        QVERIFY(pack.waitForFinished());
        QVERIFY(!QFileInfo::exists(out + "/big.iso"));
        // At most the killed write's temporary file is left, and the next pack of that image
        // removes it.
        const QStringList left = QDir(out).entryList(QDir::Files | QDir::Hidden);
        QVERIFY2(left.size() <= 1 && (left.isEmpty() || left[0].startsWith(TemporaryStem("big.iso"))),
                 qPrintable(left.join(", ")));
        // Without the big file the second pack is quick. It has to succeed and leave the image as
        // the only file in the folder.
        QVERIFY(QFile::remove(root + "/docs/big.bin"));
        QCOMPARE(Tool({"pack", root, "-o", out + "/big.iso"}).exitCode, 0);
        QCOMPARE(QDir(out).entryList(QDir::Files | QDir::Hidden), QStringList{"big.iso"});
    }

    // The medium's Linux start on a computer without Lumora, where the medium's own player cannot
    // run either (it exits as the loader does when a library is missing): the desktop's first
    // message or notification tool tells what to install (fakes that log their arguments stand in
    // for them), and standard error says it too.
    void theLinuxStartSaysWhatToInstall_data()
    {
        QTest::addColumn<QStringList>("tools");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("wayland");
        QTest::addColumn<QString>("shown"); // the tool that logged, with its arguments' start
        // Listed in the order in which the start script tries them. mid(n) leaves out the first n,
        // so each row shows which tool is next in line.
        const QStringList all{"zenity", "kdialog", "xmessage", "notify-send"};
        QTest::newRow("zenity first") << all << ":9"
                                      << ""
                                      << "zenity [--error] [--title=Lumora is not installed]";
        QTest::newRow("then kdialog") << all.mid(1) << ":9"
                                      << ""
                                      << "kdialog [--title] [Lumora is not installed] [--error]";
        QTest::newRow("then xmessage") << all.mid(2) << ":9"
                                       << ""
                                       << "xmessage [-center] [-title] [Lumora is not installed] [-file] [-]";
        // With a Wayland display alone, xmessage is installed but cannot open a window, so the
        // script has to go past it to notify-send.
        QTest::newRow("xmessage needs X") << all.mid(2) << ""
                                          << "wayland-0"
                                          << "notify-send [--urgency=critical] [Lumora is not installed]";
        QTest::newRow("notify-send alone") << all.mid(3) << ":9"
                                           << ""
                                           << "notify-send [--urgency=critical] [Lumora is not installed]";
        // All four tools are there, but without a display none of them may be started.
        QTest::newRow("no display: standard error only") << all << ""
                                                         << ""
                                                         << "";
        QTest::newRow("no tool: standard error only") << QStringList() << ":9"
                                                      << ""
                                                      << "";
    }

    void theLinuxStartSaysWhatToInstall()
    {
        QFETCH(QStringList, tools);
        QFETCH(QString, display);
        QFETCH(QString, wayland);
        QFETCH(QString, shown);
        QTemporaryDir dir;
        const QString root = WriteMedium(dir, CleanFixtureMedium());
        // Written before packing, so pack finds a Linux player on the medium already and carries
        // this failing one along. 127 is the exit code of a program whose libraries the loader
        // cannot find.
        QVERIFY(WriteProgram(
            root + "/menu/lumorun-x11",
            "#!/bin/sh\necho 'lumorun-x11: error while loading shared libraries' >&2\nexit 127\n"));
        const QString stick = dir.filePath("stick");
        QCOMPARE(Tool({"pack", root, "--into", stick}).exitCode, 0);

        // A PATH without lumorun: the few tools the script needs, and the fakes.
        const QString bin = dir.filePath("bin");
        const QString log = dir.filePath("shown.log");
        QVERIFY(QDir().mkpath(bin));
        // PATH will hold this folder alone, so the outside programs the script calls by name are
        // linked into it. An installed lumorun or a real zenity on the test computer stays out of
        // reach.
        for (const char *tool : {"dirname", "readlink", "fold"}) {
            const QString found = QStandardPaths::findExecutable(QString::fromLatin1(tool));
            QVERIFY2(!found.isEmpty(), tool);
            QVERIFY(QFile::link(found, bin + '/' + tool));
        }
        for (const QString &tool : tools) {
            QFile fake(bin + '/' + tool);
            QVERIFY(fake.open(QIODevice::WriteOnly));
            // Each fake appends one line, its name and then each argument in brackets. Called as
            // "xmessage -file -" it logs "xmessage [-file] [-]". The brackets keep an argument
            // with spaces recognisable as one.
            fake.write("#!/bin/sh\n{ printf '%s' '" + tool.toUtf8() +
                       "'; for a; do printf ' [%s]' \"$a\"; done; echo; } >>'" + log.toUtf8() + "'\n");
            // /bin/cat is called by its full path because the PATH of this test has no cat.
            if (tool == "xmessage")
                fake.write("/bin/cat >>'" + log.toUtf8() + "'\n"); // the text comes on its input
            // Closed before the start script runs it, since Linux does not execute a file that is
            // open for writing.
            fake.close();
            QVERIFY(fake.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                        QFileDevice::ExeOwner));
        }
        QProcess start;
        // Starts out empty, so the script sees only the variables set here. The DISPLAY of the
        // desktop on which the tests run cannot leak in and change the choice.
        QProcessEnvironment environment;
        environment.insert("PATH", bin);
        if (!display.isEmpty())
            environment.insert("DISPLAY", display);
        if (!wayland.isEmpty())
            environment.insert("WAYLAND_DISPLAY", wayland);
        start.setProcessEnvironment(environment);
        start.start(stick + "/.autorun", {});
        QVERIFY(start.waitForFinished(30000));
        // Nothing could be started, so the script fails even when a tool has shown the message.
        QCOMPARE(start.exitCode(), 1);
        const QString said = QString::fromUtf8(start.readAllStandardError());
        QVERIFY2(
            said.startsWith("Lumora is not installed: This medium's menu needs the Lumora player, lumorun,"),
            qPrintable(said));
        QVERIFY2(said.contains("Install the package lumora"), qPrintable(said));
        QVERIFY2(said.contains("The player this medium carries for Linux cannot run here: it needs an X11 or "
                               "Xwayland desktop with libX11, fontconfig and FreeType."),
                 qPrintable(said));

        const QString logged = QString::fromUtf8(Contents(log));
        if (shown.isEmpty()) {
            QVERIFY2(logged.isEmpty(), qPrintable(logged));
            return;
        }
        // Only the beginning of the first line is compared, as the message text may follow among
        // the arguments. A log without a complete line is compared whole, so that the failure
        // shows it.
        QCOMPARE(logged.count('\n') > 0 ? logged.section('\n', 0, 0).left(shown.size()) : logged, shown);
        QCOMPARE(logged.count(QRegularExpression("^(zenity|kdialog|xmessage|notify-send) ",
                                                 QRegularExpression::MultilineOption)),
                 1); // one tool only
        // The text has to reach the tool that was chosen, whether as an argument or, for xmessage,
        // on its standard input.
        QVERIFY2(logged.contains("Install the package lumora"), qPrintable(logged));
    }

    // Which player the medium's Linux start runs, and how: the medium's own lumorun-x11 on an X
    // display (X11, or Xwayland in a Wayland session) from the program directory, before an
    // installed lumorun; the installed one where the medium's cannot run (no X display, or a
    // library missing: it fails to tell its version). Fakes that log stand in for both players.
    void theLinuxStartTakesTheMediumsPlayerWhereItRuns_data()
    {
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("wayland");
        QTest::addColumn<bool>("mediumPlayerRuns");
        QTest::addColumn<bool>("installed");
        QTest::addColumn<QString>("started"); // "medium", "installed" or "" for the message
        QTest::addColumn<QString>("name");    // of the medium's player
        const QString plain = "lumorun-x11";
        QTest::newRow("X11, Lumora installed too") << ":9"
                                                   << "" << true << true << "medium" << plain;
        QTest::newRow("Xwayland in a Wayland session") << ":9"
                                                       << "wayland-0" << true << false << "medium" << plain;
        // The medium's player needs an X display. With Wayland alone the script has to pass it
        // over, although it would run, and take the installed one.
        QTest::newRow("Wayland alone") << ""
                                       << "wayland-0" << true << true << "installed" << plain;
        QTest::newRow("a library missing") << ":9"
                                           << "" << false << true << "installed" << plain;
        // The medium's player would run, but there is no display for it and no other player, so
        // only the message is left.
        QTest::newRow("no display, nothing installed") << ""
                                                       << "" << true << false << "" << plain;
        // The file on the medium is named Lumorun-X11, and the script has to start it under that
        // very name on a file system that tells letter cases apart.
        QTest::newRow("named in another letter case") << ":9"
                                                      << "" << true << true << "medium"
                                                      << "Lumorun-X11";
    }

    void theLinuxStartTakesTheMediumsPlayerWhereItRuns()
    {
        QFETCH(QString, display);
        QFETCH(QString, wayland);
        QFETCH(bool, mediumPlayerRuns);
        QFETCH(bool, installed);
        QFETCH(QString, started);
        QFETCH(QString, name);
        QTemporaryDir dir;
        const QString log = dir.filePath("started.log");
        // One line for each call of a fake player: its name, its arguments, the folder it runs in
        // and the program directory it was told. These four are what the script has to get right.
        // The line goes into both fakes.
        const QByteArray logged =
            "echo \"$(basename \"$0\") [$*] in $(pwd) for $LUMORA_PROGRAM_DIR\" >>'" + log.toUtf8() + "'\n";
        const QString root = WriteMedium(dir, CleanFixtureMedium());
        QVERIFY(QDir(root).rename("menu", "My Menu")); // the start quotes the program directory
        // Pack then writes a new autorun.inf, which fits the renamed folder.
        QFile::remove(root + "/autorun.inf");
        // The fake logs before it exits, so a player that "cannot run" still leaves a trace of
        // having been asked. It exits alike for the version question and for a real start.
        QVERIFY(WriteProgram(root + "/My Menu/" + name,
                             "#!/bin/sh\n" + logged + (mediumPlayerRuns ? "exit 0\n" : "exit 127\n")));
        const QString stick = dir.filePath("stick");
        QCOMPARE(Tool({"pack", root, "--into", stick}).exitCode, 0);
        const QString bin = dir.filePath("bin");
        QVERIFY(QDir().mkpath(bin));
        // basename is there for the fakes, which log their own name with it.
        for (const char *tool : {"dirname", "readlink", "basename", "pwd"}) {
            const QString found = QStandardPaths::findExecutable(QString::fromLatin1(tool));
            QVERIFY2(!found.isEmpty(), tool);
            QVERIFY(QFile::link(found, bin + '/' + tool));
        }
        // Being found on PATH is what makes lumorun count as installed.
        if (installed)
            QVERIFY(WriteProgram(bin + "/lumorun", "#!/bin/sh\n" + logged));

        QProcess start;
        QProcessEnvironment environment;
        environment.insert("PATH", bin);
        if (!display.isEmpty())
            environment.insert("DISPLAY", display);
        if (!wayland.isEmpty())
            environment.insert("WAYLAND_DISPLAY", wayland);
        start.setProcessEnvironment(environment);
        // A known folder outside the program directory. The logged folder then tells whether the
        // script changed directory before it started a player.
        start.setWorkingDirectory(dir.path());
        start.start(stick + "/.autorun", {});
        QVERIFY(start.waitForFinished(30000));

        // Resolved, because the temporary folder may itself be reached through a link, while the
        // logged paths are the real ones.
        const QString program = QDir(stick).canonicalPath() + "/My Menu";
        QStringList lines = QString::fromUtf8(Contents(log)).split('\n', Qt::SkipEmptyParts);
        const QString asked =
            name + " [--version] in " + QDir(dir.path()).canonicalPath() + " for " + program;
        if (!display.isEmpty()) {
            // With an X display the script first asks the medium's player for its version, still
            // in the caller's folder. takeFirst() removes that line, so the comparisons below see
            // only the start itself. Without a display there must be no such question, and a line
            // of it would make them fail.
            QVERIFY2(!lines.isEmpty() && lines.takeFirst() == asked, qPrintable(Contents(log)));
        }
        if (started == "medium") {
            // The real start has no arguments and runs in the program directory, unlike the
            // version question before it.
            QCOMPARE(lines, QStringList{name + " [] in " + program + " for " + program});
            QCOMPARE(start.exitCode(), 0);
        } else if (started == "installed") {
            // The installed player stays in the caller's folder and learns of the medium only
            // through LUMORA_PROGRAM_DIR.
            QCOMPARE(lines,
                     QStringList{"lumorun [] in " + QDir(dir.path()).canonicalPath() + " for " + program});
        } else {
            QCOMPARE(lines, QStringList());
            QCOMPARE(start.exitCode(), 1);
        }
    }

    void theLabelIsMadeToFitEveryReader_data()
    {
        QTest::addColumn<QString>("wanted");
        QTest::addColumn<QString>("label");
        QTest::newRow("a caption") << "Lumora Demo"
                                   << "LUMORA_DEMO";
        // The accented letters keep their base letter, and the four characters " -- " become a
        // single _.
        QTest::newRow("accents dropped, runs of others one _") << "Crème brûlée -- 2"
                                                               << "CREME_BRULEE_2";
        // Sixteen characters is what the volume name of a Joliet image can hold: 32 bytes at two
        // bytes each.
        QTest::newRow("at most 16") << "ABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                    << "ABCDEFGHIJKLMNOP";
        QTest::newRow("no _ at either end") << "  (Disc 1)  "
                                            << "DISC_1";
        // Fifteen letters and the _ for the space make 16 characters. The cut leaves that _ at the
        // end, so trimming has to come after cutting, and 15 letters remain.
        QTest::newRow("cut at 16, then trimmed") << "abcdefghijklmno pq"
                                                 << "ABCDEFGHIJKLMNO";
        // No character can be kept or turned into a plain letter, so the fallback name is used,
        // just as for an empty wish.
        QTest::newRow("nothing left") << "日本語"
                                      << "LUMORA";
        QTest::newRow("empty") << ""
                               << "LUMORA";
    }

    void theLabelIsMadeToFitEveryReader()
    {
        QFETCH(QString, wanted);
        QFETCH(QString, label);
        // Calls the function directly, without starting the tool, so the rows test the fitting
        // alone.
        QCOMPARE(FitVolumeLabel(wanted), label);
    }
};

// Starts the tests with a QCoreApplication, so they need no display and can run on a build server.
QTEST_GUILESS_MAIN(MediumToolTest)
#include "test_mediumtool.moc"
