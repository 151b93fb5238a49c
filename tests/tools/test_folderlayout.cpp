// The copy of a medium into a stick's folder: which file counts as already there, what is
// replaced, what is left over, links and names as the disk has them.
#include "medium/folderlayout.h"
#include "platform/folderhandle.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace lumora;

namespace {

// Times are handled as nanoseconds in 64 bits. A present-day time of about 1.7e18 is well inside
// the limit of about 9.2e18.
constexpr qint64 Second = 1000000000;
// FAT stores modification times in steps of two seconds.
constexpr qint64 Fat = 2 * Second;

// Creates missing parent folders first, so a test can name a deep path directly. It replaces
// earlier contents and stamps the file with the current time, so a chosen time has to be set after
// it.
bool Write(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A file that cannot be opened reads as empty, so the checks compare with contents that are not
// empty.
QByteArray Contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Uses lstat, so a link would give its own time and not that of its target. A path that does not
// exist reads as 0, because the structure starts out zeroed.
int64_t ModifiedNs(const QString &path)
{
    struct stat info {};
    ::lstat(QFile::encodeName(path).constData(), &info);
    return int64_t(info.st_mtim.tv_sec) * Second + info.st_mtim.tv_nsec;
}

// Splits the time into seconds and the rest: 1700000000123456789 becomes 1700000000 and 123456789.
// The time must not be negative, as the rest would then be negative too. The access time is left
// alone.
bool SetModifiedNs(const QString &path, int64_t ns)
{
    const struct timespec times[2] = {{0, UTIME_OMIT}, {time_t(ns / Second), long(ns % Second)}};
    return ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) == 0;
}

// A medium of three files in two folders, laid out once into `stick`.
struct Laid {
    // Must stay the first member: the two paths below are initialised from it, in the order of
    // declaration. Its destructor removes both trees.
    QTemporaryDir dir;
    QString medium = dir.filePath("medium");
    QString stick = dir.filePath("stick");

    // Writes the three files and copies them to the stick once, stopping at the first step that
    // fails. Tests may put files or links into either folder beforehand; the copy then meets them,
    // as the link tests need.
    bool make()
    {
        return Write(medium + "/menu/lumorun.ini", "[menu]") && Write(medium + "/menu/back.bmp", "BMbmp") &&
               Write(medium + "/docs/readme.txt", "read me") && LayOutMedium(medium, {}, stick).ok;
    }
};

} // namespace

// Each test builds its own Laid, runs LayOutMedium one or more times and compares the result's
// lists with what is on the disk. IsSameFile is tested by itself first, since it takes sizes and
// times directly and needs no files.
class FolderLayoutTest : public QObject {
    Q_OBJECT

  private slots:
    void whatCountsAsAlreadyThere_data()
    {
        QTest::addColumn<qint64>("mediumSize");
        QTest::addColumn<qint64>("mediumNs");
        QTest::addColumn<qint64>("thereSize");
        QTest::addColumn<qint64>("thereNs");
        QTest::addColumn<qint64>("granularity");
        QTest::addColumn<bool>("same");
        // The odd nanoseconds make sure that a granularity of 1 really compares them; a time in
        // whole seconds would hide rounding.
        const qint64 t = 1700000000 * Second + 123456789;
        QTest::newRow("same size and nanosecond") << 6LL << t << 6LL << t << 1LL << true;
        QTest::newRow("one nanosecond later on the stick") << 6LL << t << 6LL << t + 1 << 1LL << false;
        QTest::newRow("one nanosecond earlier on the stick") << 6LL << t << 6LL << t - 1 << 1LL << false;
        QTest::newRow("changed within two seconds") << 6LL << t + Second << 6LL << t << 1LL << false;
        // Being newer on the stick gives no protection: any difference in time means another file.
        QTest::newRow("newer on the stick") << 6LL << t << 6LL << t + 3600 * Second << 1LL << false;
        QTest::newRow("another size") << 6LL << t << 7LL << t << 1LL << false;
        const qint64 even = 1700000000 * Second; // FAT keeps the even second below
        QTest::newRow("FAT: the time FAT kept") << 6LL << even + Second / 2 << 6LL << even << Fat << true;
        // The step starting at the even second covers two seconds less one nanosecond, so this is
        // the last time that still counts as kept by FAT. The next two rows step just outside it,
        // one at each end.
        QTest::newRow("FAT: the last nanosecond of the two seconds")
            << 6LL << even + Fat - 1 << 6LL << even << Fat << true;
        QTest::newRow("FAT: the next two seconds") << 6LL << even + Fat << 6LL << even << Fat << false;
        QTest::newRow("FAT: the two seconds before") << 6LL << even - 1 << 6LL << even << Fat << false;
        QTest::newRow("FAT: another size") << 6LL << even << 5LL << even << Fat << false;
    }

