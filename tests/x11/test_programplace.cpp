/*
 * Compares the X11 player's way of finding its program directory, medium, drive and DOS paths with
 * what the Qt player's ProgramLocation gives. A temporary medium is filled once from the shared
 * DOS path tables, and the tests then look things up on it. The X11 side takes its directory and
 * drive from environment variables, so a test sets these before it asks for a place, and cleanup
 * clears them again.
 */
#include "platform/programlocation.h"
#include "tests/core/support_dospaths.h"
#include "tests/support/files.h"
#include "x11/caselookup.h"
#include "x11/programplace.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace lumora;
using namespace lumora::test;

// The X11 player's program place against the Qt player's lookup, on the same medium and the same
// table of DOS paths.
class TestProgramPlace : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void cleanup();
    void placeIsTheQtPlayers_data();
    void placeIsTheQtPlayers();
    void nativePath_data();
    void nativePath();
    void fileTest_data();
    void fileTest();
    void driveFromTheEnvironment();
    void aFolderNamedWithABackslashHasNoDosForm();
    void withoutTheVariableTheExecutablesFolder();

  private:
    QString medium(const QString &relative = QString()) const
    {
        const QString root = m_dir.filePath(QStringLiteral("medium"));
        return relative.isEmpty() ? root : root + QLatin1Char('/') + relative;
    }
    static x11::ProgramPlace PlaceFor(const QString &directory)
    {
        // The variable stays set after the call, until another PlaceFor or cleanup changes it.
        qputenv("LUMORA_PROGRAM_DIR", directory.toLocal8Bit());
        return x11::ProgramPlaceFromEnvironment();
    }

    // One folder serves the whole run, so what a test adds to the medium is still there for the
    // tests after it.
    QTemporaryDir m_dir;
};

void TestProgramPlace::initTestCase()
{
    QVERIFY(m_dir.isValid());
    for (const std::string &folder : testing::DosPathMediumFolders())
        QVERIFY(QDir().mkpath(medium(QString::fromStdString(folder))));
    // This folder lies beside the medium and not below it, so going up from it does not lead
    // through the medium's files.
    QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("plain/dir"))));
    for (const std::string &file : testing::DosPathMediumFiles())
        QVERIFY(WriteFile(medium(QString::fromStdString(file)), "x"));
    // A drive letter inherited from the shell that runs the tests would change the DOS paths the
    // tables expect.
    qunsetenv("LUMORA_DRIVE");
}

// Qt Test calls this after each data row too, and also when a check has failed and left the test
// early, so no setting reaches the next row.
void TestProgramPlace::cleanup()
{
    qunsetenv("LUMORA_PROGRAM_DIR");
    qunsetenv("LUMORA_DRIVE");
}

void TestProgramPlace::placeIsTheQtPlayers_data()
{
    QTest::addColumn<QString>("directory");
    QTest::newRow("subdirectory") << medium("menu");
    QTest::newRow("two levels down") << medium("menu/sub");
    QTest::newRow("the root itself") << medium();
    // Names the same folder as "menu", so both players have to settle the dots alike.
    QTest::newRow("spelled with dots") << medium("menu/sub/../.");
    QTest::newRow("no start-up information file: the volume") << m_dir.filePath("plain/dir");
    QTest::newRow("the system's root") << "/";
}

void TestProgramPlace::placeIsTheQtPlayers()
{
    QFETCH(QString, directory);
    const ProgramLocation qt = ProgramLocation::ForProgramDirectory(directory);
    const x11::ProgramPlace place = PlaceFor(directory);
    QCOMPARE(QString::fromStdString(place.nativeDirectory), qt.nativeDirectory());
    QCOMPARE(QString::fromStdString(place.mediumRoot), qt.mediumRoot());
    QCOMPARE(QChar(place.drive), qt.drive());
    QCOMPARE(QString::fromStdU16String(place.dosDirectory), qt.dosDirectory());
}

void TestProgramPlace::nativePath_data()
{
    QTest::addColumn<QString>("dosPath");
    QTest::addColumn<QString>("expected"); // below the medium; "/..." is absolute; "-" is none
    for (const testing::DosPathCase &c : testing::DosPathCases())
        QTest::newRow(c.name) << QString::fromStdU16String(c.dosPath) << QString::fromStdString(c.native);
}

