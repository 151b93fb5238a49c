/*
 * Checks how DriveMapping translates between native folders and DOS paths, on a real directory
 * tree made once in initTestCase and shared by most of the test methods. A program directory at or
 * just below a folder with an autorun.inf puts that folder on a drive of its own, normally D:,
 * beside C: for the native file system. Expected values come from path() and cDos(), as the
 * temporary directory's name differs from run to run. Folders added by one test stay for the later
 * ones.
 */
#include "authoring/drivemapping.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace lumora;

// A medium as a Windows author leaves it, beside a folder that is on no medium:
//   medium/AutoRun.INF  medium/Install/Setup.EXE  medium/menu/   plain/pics/
class TestDriveMapping : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        for (const char *folder : {"medium/Install", "medium/menu", "plain/pics"})
            QVERIFY(QDir().mkpath(path(QLatin1String(folder))));
        // Both files stay empty, as their names are enough here. The mixed case makes the tests
        // prove that letter case is ignored.
        for (const char *file : {"medium/AutoRun.INF", "medium/Install/Setup.EXE"}) {
            QFile f(path(QLatin1String(file)));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
    }

    void drivesOfTheProgramDirectory_data()
    {
        QTest::addColumn<QString>("programDir");
        QTest::addColumn<QString>("driveVariable");
        QTest::addColumn<QStringList>("drives");
        QTest::addColumn<QString>("dosProgramDir");
        QTest::newRow("on a medium") << "medium/menu"
                                     << "" << QStringList{"C:", "D:"} << "D:\\menu";
        QTest::newRow("the medium root") << "medium"
                                         << "" << QStringList{"C:", "D:"} << "D:\\";
        // The lower-case x from the variable must come out as drive X: and take the place of D:,
        // not join it.
        QTest::newRow("LUMORA_DRIVE") << "medium/menu"
                                      << "x" << QStringList{"C:", "X:"} << "X:\\menu";
        QTest::newRow("on no medium") << "plain/pics"
                                      << "" << QStringList{"C:"} << cDos("plain/pics");
    }
    void drivesOfTheProgramDirectory()
    {
        QFETCH(QString, programDir);
        QFETCH(QString, driveVariable);
        QFETCH(QStringList, drives);
        QFETCH(QString, dosProgramDir);
        qputenv("LUMORA_DRIVE", driveVariable.toLatin1());
        const DriveMapping mapping = DriveMapping::ForProgramDirectory(path(programDir));
        // Cleared before the first QCOMPARE, since a failing one returns at once and would leave
        // the variable set for later rows and tests.
        qunsetenv("LUMORA_DRIVE");
        QCOMPARE(mapping.drives(), drives);
        QCOMPARE(mapping.programDirectory(), dosProgramDir);
        // The program's own drive starts in the program directory, not at its root.
        QCOMPARE(mapping.currentDirectory(mapping.programDrive()), dosProgramDir);
        QCOMPARE(mapping.nativePath(dosProgramDir), path(programDir));
    }

    // Folders go out in DOS form and come back to the very same native folder.
    void dosFormAndBack_data()
    {
        QTest::addColumn<QString>("native");
        QTest::addColumn<QString>("dos");
        QTest::newRow("below the medium root") << path("medium/Install") << "D:\\Install";
        QTest::newRow("a file on the medium") << path("medium/Install/Setup.EXE") << "D:\\Install\\Setup.EXE";
        QTest::newRow("beside the medium") << path("plain/pics") << cDos("plain/pics");
        QTest::newRow("the root file system") << "/"
                                              << "C:\\";
    }
    void dosFormAndBack()
    {
        QFETCH(QString, native);
        QFETCH(QString, dos);
        const DriveMapping mapping = onMedium();
        QCOMPARE(mapping.dosPath(native), dos);
        QCOMPARE(mapping.nativePath(dos), native);
    }

    void dosPathsAreLookedUpWithoutLetterCase_data()
    {
        QTest::addColumn<QString>("dos");
        QTest::addColumn<QString>("native");
        // The answer must carry the spelling found on disk, Install/Setup.EXE, not the one asked
        // for.
        QTest::newRow("other case") << "d:\\INSTALL\\setup.exe" << path("medium/Install/Setup.EXE");
        QTest::newRow("trailing backslash") << "D:\\install\\" << path("medium/Install");
        QTest::newRow("a drive not in the list") << "E:\\install"
                                                 << "";
        QTest::newRow("no drive") << "\\install"
                                  << "";
    }
    void dosPathsAreLookedUpWithoutLetterCase()
    {
        QFETCH(QString, dos);
        QFETCH(QString, native);
        QCOMPARE(onMedium().nativePath(dos), native);
    }

    void aFolderNameWithABackslashHasNoDosForm()
    {
        // Where / is the separator, this makes a single folder named a\b. Written as a DOS path it
        // would read as b inside a, so it has no DOS form.
        QVERIFY(QDir().mkpath(path("medium/a\\b")));
        QCOMPARE(onMedium().dosPath(path("medium/a\\b")), QString());
    }

    // The lists of folders show those with a DOS form, by name without regard to letter case.
    void subfoldersAreTheOnesWithADosForm()
    {
        // mkpath also succeeds for a folder that exists, so it does not matter whether the test
        // above has already made a\b. Another folder added to the medium's root by an earlier test
        // would change the list expected here.
        for (const char *folder : {"medium/a\\b", "medium/zeta", "medium/Alpha"})
            QVERIFY(QDir().mkpath(path(QLatin1String(folder))));
        QCOMPARE(onMedium().subfolders(QStringLiteral("D:\\")),
                 (QStringList{"Alpha", "Install", "menu", "zeta"}));
        // A drive root already ends in a backslash, so none is added; D:\menu below needs one.
        QCOMPARE(DriveMapping::Joined(QStringLiteral("D:\\"), QStringLiteral("menu")),
                 QStringLiteral("D:\\menu"));
        QCOMPARE(DriveMapping::Joined(QStringLiteral("D:\\menu"), QStringLiteral("x")),
                 QStringLiteral("D:\\menu\\x"));
    }

    // Each drive keeps the folder last shown on it, as a Windows drive keeps its current folder.
    void eachDriveRemembersItsFolder()
    {
        DriveMapping mapping = onMedium();
        // The program runs from D:, so C: starts at its root.
        QCOMPARE(mapping.currentDirectory(QLatin1Char('C')), QStringLiteral("C:\\"));
        mapping.setCurrentDirectory(cDos("plain/pics"));
        mapping.setCurrentDirectory(QStringLiteral("D:\\Install"));
        QCOMPARE(mapping.currentDirectory(QLatin1Char('c')), cDos("plain/pics"));
        QCOMPARE(mapping.currentDirectory(QLatin1Char('D')), QStringLiteral("D:\\Install"));
    }

    // Uses a directory of its own because it deletes the medium, and the other tests still need
    // theirs. The same mapping answers for D: before the removal and not after it, so answers()
    // must look at the disk when asked rather than rely on what was found at construction.
    void aVanishedMediumDoesNotAnswer()
    {
        QTemporaryDir dir;
        QVERIFY(QDir().mkpath(dir.filePath("cd/menu")));
        QFile info(dir.filePath("cd/autorun.inf"));
        QVERIFY(info.open(QIODevice::WriteOnly));
        info.close();
        const DriveMapping mapping = DriveMapping::ForProgramDirectory(dir.filePath("cd/menu"));
        QVERIFY(mapping.answers(QLatin1Char('C')));
        QVERIFY(mapping.answers(QLatin1Char('D')));
        QVERIFY(!mapping.answers(QLatin1Char('E')));
        QVERIFY(QDir(dir.filePath("cd")).removeRecursively());
        QVERIFY(!mapping.answers(QLatin1Char('D')));
    }

    void theMessageOfADriveThatDoesNotAnswer()
    {
        const Message message = DeviceUnavailableMessage();
        QCOMPARE(message.text, QStringLiteral("Device unavailable."));
        QCOMPARE(message.title, QStringLiteral("Device didn't respond!"));
        QCOMPARE(message.icon, MessageIcon::Stop);
    }

  private:
    QString path(const QString &relative) const { return m_dir.filePath(relative); }
    QString path(const char *relative) const { return path(QLatin1String(relative)); }
    // The DOS form of a folder beside the medium: on C:, the native path with backslashes.
    QString cDos(const char *relative) const
    {
        // An absolute native path starts with /, which becomes the backslash after the drive:
        // /tmp/t/plain/pics gives C:\tmp\t\plain\pics.
        return QStringLiteral("C:") +
               QString(path(QLatin1String(relative))).replace(QLatin1Char('/'), QLatin1Char('\\'));
    }
    DriveMapping onMedium() const { return DriveMapping::ForProgramDirectory(path("medium/menu")); }

    QTemporaryDir m_dir;
};

QTEST_GUILESS_MAIN(TestDriveMapping)
#include "test_drivemapping.moc"