    void whatCountsAsAlreadyThere()
    {
        QFETCH(qint64, mediumSize);
        QFETCH(qint64, mediumNs);
        QFETCH(qint64, thereSize);
        QFETCH(qint64, thereNs);
        QFETCH(qint64, granularity);
        QFETCH(bool, same);
        // The medium's size and time come first and the stick's second; the FAT rows put the finer
        // time on the medium's side.
        QCOMPARE(IsSameFile({mediumSize, mediumNs}, {thereSize, thereNs}, granularity), same);
    }

    // Changed at the same size within a nanosecond, older or newer on the stick: the stick gets
    // the medium's file, and the run says what it replaced.
    void theFolderHoldsExactlyTheMediumsFiles()
    {
        Laid laid;
        QVERIFY(laid.make());
        // The copy carries the modification time over. Without that the second run below would
        // take every file for changed.
        QCOMPARE(ModifiedNs(laid.stick + "/menu/lumorun.ini"), ModifiedNs(laid.medium + "/menu/lumorun.ini"));
        LayoutResult again = LayOutMedium(laid.medium, {}, laid.stick);
        QVERIFY(again.ok);
        QCOMPARE(again.copied, QStringList());
        // The count covers all files of the layout, including those that were already there and
        // not copied.
        QCOMPARE(again.files, 3);

        // Read before the file is rewritten, since writing stamps a new time.
        const int64_t was = ModifiedNs(laid.medium + "/menu/lumorun.ini");
        // Same six bytes in length as "[menu]", so the size gives nothing away and only the single
        // nanosecond set below does. The temporary folder's file system has to keep times that
        // finely.
        QVERIFY(Write(laid.medium + "/menu/lumorun.ini", "[MENU]"));
        QVERIFY(SetModifiedNs(laid.medium + "/menu/lumorun.ini", was + 1));
        // Seven bytes, like "read me", and an hour newer than the medium's menu file: the stick's
        // version still has to give way.
        QVERIFY(Write(laid.stick + "/docs/readme.txt", "newer!!"));
        QVERIFY(SetModifiedNs(laid.stick + "/docs/readme.txt", was + 3600 * Second));
        again = LayOutMedium(laid.medium, {}, laid.stick);
        QVERIFY2(again.ok, qPrintable(again.error));
        // The unchanged back.bmp is missing from the list, so only files that differ are copied.
        QCOMPARE(again.copied, QStringList({"docs/readme.txt", "menu/lumorun.ini"}));
        QCOMPARE(again.replaced, again.copied);
        QCOMPARE(Contents(laid.stick + "/menu/lumorun.ini"), QByteArray("[MENU]"));
        QCOMPARE(Contents(laid.stick + "/docs/readme.txt"), QByteArray("read me"));
        // The changed time is carried over as well, to the nanosecond.
        QCOMPARE(ModifiedNs(laid.stick + "/menu/lumorun.ini"), was + 1);
    }

