// The "File Location..." window offscreen: its three set-ups, the drives in DOS form, OK and Cancel.
#include "authoring/drivemapping.h"
#include "tests/support/scriptedmessages.h"
#include "wizard/locatordialog.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace lumora;
using namespace lumora::wizard;

// Drives LocatorWindow through its child controls, found by object name: list signals are emitted,
// buttons clicked, and the outcome read from directory(), answer() and the recorded messages.
// Before each test, init() lays out a temporary medium and a DriveMapping over its cd/menu folder,
// under which D: stands for cd and C: for the host's root. Windows made in one test share that
// mapping, and with it the current folder of a drive, so the order in which they are made and used
// matters. Object names, geometry and message texts are therefore part of what these tests fix.
Q_DECLARE_METATYPE(lumora::wizard::LocatorKind)

namespace {

// A medium: cd/autorun.inf, cd/Install/Setup.EXE, cd/menu/{lumorun.ini, LUMO_2.INI, notes.txt}.
void MakeMedium(const QString &root)
{
    // The folders come first, since opening a file for writing does not create its parent folder;
    // mkpath also makes the root itself. A QVERIFY that fails here returns from this helper alone,
    // not from init().
    for (const char *folder : {"Install", "menu"})
        QVERIFY(QDir().mkpath(root + "/" + folder));
    for (const char *file :
         {"autorun.inf", "Install/Setup.EXE", "menu/lumorun.ini", "menu/LUMO_2.INI", "menu/notes.txt"}) {
        // Opening is enough to create an empty file, and f closes it at the end of each pass. The
        // tests compare names, not contents.
        QFile f(root + "/" + file);
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
}

// Reads the rows from top to bottom, so comparisons check order as well as content. Trimming keeps
// any indentation of a row out of the comparison.
QStringList Entries(const QListWidget *list)
{
    QStringList entries;
    for (int i = 0; i < list->count(); ++i)
        entries.append(list->item(i)->text().trimmed());
    return entries;
}

// Matches the whole trimmed text, case included, and returns the first such row. Callers hand the
// result straight to a signal, so they ask for rows that a comparison just before has shown to be
// present.
QListWidgetItem *Entry(QListWidget *list, const QString &text)
{
    for (int i = 0; i < list->count(); ++i) {
        if (list->item(i)->text().trimmed() == text)
            return list->item(i);
    }
    return nullptr;
}

// The picker's controls in the order Tab reaches them; a control inside the path line counts as it.
QStringList TabOrder(QWidget *window)
{
    // This serves only as a set of names to look for; its order has no influence on the result.
    const QStringList names{"Text1", "File1", "Drive1", "PathLine", "Dir1"};
    QStringList order;
    QWidget *widget = window;
    // The focus chain is a ring. The walk starts at the window and stops when it comes back to it,
    // hence a loop that tests its condition after the first step.
    do {
        widget = widget->nextInFocusChain();
        QWidget *named = widget;
        // Climbs from the widget to its nearest listed ancestor, so an edit field inside PathLine
        // is reported as PathLine. Reaching the window, or running out of parents, means the
        // widget belongs to no listed control.
        while (named && named != window && !names.contains(named->objectName()))
            named = named->parentWidget();
        // The Tab policy is asked of the widget in the chain, not of the ancestor it is counted
        // under. A name is taken once, at its first stop, so two Tab stops inside PathLine give
        // one entry.
        if (named && named != window && (widget->focusPolicy() & Qt::TabFocus) &&
            !order.contains(named->objectName()))
            order.append(named->objectName());
    } while (widget != window);
    return order;
}

} // namespace

class TestLocatorDialog : public QObject {
    Q_OBJECT

  private slots:
    // Qt Test runs this slot before every test function, so files added, folders removed or a
    // current drive folder changed by one test do not reach the next. Assigning m_dir deletes the
    // previous temporary directory.
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        MakeMedium(m_dir->filePath("cd"));
        m_drives =
            std::make_unique<DriveMapping>(DriveMapping::ForProgramDirectory(m_dir->filePath("cd/menu")));
    }