void TestProgramPlace::nativePath()
{
    QFETCH(QString, dosPath);
    QFETCH(QString, expected);
    // Each row is resolved with the program directory one level below the medium's root, so a path
    // relative to the program and one from the root give different files.
    const std::optional<std::string> native =
        x11::NativePath(PlaceFor(medium("menu")), dosPath.toStdU16String());
    if (expected == QLatin1String("-")) {
        QVERIFY(!native);
        return;
    }
    QVERIFY(native);
    // An empty expected path stands for the medium's root itself, as medium() adds no slash to it.
    QCOMPARE(QString::fromStdString(*native), expected.startsWith('/') ? expected : medium(expected));
}

void TestProgramPlace::fileTest_data()
{
    QTest::addColumn<QString>("dosPath");
    QTest::addColumn<bool>("exists");
    for (const testing::FileTestCase &c : testing::FileTestCases())
        QTest::newRow(c.name) << QString::fromStdU16String(c.dosPath) << c.exists;
}

void TestProgramPlace::fileTest()
{
    QFETCH(QString, dosPath);
    QFETCH(bool, exists);
    const std::optional<std::string> native =
        x11::NativePath(PlaceFor(medium("menu")), dosPath.toStdU16String());
    // A DOS path without a native form counts as a file that does not exist; the && keeps the
    // empty optional from being dereferenced.
    QCOMPARE(native && x11::IsRegularFile(*native), exists);
}

void TestProgramPlace::driveFromTheEnvironment()
{
    // The blank is skipped and the letter made upper case: " g" gives G:.
    qputenv("LUMORA_DRIVE", " g");
    const x11::ProgramPlace place = PlaceFor(medium("menu"));
    QCOMPARE(QString::fromStdU16String(place.dosDirectory), QStringLiteral("G:\\menu"));
    QCOMPARE(x11::NativePath(place, u"G:\\setup.exe"),
             std::optional<std::string>(medium("Setup.EXE").toStdString()));
    // With the medium on G:, the letter D no longer leads to it.
    QVERIFY(!x11::NativePath(place, u"D:\\setup.exe"));
    // A digit is no drive letter, so the drive is D again.
    qputenv("LUMORA_DRIVE", "1");
    QCOMPARE(PlaceFor(medium("menu")).drive, u'D');
}

void TestProgramPlace::aFolderNamedWithABackslashHasNoDosForm()
{
    // To the file system here a backslash is an ordinary character, so this makes one folder
    // called "menu\x" with "sub" in it. In a DOS path the same character separates folders, which
    // is why neither can be written as one.
    QVERIFY(QDir().mkpath(medium("menu\\x/sub")));
    for (const QString &directory : {medium("menu\\x"), medium("menu\\x/sub"), medium("menu"), medium()}) {
        const bool qt = ProgramLocation::ForProgramDirectory(directory).hasDosForm();
        QCOMPARE(x11::HasDosForm(PlaceFor(directory)), qt);
        // The expected answer is read off the whole native path, so the temporary folder's own
        // path must hold no backslash either.
        QCOMPARE(qt, !directory.contains('\\'));
    }
    // Its own files are still found, as the Qt player finds them.
    QVERIFY(WriteFile(medium("menu\\x/Lumorun.ini"), "x"));
    const ProgramLocation qt = ProgramLocation::ForProgramDirectory(medium("menu\\x"));
    QCOMPARE(qt.nativePath("LUMORUN.INI"), medium("menu\\x/Lumorun.ini"));
    QCOMPARE(x11::NativePath(PlaceFor(medium("menu\\x")), u"LUMORUN.INI"),
             std::optional<std::string>(medium("menu\\x/Lumorun.ini").toStdString()));
}

void TestProgramPlace::withoutTheVariableTheExecutablesFolder()
{
    // applicationDirPath needs an application object, which QTEST_GUILESS_MAIN below creates
    // without a GUI.
    qunsetenv("LUMORA_PROGRAM_DIR");
    QCOMPARE(QString::fromStdString(x11::ProgramPlaceFromEnvironment().nativeDirectory),
             QCoreApplication::applicationDirPath());
}

QTEST_GUILESS_MAIN(TestProgramPlace)
#include "test_programplace.moc"
