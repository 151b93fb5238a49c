/*
 * Checks how DOS-style paths are turned into native files, on a small directory tree built once in
 * a temporary directory. initTestCase() lays out the tree and runs before the other tests, which
 * then only read it, so no test depends on another. The functions ending in _data supply rows, and
 * each row builds its own ProgramLocation from the native program directory. The last test builds
 * one from two environment variables instead and removes them again.
 */
#include "platform/programlocation.h"
#include "tests/support/files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace lumora;
using namespace lumora::test;

// A medium as authored on Windows: mixed letter case on disk, other cases in the menus.
//   medium/AutoRun.INF  medium/Setup.EXE  medium/A  medium/Docs/Read Me.txt
//   medium/menu/sub/    plain/dir/ (no start-up information file above it)
class TestProgramLocation : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void mediumRootAndDosDirectory_data();
    void mediumRootAndDosDirectory();
    void withoutStartupInfoTheVolumeIsTheMedium();
    void nativePath_data();
    void nativePath();
    void fileExists_data();
    void fileExists();
    void findCaseInsensitive();
    void environmentOverridesDirectoryAndDrive();

  private:
    QString medium(const QString &relative = QString()) const;
    QTemporaryDir m_dir;
};

// An empty argument gives the root without a trailing slash, so the result can be compared
// directly with mediumRoot(). "menu" gives the root plus "/menu".
QString TestProgramLocation::medium(const QString &relative) const
{
    const QString root = m_dir.filePath(QStringLiteral("medium"));
    return relative.isEmpty() ? root : root + QLatin1Char('/') + relative;
}

void TestProgramLocation::initTestCase()
{
    // A failed check here makes Qt Test skip the other test functions, which would otherwise work
    // on paths that do not exist.
    QVERIFY(m_dir.isValid());
    // mkpath() creates missing parents too, so this one call makes medium, menu and sub.
    QVERIFY(QDir().mkpath(medium(QStringLiteral("menu/sub"))));
    QVERIFY(QDir().mkpath(medium(QStringLiteral("Docs"))));
    QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("plain/dir"))));
    QVERIFY(WriteFile(medium(QStringLiteral("AutoRun.INF")), "x"));
    QVERIFY(WriteFile(medium(QStringLiteral("Setup.EXE")), "x"));
    QVERIFY(WriteFile(medium(QStringLiteral("A")), "x"));
    QVERIFY(WriteFile(medium(QStringLiteral("Docs/Read Me.txt")), "x"));
}

void TestProgramLocation::mediumRootAndDosDirectory_data()
{
    QTest::addColumn<QString>("programDir");
    QTest::addColumn<QString>("dos");
    QTest::newRow("subdirectory") << "menu"
                                  << "D:\\menu";
    QTest::newRow("two levels down") << "menu/sub"
                                     << "D:\\menu\\sub";
    // Only a drive root ends in a backslash: "D:\", but "D:\menu".
    QTest::newRow("the root itself") << ""
                                     << "D:\\";
    // The dots reach ForDirectory() unresolved: menu/sub/.. is menu, and the last dot changes
    // nothing.
    QTest::newRow("spelled with dots") << "menu/sub/../."
                                       << "D:\\menu";
}

void TestProgramLocation::mediumRootAndDosDirectory()
{
    QFETCH(QString, programDir);
    QFETCH(QString, dos);
    const ProgramLocation location = ProgramLocation::ForDirectory(medium(programDir));
    // The root is the same for all rows, so from menu/sub the search has to climb two levels to
    // the directory that holds AutoRun.INF.
    QCOMPARE(location.mediumRoot(), medium());
    QCOMPARE(location.drive(), QLatin1Char('D'));
    QCOMPARE(location.dosDirectory(), dos);
}

void TestProgramLocation::withoutStartupInfoTheVolumeIsTheMedium()
{
    const QString dir = m_dir.filePath(QStringLiteral("plain/dir"));
    const ProgramLocation location = ProgramLocation::ForDirectory(dir);
    // The temporary directory may lie on a mount of its own, so the expected volume is asked from
    // the system and not assumed to be "/".
    const QString volume = QDir::cleanPath(QStorageInfo(dir).rootPath());
    QCOMPARE(location.mediumRoot(), volume);
    QCOMPARE(location.drive(), volume == QLatin1String("/") ? QLatin1Char('C') : QLatin1Char('D'));

    // Passing the root and the drive explicitly makes this part independent of how the machine is
    // mounted.
    const ProgramLocation systemRoot = ProgramLocation::ForDirectory(dir, QStringLiteral("/"), 'C');
    // mid(1) drops the leading slash, so /tmp/x/plain/dir becomes C:\tmp\x\plain\dir.
    QString below = dir.mid(1);
    QCOMPARE(systemRoot.dosDirectory(), QStringLiteral("C:\\") + below.replace('/', '\\'));
}