    void theFileSetUp()
    {
        test::ScriptedMessages messages;
        LocatorWindow window({LocatorKind::File, "Open Document or Program...", "Locate below"}, *m_drives,
                             messages, 15);
        QCOMPARE(window.windowTitle(), QStringLiteral("Open Document or Program..."));
        QCOMPARE(window.size(), QSize(393, 369));
        QCOMPARE(window.findChild<QLabel *>("Label1")->text(), QStringLiteral("Locate below"));
        // The places share their edges: both columns end at y 330 (120 + 210 and 116 + 214), and
        // the right one ends at x 385 like the path line (200 + 185 and 8 + 377), which leaves a
        // margin of 8 in a width of 393. Moving one control means checking the others.
        const QList<std::pair<const char *, QRect>> places{
            {"Label1", {8, 8, 369, 41}},      {"PathLine", {8, 64, 377, 21}},  {"Text1", {8, 92, 185, 21}},
            {"File1", {8, 120, 185, 210}},    {"Drive1", {200, 92, 185, 21}},  {"Dir1", {200, 116, 185, 214}},
            {"Command1", {184, 336, 97, 25}}, {"Command2", {288, 336, 97, 25}}};
        for (const auto &[name, place] : places) {
            QWidget *control = window.findChild<QWidget *>(name);
            // The window has not been shown, so isVisible() would be false for every child;
            // isHidden() tells only whether the set-up hid the control explicitly. The null check
            // comes first, and the name identifies the control in a failure.
            QVERIFY2(control && !control->isHidden(), name);
            QCOMPARE(control->geometry(), place);
        }
        // It opens on the program directory, on the medium's drive.
        auto *drives = window.findChild<QComboBox *>("Drive1");
        QCOMPARE(drives->currentText(), QStringLiteral("D:"));
        QCOMPARE(window.directory(), QStringLiteral("D:\\menu"));
        auto *files = window.findChild<QListWidget *>("File1");
        QCOMPARE(Entries(files), (QStringList{"LUMO_2.INI", "lumorun.ini", "notes.txt"}));
        auto *folders = window.findChild<QListWidget *>("Dir1");
        // The folder list holds the way from the root down to the open folder, followed by that
        // folder's subfolders. Install, a sibling of menu, is therefore absent here and appears
        // once the root is open.
        QCOMPARE(Entries(folders), (QStringList{"D:\\", "menu"}));

        // Up to the root, down into Install, a click on the file, OK.
        emit folders->itemActivated(Entry(folders, "D:\\"));
        QCOMPARE(Entries(folders), (QStringList{"D:\\", "Install", "menu"}));
        emit folders->itemActivated(Entry(folders, "Install"));
        QCOMPARE(window.directory(), QStringLiteral("D:\\Install"));
        // Emitting the signal directly runs the handler without a mouse position or a window on
        // screen.
        emit files->itemClicked(files->item(0));
        QCOMPARE(window.findChild<QLineEdit *>("Text1")->text(), QStringLiteral("Setup.EXE"));
        window.findChild<QPushButton *>("Command1")->click();
        QCOMPARE(window.result(), int(QDialog::Accepted));
        const LocatorAnswer answer = window.answer();
        QVERIFY(!answer.cancelled);
        QCOMPARE(answer.path, QStringLiteral("D:\\Install"));
        QCOMPARE(answer.fileName, QStringLiteral("Setup.EXE"));

        // The next use starts where this one ended, as a drive keeps its current folder.
        LocatorWindow again({LocatorKind::File, "x", "y"}, *m_drives, messages, 15);
        QCOMPARE(again.directory(), QStringLiteral("D:\\Install"));
        QVERIFY(messages.shown.isEmpty());
    }

