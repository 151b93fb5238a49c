/*
 * Checks how native folders turn into DOS paths with drive letters and back, on a small tree in a
 * temporary directory. The tree is built once and shared, and some tests add folders to it, but
 * each test makes its own DriveMapping, so a root or current folder set in one does not reach the
 * next. Functions ending in _data supply the rows for the test of the same name. The expectations
 * need a Unix file system, where "/" is the root and a backslash may stand in a file name.
 */
#include "authoring/drivemapping.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace lumora;

// A medium as a Windows author leaves it, beside a folder that is on no medium:
//   medium/AutoRun.INF  medium/Install/Setup.EXE  medium/menu/   plain/pics/
class TestDriveMapping : public QObject {
    Q_OBJECT

  private slots:
    // Qt Test runs this once before the tests. The mixed case of the names matters: later tests
    // look the same files up in other spellings.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // mkpath also makes the parents, so "medium" and "plain" come into being here.
        for (const char *folder : {"medium/Install", "medium/menu", "plain/pics"})
            QVERIFY(QDir().mkpath(path(QLatin1String(folder))));
        // Opening for writing is enough to create the files; they stay empty, as the tests need
        // only their names.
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
        // The medium's root becomes D:\, so its folder "menu" is D:\menu, while C: stands for the
        // root file system.
        QTest::newRow("on a medium") << "medium/menu"
                                     << "" << QStringList{"C:", "D:"} << "D:\\menu";
        // A root keeps its backslash; a deeper folder has none at its end.
        QTest::newRow("the medium root") << "medium"
                                         << "" << QStringList{"C:", "D:"} << "D:\\";
        // The variable replaces the letter D, and the lower-case x must come out as X:.
        QTest::newRow("LUMORA_DRIVE") << "medium/menu"
                                      << "x" << QStringList{"C:", "X:"} << "X:\\menu";
        // No autorun.inf yet: the folder above the program directory is the medium's root.
        QTest::newRow("on a medium without autorun.inf") << "plain/pics"
                                                         << "" << QStringList{"C:", "D:"} << "D:\\pics";
    }
    void drivesOfTheProgramDirectory()
    {
        QFETCH(QString, programDir);
        QFETCH(QString, driveVariable);
        QFETCH(QStringList, drives);
        QFETCH(QString, dosProgramDir);
        qputenv("LUMORA_DRIVE", driveVariable.toLatin1());
        const DriveMapping mapping = DriveMapping::ForProgramDirectory(path(programDir));
        // Unset before the first comparison, because a failing QCOMPARE leaves the function at
        // once and the variable would then reach later tests.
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
        // Outside the medium a folder belongs to C:. The temporary directory's name differs from
        // run to run, so the expected text is worked out by cDos.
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
        // The result carries the spelling on disk, not the one typed, so it can be opened where
        // letter case counts.
        QTest::newRow("other case") << "d:\\INSTALL\\setup.exe" << path("medium/Install/Setup.EXE");
        QTest::newRow("trailing backslash") << "D:\\install\\" << path("medium/Install");
        // The mapping of onMedium() has only C: and D:.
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
        // On Unix this makes one folder whose name is a\b. Written as D:\a\b it would read as
        // folder b inside folder a, so it gets no DOS form.
        QVERIFY(QDir().mkpath(path("medium/a\\b")));
        QCOMPARE(onMedium().dosPath(path("medium/a\\b")), QString());
    }

    // The lists of folders show those with a DOS form, by name without regard to letter case.
    void subfoldersAreTheOnesWithADosForm()
    {
        // Makes the backslash folder again, so this test does not depend on the one before; mkpath
        // also succeeds on a folder that is already there.
        for (const char *folder : {"medium/a\\b", "medium/zeta", "medium/Alpha"})
            QVERIFY(QDir().mkpath(path(QLatin1String(folder))));
        // The whole list is compared: the file AutoRun.INF and the folder a\b must be missing, and
        // a folder that another test adds to the medium's root would have to be listed here.
        QCOMPARE(onMedium().subfolders(QStringLiteral("D:\\")),
                 (QStringList{"Alpha", "Install", "menu", "zeta"}));
        // A root already ends in a backslash, so none is added; below, D:\menu gets one.
        QCOMPARE(DriveMapping::Joined(QStringLiteral("D:\\"), QStringLiteral("menu")),
                 QStringLiteral("D:\\menu"));
        QCOMPARE(DriveMapping::Joined(QStringLiteral("D:\\menu"), QStringLiteral("x")),
                 QStringLiteral("D:\\menu\\x"));
    }

    // Each drive keeps the folder last shown on it, as a Windows drive keeps its current folder.
    void eachDriveRemembersItsFolder()
    {
        DriveMapping mapping = onMedium();
        // A drive on which no folder was set, and which is not the program's, answers with its
        // root.
        QCOMPARE(mapping.currentDirectory(QLatin1Char('C')), QStringLiteral("C:\\"));
        mapping.setCurrentDirectory(cDos("plain/pics"));
        mapping.setCurrentDirectory(QStringLiteral("D:\\Install"));
        // The letter is taken in either case, and setting a folder on D: has left the one of C:
        // alone.
        QCOMPARE(mapping.currentDirectory(QLatin1Char('c')), cDos("plain/pics"));
        QCOMPARE(mapping.currentDirectory(QLatin1Char('D')), QStringLiteral("D:\\Install"));
    }

    void aVanishedMediumDoesNotAnswer()
    {
        // A tree of its own, since the test deletes the medium and the shared one must survive.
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
        // The same unchanged mapping said yes before, so the answer has to come from the disk at
        // each call and not from a stored state.
        QVERIFY(!mapping.answers(QLatin1Char('D')));
    }

    void whereTheMediumRootComesFrom()
    {
        const DriveMapping marked = onMedium();
        QCOMPARE(marked.mediumRoot(), path("medium"));
        QCOMPARE(marked.mediumRootFrom(), MediumRootFrom::StartupInformation);
        QVERIFY(marked.onMedium());
        // With no autorun.inf the parent still serves as the root and gets D:, but onMedium() says
        // no.
        const DriveMapping unmarked = DriveMapping::ForProgramDirectory(path("plain/pics"));
        QCOMPARE(unmarked.mediumRoot(), path("plain"));
        QCOMPARE(unmarked.mediumRootFrom(), MediumRootFrom::ProgramParent);
        QVERIFY(!unmarked.onMedium());
        // A file beside the program directory is on the medium; one beside the medium is not.
        QCOMPARE(unmarked.dosPath(path("plain")), QStringLiteral("D:\\"));
        QVERIFY(unmarked.onMediumDrive(unmarked.dosPath(path("plain/pics"))));
        // The folder "medium" lies beside "plain", not under it, so its path is on C:.
        QVERIFY(!unmarked.onMediumDrive(unmarked.dosPath(path("medium/Install"))));
        // A program directory right below the root file system: everything is on C:.
        const DriveMapping top = DriveMapping::ForProgramDirectory(QStringLiteral("/tmp"));
        // The parent of /tmp is the root that C: already shows, so there is no second drive and
        // even /etc counts as on the medium's drive.
        QCOMPARE(top.drives(), QStringList{"C:"});
        QCOMPARE(top.programDirectory(), QStringLiteral("C:\\tmp"));
        QVERIFY(top.onMediumDrive(QStringLiteral("C:\\etc")));
    }

    // The author may put the root higher up; never at or beside the program directory.
    void theAuthorChoosesTheMediumRoot()
    {
        DriveMapping mapping = DriveMapping::ForProgramDirectory(path("plain/pics"));
        mapping.setCurrentDirectory(QStringLiteral("D:\\pics"));
        QString why;
        // Refused are the program directory itself, a folder that does not contain it, and one
        // that does not exist.
        for (const QString &refused : {path("plain/pics"), path("medium"), path("nowhere")}) {
            QVERIFY2(!mapping.chooseMediumRoot(refused, &why), qPrintable(refused));
            QVERIFY(why.contains(path("plain/pics")));
        }
        // A refused choice leaves the old root in place.
        QCOMPARE(mapping.mediumRoot(), path("plain"));
        QVERIFY(mapping.chooseMediumRoot(m_dir.path()));
        QCOMPARE(mapping.mediumRootFrom(), MediumRootFrom::Author);
        QCOMPARE(mapping.programDirectory(), QStringLiteral("D:\\plain\\pics"));
        // D: now begins one level higher, so the folder that was D:\pics must be spelt
        // D:\plain\pics.
        QCOMPARE(mapping.currentDirectory(QLatin1Char('D')), QStringLiteral("D:\\plain\\pics"));
        // This folder was on C: under the old root and comes under D: with the new one.
        QCOMPARE(mapping.dosPath(path("medium/Install")), QStringLiteral("D:\\medium\\Install"));
    }

    // A typed or pasted path moves the lists to its folder, in DOS form.
    void typedPaths_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("fileName");
        const QString setup = path("medium/Install/Setup.EXE");
        // A file is split into its folder, which the lists move to, and its name.
        QTest::newRow("a native file") << setup << true << "D:\\Install"
                                       << "Setup.EXE";
        // Spaces outside the quotes and the quotes themselves are stripped before the lookup.
        QTest::newRow("quoted, with spaces around") << "  \"" + setup + "\" " << true << "D:\\Install"
                                                    << "Setup.EXE";
        QTest::newRow("a file address") << QUrl::fromLocalFile(setup).toString() << true << "D:\\Install"
                                        << "Setup.EXE";
        QTest::newRow("a native folder off the medium")
            << path("plain/pics") << true << cDos("plain/pics") << "";
        QTest::newRow("a DOS file in another case") << "d:\\install\\setup.exe" << true << "D:\\Install"
                                                    << "Setup.EXE";
        // Without a drive the path is read from the medium's root, whereas nativePath() above
        // wants a drive.
        QTest::newRow("on the medium without a drive") << "\\INSTALL" << true << "D:\\Install"
                                                       << "";
        // Relative paths start at the program directory: from D:\menu, one up and into Install
        // gives D:\Install.
        QTest::newRow("from the program directory") << "..\\Install\\" << true << "D:\\Install"
                                                    << "";
        QTest::newRow("missing") << path("medium/nothing.txt") << false << ""
                                 << "";
        QTest::newRow("another drive") << "E:\\Install" << false << ""
                                       << "";
        // The two leading backslashes must not be taken for a path on the medium without a drive.
        QTest::newRow("a network path") << "\\\\server\\share" << false << ""
                                        << "";
        QTest::newRow("empty") << "   " << false << ""
                               << "";
    }
    void typedPaths()
    {
        QFETCH(QString, typed);
        const DriveMapping::TypedPlace place = onMedium().typedPlace(typed);
        // QTEST compares with the column of that name in the current row, so these need no QFETCH.
        QTEST(place.found, "found");
        QTEST(place.folder, "folder");
        QTEST(place.fileName, "fileName");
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
        // The native path starts with a slash, so /tmp/x/plain becomes C:\tmp\x\plain.
        return QStringLiteral("C:") +
               QString(path(QLatin1String(relative))).replace(QLatin1Char('/'), QLatin1Char('\\'));
    }
    // Built anew at each call, so changes to one mapping are not seen by the next.
    DriveMapping onMedium() const { return DriveMapping::ForProgramDirectory(path("medium/menu")); }

    QTemporaryDir m_dir;
};

QTEST_GUILESS_MAIN(TestDriveMapping)
#include "test_drivemapping.moc"
