// What the one argument of the wizard (and of any authoring program) names: a menu file, a
// folder, or something it refuses before anything is written.
#include "platform/authoringargument.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace lumora;

// Below the temporary folder:
//   disc/AutoRun.INF  disc/lumorun/lumorun.ini  work/menus/  work/back.bmp  work/pipe.ini (a FIFO)
class TestAuthoringArgument : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void rule_data();
    void rule();

  private:
    QTemporaryDir m_dir;
};

// Qt Test runs this before the data function, so the rows can already use the path of the
// temporary folder.
void TestAuthoringArgument::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // mkpath also makes the parents disc and work, which the files created next need.
    for (const char *folder : {"disc/lumorun", "work/menus"})
        QVERIFY(QDir(m_dir.path()).mkpath(QLatin1String(folder)));
    // Empty files are enough, since the rows expect only folders, names and refusals, no content.
    for (const char *file : {"disc/AutoRun.INF", "disc/lumorun/lumorun.ini", "work/back.bmp"}) {
        QFile created(m_dir.filePath(QLatin1String(file)));
        QVERIFY(created.open(QIODevice::WriteOnly));
    }
    // The pipe's name ends in .ini, so only its kind can be the ground for refusing it.
    QCOMPARE(::mkfifo(QFile::encodeName(m_dir.filePath("work/pipe.ini")).constData(), 0600), 0);
}

void TestAuthoringArgument::rule_data()
{
    // The current directory is work/, LUMORA_PROGRAM_DIR disc/lumorun; "" for no menu name;
    // a refusal's expected text is what it starts with.
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("directory");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("refusal");
    // Arguments built with this are absolute; the others are taken relative to work/. The expected
    // directory is always given relative to the temporary folder.
    const QString root = m_dir.path() + QLatin1Char('/');
    QTest::newRow("nothing: the variable") << ""
                                           << "disc/lumorun"
                                           << ""
                                           << "";
    QTest::newRow("a menu path that exists") << root + "disc/lumorun/lumorun.ini"
                                             << "disc/lumorun"
                                             << "lumorun.ini"
                                             << "";
    // The file need not exist, only its folder: menus/ is found below the current directory work/.
    // The ending counts in any letter case, and the name keeps its spelling.
    QTest::newRow("a menu path not there yet, relative") << "menus/Lumo_X.INI"
                                                         << "work/menus"
                                                         << "Lumo_X.INI"
                                                         << "";
    QTest::newRow("a folder") << root + "disc/lumorun"
                              << "disc/lumorun"
                              << ""
                              << "";
    QTest::newRow("a folder with a slash") << "menus/"
                                           << "work/menus"
                                           << ""
                                           << "";
    QTest::newRow("a folder by its bare name") << "menus"
                                               << "work/menus"
                                               << ""
                                               << "";
    // A bare name is not placed in the current directory: the result is disc/lumorun from the
    // variable, although work/ is current.
    QTest::newRow("a bare menu name: the folder by the rest of the rule") << "lumo_02.ini"
                                                                          << "disc/lumorun"
                                                                          << "lumo_02.ini"
                                                                          << "";
    // Of a path with a drive letter and backslashes only the last part is used; the folder comes
    // from the variable, as for a bare name.
    QTest::newRow("a DOS path gives its name") << "D:\\menus\\lumo_02.ini"
                                               << "disc/lumorun"
                                               << "lumo_02.ini"
                                               << "";
    // A menu path whose folder is missing and a missing folder written with a slash get different
    // texts: "no folder" here, "no such folder" in the next row.
    QTest::newRow("a folder that is not there") << root + "gone/lumorun.ini"
                                                << ""
                                                << "" << root + "gone/lumorun.ini: no folder";
    QTest::newRow("a folder with a slash that is not there") << "gone/"
                                                             << ""
                                                             << ""
                                                             << "gone/: no such folder";
    // back.bmp does exist in work/, so being there is not enough: the ending decides.
    QTest::newRow("a bitmap is no menu") << "back.bmp"
                                         << ""
                                         << ""
                                         << "back.bmp: neither a menu file (*.ini) nor a folder";
    QTest::newRow("a name without .ini") << "menus/readme"
                                         << ""
                                         << ""
                                         << "menus/readme: neither a menu file (*.ini) nor a folder";
    QTest::newRow("an option that is no option") << "--folder"
                                                 << ""
                                                 << ""
                                                 << "--folder: neither a menu file (*.ini) nor a folder";
    // The text lacks "(*.ini)" because the name is fine here and the kind of the entry is not.
    QTest::newRow("neither a file nor a folder") << "pipe.ini"
                                                 << ""
                                                 << ""
                                                 << "pipe.ini: neither a menu file nor a folder";
}

void TestAuthoringArgument::rule()
{
    QFETCH(QString, argument);
    QFETCH(QString, directory);
    QFETCH(QString, name);
    QFETCH(QString, refusal);
    // The places are filled in by hand, so the environment and working directory of the test
    // process have no influence.
    AuthoringPlaces places;
    places.programDirVariable = m_dir.filePath(QStringLiteral("disc/lumorun"));
    places.currentDirectory = m_dir.filePath(QStringLiteral("work"));
    const AuthoringArgument read = ReadAuthoringArgument(argument, places);
    QCOMPARE(read.refused(), !refusal.isEmpty());
    // Only the start is compared, so a refusal may go on with details. For accepted arguments the
    // check before this one has already made sure that there is no refusal.
    QVERIFY2(refusal.isEmpty() || read.refusal.startsWith(refusal), qPrintable(read.refusal));
    // The refusal asked for on its own, with nothing but the current directory, must agree with
    // the full reading, also when both are empty.
    QCOMPARE(AuthoringArgumentRefusal(argument, places.currentDirectory), read.refusal);
    // A refused argument has no directory or name worth comparing, which is why those columns are
    // blank in its rows.
    if (!read.refused()) {
        QCOMPARE(read.programDirectory, m_dir.filePath(directory));
        QCOMPARE(read.menuName, name);
    }
}

QTEST_GUILESS_MAIN(TestAuthoringArgument)
#include "test_authoringargument.moc"