    void leftoversAreListedOrRemoved()
    {
        Laid laid;
        QVERIFY(laid.make());
        QVERIFY(Write(laid.stick + "/old/notes.txt", "mine"));
        QVERIFY(Write(laid.stick + "/menu/lumo_09.ini", "mine"));
        // A name of the kind the copy uses for its temporary files. It is removed even without the
        // option to remove leftovers, and is not listed among them.
        QVERIFY(Write(laid.stick + "/menu/.lumora-Ab12cd", "of a copy cut short"));
        LayoutResult kept = LayOutMedium(laid.medium, {}, laid.stick);
        QVERIFY(kept.ok);
        // A folder the medium does not have is listed once, with a slash at its end, and not file
        // by file.
        QCOMPARE(kept.leftovers, QStringList({"menu/lumo_09.ini", "old/"}));
        QVERIFY(QFileInfo::exists(laid.stick + "/old/notes.txt"));
        QVERIFY(!QFileInfo::exists(laid.stick + "/menu/.lumora-Ab12cd"));

        // The option set to true removes what the first run only listed; the same names now come
        // back under "removed".
        const LayoutResult removed = LayOutMedium(laid.medium, {}, laid.stick, LayoutOptions{true});
        QVERIFY(removed.ok);
        QCOMPARE(removed.removed, QStringList({"menu/lumo_09.ini", "old/"}));
        QCOMPARE(removed.leftovers, QStringList());
        QCOMPARE(QDir(laid.stick).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList({"docs", "menu"}));
    }

    // A link on the stick is replaced by what the medium has there; what it led to stays as it was.
    void linksOnTheStickAreReplacedNotFollowed()
    {
        Laid laid;
        QVERIFY(Write(laid.dir.filePath("outside/dir/keep.txt"), "outside"));
        QVERIFY(Write(laid.dir.filePath("outside/victim.ini"), "victim"));
        QVERIFY(QDir().mkpath(laid.stick + "/menu"));
        // The links are set before make(), because that call does the copying which has to meet
        // them: one stands where the medium has a folder, the other where it has a file.
        QVERIFY(QFile::link(laid.dir.filePath("outside/dir"), laid.stick + "/docs"));
        QVERIFY(QFile::link(laid.dir.filePath("outside/victim.ini"), laid.stick + "/menu/lumorun.ini"));
        QVERIFY(laid.make());
        // isDir() follows links and would be true for the old link as well, so the link check is
        // needed beside it.
        QVERIFY(!QFileInfo(laid.stick + "/docs").isSymLink() && QFileInfo(laid.stick + "/docs").isDir());
        QVERIFY(!QFileInfo(laid.stick + "/menu/lumorun.ini").isSymLink());
        QCOMPARE(Contents(laid.stick + "/menu/lumorun.ini"), QByteArray("[menu]"));
        QCOMPARE(Contents(laid.stick + "/docs/readme.txt"), QByteArray("read me"));
        QCOMPARE(Contents(laid.dir.filePath("outside/victim.ini")), QByteArray("victim"));
        // Had the copy gone through the folder link, readme.txt would be here too.
        QCOMPARE(QDir(laid.dir.filePath("outside/dir")).entryList(QDir::Files), QStringList({"keep.txt"}));
    }

    void namesAreCopiedByteForByte()
    {
        Laid laid;
        // The byte E9 alone is not valid UTF-8, so a QString cannot carry this name unchanged. The
        // test therefore makes, checks and removes the file with system calls on raw bytes.
        const QByteArray latin1 = QFile::encodeName(laid.medium) + "/docs/caf\xe9.txt";
        // Creates the docs folder, which open() below would not do; make() writes the same file
        // again later.
        QVERIFY(Write(laid.medium + "/docs/readme.txt", "read me"));
        const int descriptor = ::open(latin1.constData(), O_WRONLY | O_CREAT, 0644);
        QVERIFY(descriptor >= 0 && ::write(descriptor, "latin", 5) == 5 && ::close(descriptor) == 0);
        QVERIFY(laid.make());
        const LayoutResult again = LayOutMedium(laid.medium, {}, laid.stick);
        // The three files of make() and the one with the raw name.
        QCOMPARE(again.files, 4);
        const QByteArray copy = QFile::encodeName(laid.stick) + "/docs/caf\xe9.txt";
        struct stat info {};
        QCOMPARE(::stat(copy.constData(), &info), 0);
        QCOMPARE(info.st_size, off_t(5));
        // For display, a byte that is not valid UTF-8 is written out as an escape, while the valid
        // "é" in the next line stays as it is.
        QCOMPARE(ShownName("docs/caf\xe9.txt"), QString("docs/caf\\xe9.txt"));
        QCOMPARE(ShownName("docs/café.txt"), QString("docs/café.txt"));
        // Qt cannot name these for the temporary folder's removal.
        ::unlink(latin1.constData());
        ::unlink(copy.constData());
    }

