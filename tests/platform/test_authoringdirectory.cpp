// The folder the editor (and the wizard) works in, from the command line, the environment, the
// executable's place and the current directory.
#include "platform/authoringdirectory.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace lumora;

// Below the temporary folder:
//   disc/AutoRun.INF  disc/lumorun/ (a medium's program directory)  disc/tools/bin/
//   build/editor/ (a build tree: nothing above it holds autorun.inf)  work/menus/
class TestAuthoringDirectory : public QObject {
    Q_OBJECT

  private slots:
    // Qt Test calls this once, before rule_data() asks for its first row, so the tree exists for
    // every row. rule() only reads it, which keeps the rows independent of each other.
    void initTestCase();
    void rule_data();
    void rule();

  private:
    QTemporaryDir m_dir;
};

void TestAuthoringDirectory::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // mkpath() also makes the parents, so disc, build and work come into being here too.
    for (const char *folder : {"disc/lumorun", "disc/tools/bin", "build/editor", "work/menus"})
        QVERIFY(QDir(m_dir.path()).mkpath(QLatin1String(folder)));
    // The mixed case matters on a file system that tells cases apart: the medium rows pass only if
    // the search for autorun.inf ignores letter case.
    QFile inf(m_dir.filePath(QStringLiteral("disc/AutoRun.INF")));
    QVERIFY(inf.open(QIODevice::WriteOnly));
    inf.write("[autorun]\r\nopen=lumorun\\lumorun.exe\r\n");
}

void TestAuthoringDirectory::rule_data()
{
    // Paths below the temporary folder; "" for an unset variable.
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("variable");   // LUMORA_PROGRAM_DIR
    QTest::addColumn<QString>("executable"); // the executable's folder
    QTest::addColumn<QString>("expected");
    // Columns that start with root are absolute paths. Those without it stay relative on purpose,
    // and "" stays truly empty instead of turning into the temporary folder.
    const QString root = m_dir.path() + QLatin1Char('/');
    // The variable names work/menus here, so getting disc/lumorun shows that the argument is asked
    // before it.
    QTest::newRow("a menu path names the folder, before everything else")
        << root + "disc/lumorun/lumo_02.ini" << root + "work/menus" << root + "disc/lumorun"
        << "disc/lumorun";
    QTest::newRow("a relative menu path, from the current directory") << "menus/lumo_02.ini"
                                                                      << "" << root + "build/editor"
                                                                      << "work/menus";
    // The comparison is of strings, so the result has to be the clean path of work, without a
    // trailing "/.".
    QTest::newRow("./ is the current directory") << "./lumo_02.ini" << root + "disc/lumorun"
                                                 << ""
                                                 << "work";
    QTest::newRow("a menu that does not exist yet still names its folder") << root + "work/menus/new.ini"
                                                                           << ""
                                                                           << ""
                                                                           << "work/menus";
    // With no slash in the argument the next source decides, and the variable wins over the
    // executable in build/editor.
    QTest::newRow("a bare name names no folder: the variable")
        << "lumo_02.ini" << root + "disc/lumorun" << root + "build/editor"
        << "disc/lumorun";
    QTest::newRow("a DOS path names no folder here") << "D:\\menus\\lumo_02.ini" << root + "disc/lumorun"
                                                     << ""
                                                     << "disc/lumorun";
    QTest::newRow("a relative variable, from the current directory") << ""
                                                                     << "menus"
                                                                     << ""
                                                                     << "work/menus";
    // The executable's parent folder, disc, holds AutoRun.INF.
    QTest::newRow("an executable on a medium") << ""
                                               << "" << root + "disc/lumorun"
                                               << "disc/lumorun";
    // The search climbs more than one level: tools has no autorun.inf, disc has. The answer is
    // still the executable's own folder, not the level where the file was found.
    QTest::newRow("deeper on a medium") << ""
                                        << "" << root + "disc/tools/bin"
                                        << "disc/tools/bin";
    // AutoRun.INF lies beside the executable here, not above it, so this source gives nothing and
    // the current directory is left.
    QTest::newRow("the medium's root is no program directory") << ""
                                                               << "" << root + "disc"
                                                               << "work";
    QTest::newRow("an executable in a build tree: the current directory") << ""
                                                                          << "" << root + "build/editor"
                                                                          << "work";
}

void TestAuthoringDirectory::rule()
{
    QFETCH(QString, argument);
    QFETCH(QString, variable);
    QFETCH(QString, executable);
    QFETCH(QString, expected);
    // The three places are passed in as plain values, so neither the environment nor the process's
    // current directory has to change. Relative rows resolve against work.
    AuthoringPlaces places;
    places.programDirVariable = variable;
    places.executableDirectory = executable;
    places.currentDirectory = m_dir.filePath(QStringLiteral("work"));
    QCOMPARE(AuthoringProgramDirectory(argument, places), m_dir.filePath(expected));
}

QTEST_GUILESS_MAIN(TestAuthoringDirectory)
#include "test_authoringdirectory.moc"
