// The whole-file save under a full disk and under kills at each of its steps: afterwards the
// file is the old one or the new one, whole, and the next save leaves no stray behind.
#include "platform/atomicfile.h"
#include "tests/support/tinydisk.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

using namespace lumora;
using lumora::test::TinyDisk;

namespace {

// main compares its first argument with these two words before Qt Test sees the command line. A
// match turns the test program into its own child process instead of running the tests.
const char *const DieArgument = "--save-and-die";
const char *const LoopArgument = "--save-forever";

// An unreadable file gives a text that no test expects, so a comparison fails visibly instead of
// taking the file for an empty one.
QByteArray FileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// A failing QVERIFY or QCOMPARE returns from this helper only: the failure is recorded, but the
// calling test carries on. The file is closed, and its buffer written out, when `file` goes out of
// scope.
void WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}

mode_t ModeOf(const QString &path)
{
    // stat follows links, so the mode is that of the file a link leads to. The mask 07777 drops
    // the file type bits, which lets the result compare equal to a plain 0640; a failed stat gives
    // 0, which no test expects.
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : mode_t(0);
}

QStringList Entries(const QString &folder)
{
    // Hidden names are listed too, so a leftover whose name starts with a dot still shows up. The
    // extra sort gives plain string order, the same that the expected lists get, whatever order
    // QDir chose.
    QStringList entries = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    entries.sort();
    return entries;
}

QStringList TemporariesIn(const QString &folder, const QString &name)
{
    QStringList found;
    // Folders are left out here: one whose name fits the pattern is not counted as a leftover.
    for (const QString &entry : QDir(folder).entryList(QDir::Files | QDir::Hidden)) {
        if (IsTemporaryOf(name, entry))
            found.append(entry);
    }
    return found;
}

// The child writes these bytes and the parent compares against them, each building its own copy.
// The size is even, so the two halves of 131072 bytes that SaveAndDie writes make up the whole.
QByteArray NewBytes()
{
    return QByteArray(256 * 1024, 'n');
}

// The child: the steps of a save up to `step`, then a kill that no code of the save sees.
int SaveAndDie(const QString &step, const QString &path)
{
    const QByteArray bytes = NewBytes();
    AtomicFile file(path);
    // SIGKILL cannot be caught: no destructor runs and no buffer is flushed, as when the process
    // is lost from outside. The names must match the rows of the kill test; an unknown step would
    // let the child end normally with 0, which the parent's CrashExit check reports.
    const auto dieAfter = [&](const char *name) {
        if (step == QLatin1String(name))
            ::kill(::getpid(), SIGKILL);
    };
    // A save that fails by itself returns 3, a normal exit, so the parent does not mistake it for
    // the kill it asked for.
    if (!file.begin())
        return 3;
    dieAfter("begun");
    if (!file.write(std::string_view(bytes.constData(), std::size_t(bytes.size() / 2))))
        return 3;
    dieAfter("half written");
    if (!file.write(std::string_view(bytes.constData() + bytes.size() / 2, std::size_t(bytes.size() / 2))))
        return 3;
    dieAfter("written");
    if (!file.commit())
        return 3;
    dieAfter("committed");
    return 0;
}

// The child: saves a large file again and again until it is killed.
int SaveForever(const QString &path)
{
    // Eight megabytes keep each save busy long enough for the parent to catch its temporary file
    // on disk.
    const QByteArray bytes(8 * 1024 * 1024, 'n');
    // Only a failed save ends this loop; otherwise the parent's kill does.
    while (WriteFileAtomically(path, bytes).ok) {
    }
    return 3;
}

} // namespace

class TestAtomicFile : public QObject {
    Q_OBJECT