    // The medium's links stand for what they name; one that leads nowhere or back up fails
    // before anything is written.
    void linksOfTheMedium()
    {
        Laid laid;
        QVERIFY(Write(laid.medium + "/docs/readme.txt", "read me"));
        // The target is relative, so it is resolved from the docs folder in which the link lies.
        QVERIFY(QFile::link("readme.txt", laid.medium + "/docs/also.txt"));
        QVERIFY(laid.make());
        QVERIFY(!QFileInfo(laid.stick + "/docs/also.txt").isSymLink());
        QCOMPARE(Contents(laid.stick + "/docs/also.txt"), QByteArray("read me"));

        // From inside docs, ".." leads to the top of the medium, so following it would never end.
        for (const QString &target : {QString("nowhere.txt"), QString("..")}) {
            // Clears the link of the round before, since a link cannot be made over an existing
            // name. In the first round there is nothing to remove.
            QFile::remove(laid.medium + "/docs/bad");
            QVERIFY(QFile::link(target, laid.medium + "/docs/bad"));
            const QString fresh = laid.dir.filePath("fresh");
            const LayoutResult result = LayOutMedium(laid.medium, {}, fresh);
            QVERIFY(!result.ok);
            QVERIFY2(result.error.contains(laid.medium + "/docs/bad"), qPrintable(result.error));
            // The folder was never created, which shows that the medium is checked before the
            // first write.
            QVERIFY(!QFileInfo::exists(fresh));
        }
    }

    void aFolderWhereTheMediumHasAFile()
    {
        Laid laid;
        QVERIFY(Write(laid.stick + "/docs/readme.txt/inside.txt", "mine"));
        // The medium is written by hand here, because make() would also run the copy, and that has
        // to be refused first.
        QVERIFY(Write(laid.medium + "/menu/lumorun.ini", "[menu]"));
        QVERIFY(Write(laid.medium + "/menu/back.bmp", "BMbmp"));
        QVERIFY(Write(laid.medium + "/docs/readme.txt", "read me"));
        const LayoutResult refused = LayOutMedium(laid.medium, {}, laid.stick);
        QVERIFY(!refused.ok);
        QVERIFY2(refused.error.contains(laid.stick + "/docs/readme.txt is a folder"),
                 qPrintable(refused.error));
        QVERIFY(QFileInfo::exists(laid.stick + "/docs/readme.txt/inside.txt"));
        // The folder in the way gives place to the file only when removal is asked for; without it
        // the contents stay, as checked above.
        QVERIFY(LayOutMedium(laid.medium, {}, laid.stick, LayoutOptions{true}).ok);
        QCOMPARE(Contents(laid.stick + "/docs/readme.txt"), QByteArray("read me"));
    }