void TestProgramLocation::nativePath_data()
{
    QTest::addColumn<QString>("dosPath");
    QTest::addColumn<QString>("expected"); // below the medium; "/..." is absolute; "-" is empty
    QTest::newRow("other letter case") << "\\setup.exe"
                                       << "Setup.EXE";
    QTest::newRow("drive in front") << "D:\\SETUP.exe"
                                    << "Setup.EXE";
    QTest::newRow("lower-case drive, space in name") << "d:\\docs\\read me.TXT"
                                                     << "Docs/Read Me.txt";
    QTest::newRow("forward slashes") << "D:/DOCS/Read Me.txt"
                                     << "Docs/Read Me.txt";
    QTest::newRow("doubled separators") << "D:\\\\Docs\\\\Read Me.txt"
                                        << "Docs/Read Me.txt";
    // An empty expectation stands for the medium's root, because medium("") returns it.
    QTest::newRow("drive root") << "D:\\"
                                << "";
    // "docs" takes the spelling found on disk, "Docs". Nothing matches Gone or File.TXT, so both
    // stay as written.
    QTest::newRow("missing parts keep their spelling") << "D:\\docs\\Gone\\File.TXT"
                                                       << "Docs/Gone/File.TXT";
    // The program directory is menu, set in nativePath() below, so SUB resolves to menu/sub.
    QTest::newRow("relative to the program directory") << "SUB"
                                                       << "menu/sub";
    QTest::newRow("relative, up to the medium") << "..\\setup.exe"
                                                << "Setup.EXE";
    // From menu the first ".." reaches the root and the other two have no effect.
    QTest::newRow("relative cannot climb above the root") << "..\\..\\..\\setup.exe"
                                                          << "Setup.EXE";
    // The result stays below the medium and does not become the system's own /etc/passwd.
    QTest::newRow("absolute cannot climb above the root") << "D:\\..\\..\\etc\\passwd"
                                                          << "etc/passwd";
    QTest::newRow("dots inside") << "D:\\menu\\.\\sub\\..\\..\\Setup.exe"
                                 << "Setup.EXE";
    // C: leads to the native root although the medium itself is D:.
    QTest::newRow("system drive") << "C:\\"
                                  << "/";
    // Relies on the machine having a /tmp directory, whose spelling replaces TMP.
    QTest::newRow("system drive, other case") << "c:\\TMP"
                                              << "/tmp";
    QTest::newRow("system drive cannot climb either") << "C:\\..\\tmp"
                                                      << "/tmp";
    QTest::newRow("another drive") << "E:\\setup.exe"
                                   << "-";
}

void TestProgramLocation::nativePath()
{
    QFETCH(QString, dosPath);
    QFETCH(QString, expected);
    const ProgramLocation location = ProgramLocation::ForDirectory(medium(QStringLiteral("menu")));
    // The dash has to be tested first, or the next branch would turn it into a file named "-"
    // below the medium.
    if (expected == QLatin1String("-")) {
        expected.clear();
    } else if (!expected.startsWith(QLatin1Char('/'))) {
        expected = medium(expected);
    }
    QCOMPARE(location.nativePath(dosPath), expected);
}

void TestProgramLocation::fileExists_data()
{
    QTest::addColumn<QString>("dosPath");
    QTest::addColumn<bool>("exists");
    QTest::newRow("file, other case") << "D:\\menu\\..\\SETUP.EXE" << true;
    QTest::newRow("one-letter name") << "\\a" << true;
    // The directory is there, but only files count.
    QTest::newRow("directory") << "\\docs" << false;
    // A name that is merely the beginning of Setup.EXE must not match.
    QTest::newRow("missing") << "\\setup.ex" << false;
    QTest::newRow("another drive") << "E:\\setup.exe" << false;
}

void TestProgramLocation::fileExists()
{
    QFETCH(QString, dosPath);
    QFETCH(bool, exists);
    const ProgramLocation location = ProgramLocation::ForDirectory(medium(QStringLiteral("menu")));
    QCOMPARE(location.fileExists(dosPath), exists);
}

void TestProgramLocation::findCaseInsensitive()
{
    QCOMPARE(FindCaseInsensitive(medium(), QStringLiteral("docs/READ ME.txt")),
             medium(QStringLiteral("Docs/Read Me.txt")));
    // Unlike nativePath(), which keeps the spelling of missing parts, one missing part makes the
    // whole result empty.
    QCOMPARE(FindCaseInsensitive(medium(), QStringLiteral("docs/none/READ ME.txt")), QString());
}

void TestProgramLocation::environmentOverridesDirectoryAndDrive()
{
    qputenv("LUMORA_PROGRAM_DIR", medium(QStringLiteral("menu")).toLocal8Bit());
    // Lower case on purpose: the paths below expect G:.
    qputenv("LUMORA_DRIVE", "g");
    const ProgramLocation overridden = ProgramLocation::FromEnvironment();
    // Both variables are removed before the first comparison, since a failed QCOMPARE leaves the
    // function at once and would leave them set for later code.
    qunsetenv("LUMORA_PROGRAM_DIR");
    qunsetenv("LUMORA_DRIVE");
    QCOMPARE(overridden.dosDirectory(), QStringLiteral("G:\\menu"));
    QCOMPARE(overridden.nativePath(QStringLiteral("G:\\setup.exe")), medium(QStringLiteral("Setup.EXE")));
    // With the drive moved to G:, D: is just another drive and yields an empty path.
    QCOMPARE(overridden.nativePath(QStringLiteral("D:\\setup.exe")), QString());

    // With neither variable set, the directory of the running executable is used.
    QCOMPARE(ProgramLocation::FromEnvironment().nativeDirectory(), QCoreApplication::applicationDirPath());
}

QTEST_GUILESS_MAIN(TestProgramLocation)
#include "test_programlocation.moc"