  private slots:
    void replacesTheFileWholeAndKeepsItsPermissions();
    void aLinkStaysALink();
    void aLinkIsReplacedWhereAskedTo();
    void aFullDiskKeepsTheOldFile_data();
    void aFullDiskKeepsTheOldFile();
    void temporaryNames_data();
    void temporaryNames();
    void aNameAsLongAsTheFileSystemAllowsIsReplaced();
    void aTargetThatIsNoFileIsRefused_data();
    void aTargetThatIsNoFileIsRefused();
    void aKillAtEachStepLeavesOldOrNewAndTheNextSaveClearsTheStray_data();
    void aKillAtEachStepLeavesOldOrNewAndTheNextSaveClearsTheStray();
    void aKillAtAnUnknownMomentLeavesAWholeFile();
    void aRunningSaveKeepsItsTemporaryFile();
};

void TestAtomicFile::replacesTheFileWholeAndKeepsItsPermissions()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("lumorun.ini"));
    WriteFile(path, "old menu");
    // Under the usual mask of 022 a new file would get 0644, so finding 0640 after the save shows
    // that the mode came from the old file.
    QVERIFY(::chmod(QFile::encodeName(path).constData(), 0640) == 0);
    const Outcome result = WriteFileAtomically(path, QByteArray("new menu"));
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(FileBytes(path), QByteArray("new menu"));
    QCOMPARE(ModeOf(path), mode_t(0640));
    QCOMPARE(Entries(dir.path()), QStringList{QStringLiteral("lumorun.ini")});

    // A new file gets what the user's mask allows, not the temporary file's private mode.
    const mode_t mask = ::umask(022);
    QVERIFY(WriteFileAtomically(dir.filePath(QStringLiteral("new.ini")), QByteArray("x")).ok);
    ::umask(mask);
    // 0666 without the bits of the mask 022 is 0644. The mask was set by the test itself, so the
    // result does not depend on the user's own.
    QCOMPARE(ModeOf(dir.filePath(QStringLiteral("new.ini"))), mode_t(0644));
}

void TestAtomicFile::aLinkStaysALink()
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("real.ini"));
    const QString link = dir.filePath(QStringLiteral("lumorun.ini"));
    WriteFile(target, "old");
    QVERIFY(QFile::link(target, link));
    QVERIFY(WriteFileAtomically(link, QByteArray("new")).ok);
    // Both checks are needed: a save that renamed over the link would also give the new bytes when
    // read through its name, but the link would be gone and real.ini would still hold the old
    // ones.
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(FileBytes(target), QByteArray("new"));
}

// What is written into a folder replaces a link found there, whatever it leads to, and never
// writes through it; the file's permissions are the user's, not the link target's.
void TestAtomicFile::aLinkIsReplacedWhereAskedTo()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("outside/folder")));
    const QString victim = dir.filePath(QStringLiteral("outside/victim.ini"));
    WriteFile(victim, "victim");
    // The victim's 0600 differs from the 0644 expected below, so permissions taken from the link's
    // target would be noticed.
    QVERIFY(::chmod(QFile::encodeName(victim).constData(), 0600) == 0);
    // A link to a file, one to a folder and one that leads nowhere: with Links::Replace the kind
    // of target must make no difference.
    const QString targets[] = {victim, dir.filePath(QStringLiteral("outside/folder")),
                               dir.filePath(QStringLiteral("outside/nowhere"))};
    const mode_t mask = ::umask(022);
    for (const QString &target : targets) {
        const QString link = dir.filePath(QStringLiteral("lumorun.ini"));
        // From the second round on, the name holds the regular file that the round before put
        // there, and QFile::link does not overwrite an existing name. In the first round there is
        // nothing to remove, so the result is not looked at.
        QFile::remove(link);
        QVERIFY(QFile::link(target, link));
        const Outcome result = WriteFileAtomically(link, QByteArray("new"), AtomicFile::Links::Replace);
        QVERIFY2(result.ok, qPrintable(target + ": " + result.error));
        QVERIFY(!QFileInfo(link).isSymLink());
        QCOMPARE(FileBytes(link), QByteArray("new"));
        QCOMPARE(ModeOf(link), mode_t(0644));
    }
    ::umask(mask);
    // The links are gone by now, so the targets are looked at directly: the file unchanged, the
    // folder still empty, and nothing created at the name that led nowhere.
    QCOMPARE(FileBytes(victim), QByteArray("victim"));
    QVERIFY(QDir(dir.filePath(QStringLiteral("outside/folder"))).isEmpty());
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("outside/nowhere"))));
}