    // Deeper than a path can name: the copy goes down folder by folder.
    void foldersDeeperThanAPathCanName()
    {
        Laid laid;
        QVERIFY(laid.make());
        // 22 characters and a slash, 250 times, come to 5750 bytes, beyond the 4096 that Linux
        // allows for one path.
        const QByteArray level = "a-folder-of-the-medium";
        int folder = ::open(QFile::encodeName(laid.medium).constData(), O_RDONLY | O_DIRECTORY);
        for (int depth = 0; depth < 250 && folder >= 0; ++depth) {
            ::mkdirat(folder, level.constData(), 0755);
            // Each level is opened relative to the one above, and the upper one is then closed, so
            // neither the path length nor the number of open descriptors grows. A failure gives
            // -1, which ends the loop and is caught by the check after it.
            const int inside = ::openat(folder, level.constData(), O_RDONLY | O_DIRECTORY);
            ::close(folder);
            folder = inside;
        }
        QVERIFY(folder >= 0);
        const int file = ::openat(folder, "deep.txt", O_WRONLY | O_CREAT, 0644);
        QVERIFY(file >= 0 && ::write(file, "deep", 4) == 4 && ::close(file) == 0);
        ::close(folder);

        const LayoutResult result = LayOutMedium(laid.medium, {}, laid.stick);
        QVERIFY2(result.ok, qPrintable(result.error));
        // make() has already copied the other three files, so only the deep one is new.
        QCOMPARE(result.copied.size(), 1);
        QVERIFY(result.copied.first().endsWith("/a-folder-of-the-medium/deep.txt"));
        // 5750 bytes of folders and 8 for "deep.txt" make 5758.
        QVERIFY(result.copied.first().size() > 4096);
        folder = ::open(QFile::encodeName(laid.stick).constData(), O_RDONLY | O_DIRECTORY);
        for (int depth = 0; depth < 250 && folder >= 0; ++depth) {
            const int inside = ::openat(folder, level.constData(), O_RDONLY | O_DIRECTORY);
            ::close(folder);
            folder = inside;
        }
        struct stat info {};
        QVERIFY(folder >= 0 && ::fstatat(folder, "deep.txt", &info, 0) == 0 && info.st_size == 4);
        ::close(folder);
        // QTemporaryDir removes by paths, which cannot name this deep.
        const FolderHandle top = FolderHandle::Open(QFile::encodeName(laid.dir.path()), nullptr);
        // Has to happen before the Laid object goes out of scope. The removal starts from an open
        // handle on the top folder and takes a name in it, not a long path.
        QVERIFY(top.remove("medium", nullptr) && top.remove("stick", nullptr));
    }

    // What pack adds takes the place of a file of the same name; written bytes are compared by
    // content, with run bits where asked.
    void addedFiles()
    {
        Laid laid;
        QVERIFY(laid.make());
        PackPlan plan;
        // An added file brings either its bytes, as here, or the path of a file to copy, as
        // menu/lumorun.exe does below. The last field asks for the run bits.
        plan.added.append(AddedFile{"autorun.inf", "[autorun]\r\n", {}, false});
        plan.added.append(AddedFile{".autorun", "#!/bin/sh\n", {}, true});
        plan.added.append(AddedFile{"menu/lumorun.exe", {}, laid.medium + "/menu/back.bmp", false});
        LayoutResult result = LayOutMedium(laid.medium, plan, laid.stick);
        QVERIFY2(result.ok, qPrintable(result.error));
        // The list follows the order of the plan and is not sorted by name; the medium's own files
        // are already in place and do not appear.
        QCOMPARE(result.copied, QStringList({"autorun.inf", ".autorun", "menu/lumorun.exe"}));
        QVERIFY(QFileInfo(laid.stick + "/.autorun").isExecutable());
        QCOMPARE(Contents(laid.stick + "/menu/lumorun.exe"), QByteArray("BMbmp"));
        result = LayOutMedium(laid.medium, plan, laid.stick);
        QCOMPARE(result.copied, QStringList());
        // Three files of the medium and three added ones. The added ones count as part of the
        // layout, so they are not leftovers either.
        QCOMPARE(result.files, 6);
        QCOMPARE(result.leftovers, QStringList());
    }
};

QTEST_GUILESS_MAIN(FolderLayoutTest)
#include "test_folderlayout.moc"
