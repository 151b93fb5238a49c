/*
 * Checks where the editor starts by changing real process state, the current directory and
 * LUMORA_PROGRAM_DIR, and then asking AuthorStartFor() once per row. Qt Test runs init() before
 * each row and cleanup() after it, so a row sees no leftovers of the one before. The temporary
 * folder itself is shared by the rows, and the directory to return to is carried from init() to
 * cleanup() in a member.
 */
#include "platform/authorstart.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace lumora;

// Where the editor starts: the folder of a menu named by its path, the environment's program
// directory, else the current directory (the test's executable lies on no medium).
class TestAuthorStart : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();
    void startFolder_data();
    void startFolder();

  private:
    QTemporaryDir m_dir;
    QString m_previousDirectory;
};

void TestAuthorStart::init()
{
    QVERIFY(m_dir.isValid());
    // mkpath() also succeeds for a folder that is already there, which it is from the second row
    // on.
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("disc/menu")));
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("work")));
    // An empty file is enough: its presence makes disc the root of D:, which the expected DOS
    // folders rely on.
    QFile autorun(m_dir.filePath(QStringLiteral("disc/autorun.inf")));
    QVERIFY(autorun.open(QIODevice::WriteOnly));
    m_previousDirectory = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_dir.filePath(QStringLiteral("work"))));
}

void TestAuthorStart::cleanup()
{
    // The variable has to go as well, because startFolder() sets it only for rows that name a
    // folder. Otherwise "work" from the first row would still be set in the second.
    QDir::setCurrent(m_previousDirectory);
    qunsetenv("LUMORA_PROGRAM_DIR");
}

void TestAuthorStart::startFolder_data()
{
    QTest::addColumn<QString>("commandLine");
    QTest::addColumn<QString>("programDir"); // below the temporary folder; empty: unset
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("dosFolder");

    QTest::newRow("menu by its path") << "@/disc/menu/lumo_02.ini"
                                      << "work"
                                      << "disc/menu"
                                      << "lumo_02.ini"
                                      << "D:\\menu";
    // The blank belongs to the name: the command line is taken as one path and not split. From
    // work, ../disc/menu leads to D:\menu.
    QTest::newRow("relative path") << "../disc/menu/lumo 3.ini"
                                   << ""
                                   << "disc/menu"
                                   << "lumo 3.ini"
                                   << "D:\\menu";
    QTest::newRow("a name in the program directory") << "lumo_02.ini"
                                                     << "disc/menu"
                                                     << "disc/menu"
                                                     << "lumo_02.ini"
                                                     << "D:\\menu";
    QTest::newRow("nothing given, no program directory") << ""
                                                         << ""
                                                         << "work"
                                                         << ""
                                                         << "";
}

void TestAuthorStart::startFolder()
{
    QFETCH(QString, commandLine);
    QFETCH(QString, programDir);
    QFETCH(QString, folder);
    QFETCH(QString, name);
    QFETCH(QString, dosFolder);
    // The rows write @ for the temporary folder, which gives an absolute path; the other command
    // lines stay as they are.
    commandLine.replace(QLatin1Char('@'), m_dir.path());
    if (!programDir.isEmpty())
        qputenv("LUMORA_PROGRAM_DIR", m_dir.filePath(programDir).toLocal8Bit());

    const AuthorStart start = AuthorStartFor(commandLine);
    // The temporary folder may be reached through a symbolic link, so the expected path is
    // resolved before the strings are compared.
    QCOMPARE(start.location.nativeDirectory(), QDir(m_dir.filePath(folder)).canonicalPath());
    QCOMPARE(start.commandLine, name);
    // A row with no DOS folder leaves that part unchecked.
    if (!dosFolder.isEmpty())
        QCOMPARE(start.location.dosDirectory(), dosFolder);
}

QTEST_GUILESS_MAIN(TestAuthorStart)
#include "test_authorstart.moc"