void TestAtomicFile::aFullDiskKeepsTheOldFile_data()
{
    QTest::addColumn<int>("oldSize");
    QTest::addColumn<int>("newSize");
    QTest::addColumn<int>("room"); // bytes left free before the save
    QTest::addColumn<bool>("fits");
    // A few hundred bytes: far less than any buffer, so the first write into the file fails.
    QTest::newRow("small menu, full to the byte") << 904 << 400 << 0 << false;
    QTest::newRow("large menu, full to the byte") << 8192 << 10240 << 0 << false;
    // 4096 of the 10240 bytes find room, so the save fails after part of the data could be stored,
    // not at its start.
    QTest::newRow("large menu, room for part of it") << 8192 << 10240 << 4096 << false;
    // The old file stays until the new one is complete, so the free room must hold the new one
    // beside it: 400 bytes fit into 4096.
    QTest::newRow("small menu, room for all of it") << 904 << 400 << 4096 << true;
}

void TestAtomicFile::aFullDiskKeepsTheOldFile()
{
    QFETCH(int, oldSize);
    QFETCH(int, newSize);
    QFETCH(int, room);
    QFETCH(bool, fits);
    TinyDisk disk;
    if (!disk.mounted())
        QSKIP("mounting a small file system is not permitted here");
    const QString path = disk.filePath(QStringLiteral("lumorun.ini"));
    const QByteArray old(oldSize, 'o');
    const QByteArray fresh(newSize, 'n');
    WriteFile(path, old);
    // The room is set after the old file is written, so that file has its space already and only
    // the save meets the full disk.
    QVERIFY(disk.leaveRoom(room));

    const Outcome result = WriteFileAtomically(path, fresh);
    QCOMPARE(result.ok, fits);
    QCOMPARE(FileBytes(path), fits ? fresh : old);
    // The error must carry the system's own text for a full disk, so that the user learns the
    // cause and not just that saving failed.
    if (!fits)
        QVERIFY2(result.error.contains(QLatin1String("No space left")), qPrintable(result.error));
    // The filler belongs to the test disk, not to the save. Anything else beside the menu would be
    // a temporary file left behind, also after a failed save.
    QCOMPARE(Entries(disk.path()), (QStringList{QStringLiteral("filler"), QStringLiteral("lumorun.ini")}));
}

void TestAtomicFile::temporaryNames_data()
{
    // A temporary name is this stem and exactly six letters or digits. The rows vary one thing at
    // a time: the stem, its letter case, the length (five or seven) and a character outside the
    // set.
    const QString ours = TemporaryStem(QStringLiteral("lumorun.ini"));
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("ours");
    QTest::newRow("ours") << ours + "Ab12Cd" << true;
    QTest::newRow("another file's") << TemporaryStem(QStringLiteral("lumo_02.ini")) + "Ab12Cd" << false;
    QTest::newRow("the name in another case")
        << TemporaryStem(QStringLiteral("LUMORUN.INI")) + "Ab12Cd" << false;
    QTest::newRow("five characters") << ours + "Ab12C" << false;
    QTest::newRow("seven characters") << ours + "Ab12Cde" << false;
    QTest::newRow("not a letter or digit") << ours + "Ab12C-" << false;
    QTest::newRow("more after it") << ours + "Ab12Cd.ini" << false;
    QTest::newRow("the file itself") << "lumorun.ini" << false;
    QTest::newRow("Qt's own temporary name") << "lumorun.ini.Ab12Cd" << false;
    QTest::newRow("the older form") << "lumorun.ini.lumora-save-Ab12Cd" << false;
}

void TestAtomicFile::temporaryNames()
{
    QFETCH(QString, entry);
    QFETCH(bool, ours);
    QCOMPARE(IsTemporaryOf(QStringLiteral("lumorun.ini"), entry), ours);
}

