/*
 * Checks the mapping between native folders and DOS paths: which folder counts as the medium's
 * root, which drive letter it gets, and how a DOS path leads back to a native file whatever its
 * letter case. initTestCase() builds one folder tree in m_dir, which the tests then only read, so
 * they do not depend on their order. Path cases and the files they need come from shared tables.
 * The last test changes the environment of the whole process and has to undo that itself.
 */
#include "platform/programlocation.h"
#include "tests/core/support_dospaths.h"
#include "tests/support/files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace lumora;
using namespace lumora::test;

// A medium as authored on Windows (the table of DOS paths holds it), and plain/dir/ with no
// start-up information file above it.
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

// An empty argument gives the root without a trailing slash, the form that mediumRoot() is
// compared with.
QString TestProgramLocation::medium(const QString &relative) const
{
    const QString root = m_dir.filePath(QStringLiteral("medium"));
    return relative.isEmpty() ? root : root + QLatin1Char('/') + relative;
}

void TestProgramLocation::initTestCase()
{
    QVERIFY(m_dir.isValid());
    for (const std::string &folder : testing::DosPathMediumFolders())
        QVERIFY(QDir().mkpath(medium(QString::fromStdString(folder))));
    QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("plain/dir"))));
    // Each file holds the single byte "x": the tests look at names and presence, not at content.
    for (const std::string &file : testing::DosPathMediumFiles())
        QVERIFY(WriteFile(medium(QString::fromStdString(file)), "x"));
}

void TestProgramLocation::mediumRootAndDosDirectory_data()
{
    QTest::addColumn<QString>("programDir");
    QTest::addColumn<QString>("dos");
    QTest::newRow("subdirectory") << "menu"
                                  << "D:\\menu";
    QTest::newRow("two levels down") << "menu/sub"
                                     << "D:\\menu\\sub";
    // The root keeps its backslash, since "D:" alone would mean the current directory of that
    // drive.
    QTest::newRow("the root itself") << ""
                                     << "D:\\";
    QTest::newRow("spelled with dots") << "menu/sub/../."
                                       << "D:\\menu";
}

void TestProgramLocation::mediumRootAndDosDirectory()
{
    QFETCH(QString, programDir);
    QFETCH(QString, dos);
    const ProgramLocation location = ProgramLocation::ForDirectory(medium(programDir));
    QCOMPARE(location.mediumRoot(), medium());
    QCOMPARE(location.drive(), QLatin1Char('D'));
    QCOMPARE(location.dosDirectory(), dos);
}

void TestProgramLocation::withoutStartupInfoTheVolumeIsTheMedium()
{
    const QString dir = m_dir.filePath(QStringLiteral("plain/dir"));
    const ProgramLocation location = ProgramLocation::ForDirectory(dir);
    // The result depends on the machine: if the temporary folder lies on the root file system, the
    // volume is "/" and the drive C; on a mount of its own, the drive is D.
    const QString volume = QDir::cleanPath(QStorageInfo(dir).rootPath());
    QCOMPARE(location.mediumRoot(), volume);
    QCOMPARE(location.drive(), volume == QLatin1String("/") ? QLatin1Char('C') : QLatin1Char('D'));

    const ProgramLocation systemRoot = ProgramLocation::ForDirectory(dir, QStringLiteral("/"), 'C');
    // Drops the leading slash, because "C:\" brings its own separator: /tmp/a/plain/dir becomes
    // C:\tmp\a\plain\dir.
    QString below = dir.mid(1);
    QCOMPARE(systemRoot.dosDirectory(), QStringLiteral("C:\\") + below.replace('/', '\\'));
}

void TestProgramLocation::nativePath_data()
{
    QTest::addColumn<QString>("dosPath");
    QTest::addColumn<QString>("expected"); // below the medium; "/..." is absolute; "-" is empty
    for (const testing::DosPathCase &c : testing::DosPathCases())
        QTest::newRow(c.name) << QString::fromStdU16String(c.dosPath) << QString::fromStdString(c.native);
}

void TestProgramLocation::nativePath()
{
    QFETCH(QString, dosPath);
    QFETCH(QString, expected);
    const ProgramLocation location = ProgramLocation::ForDirectory(medium(QStringLiteral("menu")));
    // This has to be tested before the slash, or "-" would be taken for a file name below the
    // medium.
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
    for (const testing::FileTestCase &c : testing::FileTestCases())
        QTest::newRow(c.name) << QString::fromStdU16String(c.dosPath) << c.exists;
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
    // Folder and file both differ in letter case; the result has the spelling found on disk.
    QCOMPARE(FindCaseInsensitive(medium(), QStringLiteral("docs/READ ME.txt")),
             medium(QStringLiteral("Docs/Read Me.txt")));
    // A missing folder in the middle gives an empty string, not the part of the path that was
    // found.
    QCOMPARE(FindCaseInsensitive(medium(), QStringLiteral("docs/none/READ ME.txt")), QString());
}

void TestProgramLocation::environmentOverridesDirectoryAndDrive()
{
    qputenv("LUMORA_PROGRAM_DIR", medium(QStringLiteral("menu")).toLocal8Bit());
    // Lower case on purpose: the drive must come out as "G:".
    qputenv("LUMORA_DRIVE", "g");
    const ProgramLocation overridden = ProgramLocation::FromEnvironment();
    // Both variables go before the first comparison, because a failing QCOMPARE returns at once
    // and would leave them set.
    qunsetenv("LUMORA_PROGRAM_DIR");
    qunsetenv("LUMORA_DRIVE");
    QCOMPARE(overridden.dosDirectory(), QStringLiteral("G:\\menu"));
    QCOMPARE(overridden.nativePath(QStringLiteral("G:\\setup.exe")), medium(QStringLiteral("Setup.EXE")));
    // The override replaces the letter D, so a D: path no longer leads to this medium.
    QCOMPARE(overridden.nativePath(QStringLiteral("D:\\setup.exe")), QString());

    // With the variables gone, the program directory is the folder of the running executable.
    QCOMPARE(ProgramLocation::FromEnvironment().nativeDirectory(), QCoreApplication::applicationDirPath());
}

QTEST_GUILESS_MAIN(TestProgramLocation)
#include "test_programlocation.moc"