    // Without the name field and the file list, the drive and folder lists keep their rows (y 92
    // and 116) and take the full width from x 8.
    void theDirectorySetUpWidensTheLists()
    {
        test::ScriptedMessages messages;
        LocatorWindow window({LocatorKind::Directory, "Open Directory...", "Locate"}, *m_drives, messages,
                             15);
        QVERIFY(window.findChild<QWidget *>("Text1")->isHidden());
        QVERIFY(window.findChild<QWidget *>("File1")->isHidden());
        QCOMPARE(window.findChild<QWidget *>("Drive1")->geometry(), QRect(8, 92, 377, 21));
        QCOMPARE(window.findChild<QWidget *>("Dir1")->geometry(), QRect(8, 116, 377, 214));
        // The C: drive's root, returned as "C:\".
        window.chooseDrive("C:");
        auto *folders = window.findChild<QListWidget *>("Dir1");
        // Row 0 is the drive's root, however deep the folder on which C: opened. A root keeps its
        // trailing backslash in the answer, unlike a folder such as D:\Install.
        emit folders->itemActivated(folders->item(0));
        QCOMPARE(window.directory(), QStringLiteral("C:\\"));
        window.findChild<QPushButton *>("Command1")->click();
        QCOMPARE(window.answer().path, QStringLiteral("C:\\"));
    }