// The temporary name is as long for every file: a name of 255 bytes leaves room for it.
void TestAtomicFile::aNameAsLongAsTheFileSystemAllowsIsReplaced()
{
    QTemporaryDir dir;
    // A one-letter name and one of 255 letters must give stems of equal length, so the stem cannot
    // contain the name itself.
    QCOMPARE(TemporaryStem(QStringLiteral("a")).size(), TemporaryStem(QString(255, u'b')).size());
    // 251 letters and the four of .ini make 255 bytes, the usual limit for one name on Linux. A
    // temporary name formed by adding to this one could not be created.
    const QString path = dir.filePath(QString(251, u'n') + QStringLiteral(".ini"));
    const Outcome made = WriteFileAtomically(path, QByteArray("first"));
    QVERIFY2(made.ok, qPrintable(made.error));
    QVERIFY(WriteFileAtomically(path, QByteArray("second")).ok);
    QCOMPARE(FileBytes(path), QByteArray("second"));
    QCOMPARE(Entries(dir.path()), QStringList{QFileInfo(path).fileName()});
}

void TestAtomicFile::aTargetThatIsNoFileIsRefused_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("a pipe") << "pipe";
    QTest::newRow("a link to a pipe") << "link";
    QTest::newRow("a folder") << "folder";
}

// Nothing is renamed over a pipe, a device or a folder: the name keeps what it was.
void TestAtomicFile::aTargetThatIsNoFileIsRefused()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    const QString pipe = dir.filePath(QStringLiteral("pipe"));
    // The pipe is made for each row, also for the folder, because the last check looks at it
    // whatever the kind.
    QVERIFY(::mkfifo(QFile::encodeName(pipe).constData(), 0644) == 0);
    const QString path = dir.filePath(QStringLiteral("lumorun.ini"));
    if (kind == QLatin1String("link"))
        QVERIFY(QFile::link(pipe, path));
    else if (kind == QLatin1String("folder"))
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("lumorun.ini")));
    const QString target = kind == QLatin1String("pipe") ? pipe : path;
    const QStringList before = Entries(dir.path());
    // The link is judged by what it leads to: a link to a pipe counts as NotAFile, just like the
    // pipe.
    QCOMPARE(KindOfWriteTarget(target),
             kind == QLatin1String("folder") ? WriteTarget::Folder : WriteTarget::NotAFile);
    // The refusal has to come before the target is opened for writing: a plain open of a pipe that
    // nobody reads would block the test.
    const Outcome result = WriteFileAtomically(target, QByteArray("menu"));
    QVERIFY(!result.ok);
    QCOMPARE(Entries(dir.path()), before);
    QVERIFY(QFileInfo(pipe).isFile() == false && QFileInfo::exists(pipe));
}

void TestAtomicFile::aKillAtEachStepLeavesOldOrNewAndTheNextSaveClearsTheStray_data()
{
    QTest::addColumn<QString>("step");
    QTest::addColumn<bool>("replaced");
    QTest::newRow("after the temporary file was made") << "begun" << false;
    QTest::newRow("in the middle of writing") << "half written" << false;
    QTest::newRow("before the file was written out") << "written" << false;
    // Only the rename inside commit puts the new bytes under the real name, so this is the one row
    // where the child's data is expected.
    QTest::newRow("after the rename") << "committed" << true;
}

void TestAtomicFile::aKillAtEachStepLeavesOldOrNewAndTheNextSaveClearsTheStray()
{
    QFETCH(QString, step);
    QFETCH(bool, replaced);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("lumorun.ini"));
    WriteFile(path, "old menu");
    // Names that look alike but are not leftovers of this file: none may be touched.
    // A folder of the temporaries' pattern is not a leftover either.
    const QString ours = TemporaryStem(QStringLiteral("lumorun.ini"));
    // The first has another file's stem, the second five characters after the stem instead of six,
    // and the third only the real name in front. Clearing by a looser match would delete one of
    // them.
    const QStringList others = {TemporaryStem(QStringLiteral("lumo_02.ini")) + QStringLiteral("Ab12Cd"),
                                ours + QStringLiteral("12345"), QStringLiteral("lumorun.ini.bak")};
    for (const QString &other : others)
        WriteFile(dir.filePath(other), "keep");
    // "fold3r" is six letters and digits, so the name passes as a temporary one; only its being a
    // folder keeps it.
    const QString folder = ours + QStringLiteral("fold3r");
    QVERIFY(QDir(dir.path()).mkdir(folder));

    QProcess child;
    // The save runs in a process of its own because the kill would otherwise end the test program
    // too.
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(DieArgument), step, path});
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);

    QCOMPARE(FileBytes(path), replaced ? NewBytes() : QByteArray("old menu"));
    // A kill before the rename leaves exactly one stray, which proves that the next save has
    // something to clear. After the rename the temporary name no longer exists.
    QCOMPARE(TemporariesIn(dir.path(), QStringLiteral("lumorun.ini")).size(), replaced ? 0 : 1);

    QVERIFY(WriteFileAtomically(path, QByteArray("third")).ok);
    QCOMPARE(FileBytes(path), QByteArray("third"));
    QStringList expected = others;
    expected << QStringLiteral("lumorun.ini") << folder;
    expected.sort();
    QCOMPARE(Entries(dir.path()), expected);
    for (const QString &other : others)
        QCOMPARE(FileBytes(dir.filePath(other)), QByteArray("keep"));
}

void TestAtomicFile::aKillAtAnUnknownMomentLeavesAWholeFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("lumorun.ini"));
    const QByteArray old(1000, 'o');
    WriteFile(path, old);
    // The file is not reset between the rounds: once a child has completed a save, later rounds
    // find the large content, so both contents are accepted each time.
    for (int round = 0; round < 5; ++round) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(LoopArgument), path});
        QVERIFY(child.waitForStarted(30000));
        // Killed while a temporary file stands, wherever in the save that is.
        QTRY_VERIFY_WITH_TIMEOUT(!TemporariesIn(dir.path(), QStringLiteral("lumorun.ini")).isEmpty(), 30000);
        child.kill();
        QVERIFY(child.waitForFinished(30000));
        const QByteArray kept = FileBytes(path);
        QVERIFY2(kept == old || kept == QByteArray(8 * 1024 * 1024, 'n'),
                 qPrintable(QStringLiteral("%1 bytes").arg(kept.size())));
        // Strays must not pile up from round to round: even after the fifth kill at most one may
        // stand.
        QVERIFY(TemporariesIn(dir.path(), QStringLiteral("lumorun.ini")).size() <= 1);
    }
    QVERIFY(WriteFileAtomically(path, old).ok);
    QCOMPARE(Entries(dir.path()), QStringList{QStringLiteral("lumorun.ini")});
}

void TestAtomicFile::aRunningSaveKeepsItsTemporaryFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("lumorun.ini"));
    AtomicFile running(path);
    QVERIFY(running.begin());
    QVERIFY(running.write("first"));
    QCOMPARE(RemoveLeftoverTemporaries(path), 0);
    QVERIFY(QFileInfo::exists(running.temporaryPath()));
    // This save clears leftovers for the same path while `running` is still open. If it took that
    // temporary file away, the commit below would have nothing to rename.
    QVERIFY(WriteFileAtomically(path, QByteArray("second")).ok);
    QVERIFY(running.commit());
    // The last commit wins: "first" was written earlier but renamed later, so it replaces
    // "second".
    QCOMPARE(FileBytes(path), QByteArray("first"));
    QCOMPARE(Entries(dir.path()), QStringList{QStringLiteral("lumorun.ini")});
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // The argument counts include the program's name: four for the option, the step and the path,
    // three for the option and the path. Any other command line goes to Qt Test unchanged.
    if (argc == 4 && qstrcmp(argv[1], DieArgument) == 0)
        return SaveAndDie(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    if (argc == 3 && qstrcmp(argv[1], LoopArgument) == 0)
        return SaveForever(QString::fromLocal8Bit(argv[2]));
    TestAtomicFile test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_atomicfile.moc"