    // A Linux program has no extension: a file that may be run is listed for a file to open,
    // another file without one is not, and a sub-menu still lists menus only.
    void programsWithoutAnExtension()
    {
        const QString menu = m_dir->filePath("cd/menu/");
        for (const char *name : {"start", "README", ".hidden"}) {
            QFile file(menu + name);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // The file .hidden gets the execute bit just as start does, so its absence from the
            // list below shows that a hidden file stays out even when it may be run.
            const bool program = QByteArray(name) != "README";
            QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner |
                                        (program ? QFile::ExeOwner : QFile::Permissions())));
        }
        test::ScriptedMessages messages;
        LocatorWindow file({LocatorKind::File, "Open Document or Program...", "Locate"}, *m_drives, messages,
                           15);
        QCOMPARE(Entries(file.findChild<QListWidget *>("File1")),
                 (QStringList{"LUMO_2.INI", "lumorun.ini", "notes.txt", "start"}));
        LocatorWindow subMenu({LocatorKind::SubMenu, "Open New Lumora Menu...", "Locate"}, *m_drives,
                              messages, 15);
        QCOMPARE(Entries(subMenu.findChild<QListWidget *>("File1")),
                 (QStringList{"LUMO_2.INI", "lumorun.ini"}));
    }

    void theSubMenuSetUpListsMenusOfTheProgramDirectory()
    {
        test::ScriptedMessages messages;
        // The drive's current folder is moved away from menu first. Otherwise the check for
        // D:\menu could not tell the program directory from the folder the drive remembers.
        m_drives->setCurrentDirectory("D:\\Install");
        LocatorWindow window({LocatorKind::SubMenu, "Open New Lumora Menu...", "Locate"}, *m_drives, messages,
                             15);
        QVERIFY(window.findChild<QWidget *>("Drive1")->isHidden());
        QVERIFY(window.findChild<QWidget *>("Dir1")->isHidden());
        QVERIFY(window.findChild<QWidget *>("PathLine")->isHidden());
        // The name field moves up into the row of the hidden path line, and the file list grows to
        // fill the freed space, still ending at y 330 (92 + 238).
        QCOMPARE(window.findChild<QWidget *>("Text1")->geometry(), QRect(8, 64, 377, 21));
        QCOMPARE(window.findChild<QWidget *>("File1")->geometry(), QRect(8, 92, 377, 238));
        QCOMPARE(window.directory(), QStringLiteral("D:\\menu"));
        auto *files = window.findChild<QListWidget *>("File1");
        QCOMPARE(Entries(files), (QStringList{"LUMO_2.INI", "lumorun.ini"}));
        // A double click is OK.
        emit files->itemClicked(files->item(0));
        // A real double click delivers a click first, so both signals are sent in that order: the
        // first picks the name, the second confirms it.
        emit files->itemDoubleClicked(files->item(0));
        QCOMPARE(window.answer().fileName, QStringLiteral("LUMO_2.INI"));
        QVERIFY(!window.answer().cancelled);
    }

    // A typed or pasted path moves the lists; Return there does not close the window.
    void thePathLineMovesTheLists()
    {
        test::ScriptedMessages messages;
        LocatorWindow window({LocatorKind::File, "a", "b"}, *m_drives, messages, 15);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *line = window.findChild<QLineEdit *>("PathText");
        // The path line shows the host's own path, while directory() gives the same folder in DOS
        // form.
        QCOMPARE(line->text(), m_dir->filePath("cd/menu"));
        line->setFocus();
        line->setText(m_dir->filePath("cd/Install/Setup.EXE"));
        QTest::keyClick(line, Qt::Key_Return);
        // A QDialog normally passes Return in a line edit on to its default button, which could
        // close the window; this checks that the path line keeps the key to itself.
        QVERIFY(window.isVisible());
        QCOMPARE(window.directory(), QStringLiteral("D:\\Install"));
        QCOMPARE(window.findChild<QLineEdit *>("Text1")->text(), QStringLiteral("Setup.EXE"));
        QCOMPARE(window.findChild<QListWidget *>("File1")->currentItem()->text(),
                 QStringLiteral("Setup.EXE"));
        // An entered file path is split: the name goes to Text1 and to the current row of File1,
        // and the line itself falls back to the folder.
        QCOMPARE(line->text(), m_dir->filePath("cd/Install"));
        // A DOS path moves the drive list too; a path that leads nowhere is told and moves nothing.
        window.enterPath("c:\\");
        // The drive letter was entered in lower case and comes back in upper case.
        QCOMPARE(window.directory(), QStringLiteral("C:\\"));
        QCOMPARE(window.findChild<QComboBox *>("Drive1")->currentText(), QStringLiteral("C:"));
        window.enterPath("D:\\nothing\\here.txt");
        QCOMPARE(messages.texts(), QStringList{"Cannot find the folder or file:\rD:\\nothing\\here.txt"});
        QCOMPARE(window.directory(), QStringLiteral("C:\\"));
        QVERIFY(window.result() != int(QDialog::Accepted));
    }

    // The desktop's file dialog behind the button moves the lists to the file it chose.
    void theBrowseButtonOpensTheFileDialog()
    {
        test::ScriptedMessages messages;
        LocatorWindow window({LocatorKind::File, "a", "b"}, *m_drives, messages, 15);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QString chosen = m_dir->filePath("cd/Install/Setup.EXE");
        bool answered = false;
        // The click below does not return until the modal dialog ends, so the answer has to be
        // queued beforehand; the timer fires inside the dialog's own event loop.
        QTimer::singleShot(0, this, [&] {
            QTRY_VERIFY(qobject_cast<QFileDialog *>(QApplication::activeModalWidget()));
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            dialog->selectFile(chosen);
            // QFileDialog declares accept() protected, so it is called through QDialog, where it
            // is public. Being virtual, it still runs the file dialog's version, which takes up
            // the selected file.
            static_cast<QDialog *>(dialog)->accept();
            answered = true;
        });
        window.findChild<QPushButton *>("PathBrowse")->click();
        // A check that fails in the lambda leaves only the lambda; this flag proves that it ran to
        // its end.
        QVERIFY(answered);
        QCOMPARE(window.directory(), QStringLiteral("D:\\Install"));
        QCOMPARE(window.findChild<QLineEdit *>("Text1")->text(), QStringLiteral("Setup.EXE"));
    }

    // A folder of the medium walked to from C: is answered on the medium's drive, so that the
    // command made from it starts at the medium's root.
    void aFolderOfTheMediumReachedThroughC()
    {
        test::ScriptedMessages messages;
        LocatorWindow window({LocatorKind::File, "a", "b"}, *m_drives, messages, 15);
        // C: covers the host's whole file tree, so a path such as /tmp/x/cd/Install is written
        // C:\tmp\x\cd\Install. The answer below must nevertheless name the folder by D:.
        window.showDirectory(QStringLiteral("C:") +
                             QString(m_dir->filePath("cd/Install")).replace('/', '\\'));
        auto *files = window.findChild<QListWidget *>("File1");
        QCOMPARE(Entries(files), QStringList{"Setup.EXE"});
        emit files->itemClicked(files->item(0));
        window.findChild<QPushButton *>("Command1")->click();
        QCOMPARE(window.answer().path, QStringLiteral("D:\\Install"));
    }

    void cancelAndTheCloseBoxCancel()
    {
        test::ScriptedMessages messages;
        LocatorWindow cancelled({LocatorKind::File, "a", "b"}, *m_drives, messages, 15);
        cancelled.findChild<QLineEdit *>("Text1")->setText("typed.exe");
        cancelled.findChild<QPushButton *>("Command2")->click();
        QVERIFY(cancelled.answer().cancelled);
        // The name typed before cancelling is dropped rather than handed back with the cancelled
        // flag.
        QCOMPARE(cancelled.answer().fileName, QString());

        LocatorWindow closed({LocatorKind::File, "a", "b"}, *m_drives, messages, 15);
        closed.show();
        QVERIFY(QTest::qWaitForWindowExposed(&closed));
        closed.findChild<QLineEdit *>("Text1")->setText("typed.exe");
        // QDialog's own close handling rejects only a visible dialog, hence the show() and the
        // wait before it. Rejected is also the initial result, so the cancelled flag is checked as
        // well.
        closed.close();
        QCOMPARE(closed.result(), int(QDialog::Rejected));
        QVERIFY(closed.answer().cancelled);
    }

    // The locator keeps its own keyboard order over the lists it shares with the background stage.
    void tabGoesFromTheNameToTheDrivesThenThePathLine()
    {
        test::ScriptedMessages messages;
        LocatorWindow window({LocatorKind::File, "a", "b"}, *m_drives, messages, 15);
        QCOMPARE(TabOrder(&window), (QStringList{"Text1", "File1", "Drive1", "PathLine", "Dir1"}));
    }

    // The medium is taken away while the window is open: choosing its drive tells so and goes
    // back to C:.
    void aVanishedDriveGoesBackToC()
    {
        test::ScriptedMessages messages;
        LocatorWindow window({LocatorKind::File, "a", "b"}, *m_drives, messages, 15);
        // The folder goes only after the window is built, so D: is already in use there and the
        // loss comes to light at the next choice of the drive.
        QVERIFY(QDir(m_dir->filePath("cd")).removeRecursively());
        window.chooseDrive("D:");
        QCOMPARE(messages.texts(), QStringList{"Device unavailable."});
        QCOMPARE(messages.titles(), QStringList{"Device didn't respond!"});
        QCOMPARE(messages.shown.first().icon, MessageIcon::Stop);
        QCOMPARE(window.findChild<QComboBox *>("Drive1")->currentText(), QStringLiteral("C:"));
        QCOMPARE(window.directory(), QStringLiteral("C:\\"));
        // The folder it showed is gone: its lists are empty, nothing breaks.
        window.showDirectory("D:\\menu");
        QCOMPARE(window.findChild<QListWidget *>("File1")->count(), 0);
    }

    void aFolderOfTenThousandFiles()
    {
        const QString folder = m_dir->filePath("cd/many");
        QVERIFY(QDir().mkpath(folder));
        for (int i = 0; i < 10000; ++i) {
            // The number is padded to five digits, 7 giving f00007.bmp, so that order by name
            // equals order by number and row 9999 must be f09999.bmp. Each file is closed before
            // the next is opened, which keeps the count of open descriptors low.
            QFile f(QStringLiteral("%1/f%2.bmp").arg(folder).arg(i, 5, 10, QLatin1Char('0')));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        test::ScriptedMessages messages;
        LocatorWindow window({LocatorKind::File, "a", "b"}, *m_drives, messages, 15);
        window.showDirectory("D:\\many");
        auto *files = window.findChild<QListWidget *>("File1");
        QCOMPARE(files->count(), 10000);
        QCOMPARE(files->item(9999)->text(), QStringLiteral("f09999.bmp"));
    }

  private:
    // Declared before m_drives, so that on destruction the mapping goes first, while the directory
    // it was built on still exists.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<DriveMapping> m_drives;
};

// Supplies main() with the QApplication that widgets need before they are constructed. The moc
// output is included after it because the Q_OBJECT class is defined in a source file, not a
// header.
QTEST_MAIN(TestLocatorDialog)
#include "test_locatordialog.moc"
