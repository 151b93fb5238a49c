// Where the editor starts: a folder or a menu named, and a start from the desktop's menu (no
// argument, in the home folder) that shows the open dialog first instead of working in the home.
#include "support_editorfixture.h"

#include "editor/dialogs/startmenudialog.h"
#include "editor/settingswindow.h"
#include "editor/startplace.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>

using namespace lumora;
using namespace lumora::test;

namespace {

// The open dialog, once it is shown, answered by `answer`.
void AnswerStartDialog(const std::function<void(StartMenuDialog &)> &answer, bool *seen)
{
    // A modal dialog blocks its caller, so the answer is queued beforehand and runs inside the
    // dialog's own event loop. `answer` is copied into the timer's function, but `seen` is only a
    // pointer and must stay valid until the dialog has been answered.
    QTimer::singleShot(0, [answer, seen] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            // A dialog that exists but is not yet visible is passed over, and the search is queued
            // again for the next turn of the event loop.
            if (auto *dialog = qobject_cast<StartMenuDialog *>(w); dialog && dialog->isVisible()) {
                *seen = true;
                answer(*dialog);
                // Ends the search after one answer, so nothing is queued again once the dialog is
                // done.
                return;
            }
        }
        AnswerStartDialog(answer, seen); // not up yet
    });
}

} // namespace

class StartPlaceTest : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void thePlaceAStartGives_data();
    void thePlaceAStartGives();
    void fromTheDesktopTheOpenDialogComesFirst_data();
    void fromTheDesktopTheOpenDialogComesFirst();

  private:
    // Turns a name from the test tables into a path in the temporary folder, so that the rows can
    // be written without knowing where that folder lies.
    QString path(const QString &relative) const { return QDir(m_dir.path()).filePath(relative); }
    void touch(const QString &relative, const QByteArray &bytes = {});

    // One folder serves all tests of this object. init() runs before each row and writes the same
    // files over again, which leaves their contents the same.
    QTemporaryDir m_dir;
};

void StartPlaceTest::touch(const QString &relative, const QByteArray &bytes)
{
    // Opening a file for writing does not create its folders, so they are made first. This is
    // harmless if they exist.
    QDir().mkpath(QFileInfo(path(relative)).absolutePath());
    QFile file(path(relative));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// home/ (the user's), home/disc/lumorun/ with a menu, home/empty/, and a medium whose program
// directory is the home folder of its own user (medium/home/, autorun.inf at medium/).
void StartPlaceTest::init()
{
    touch(QStringLiteral("home/disc/lumorun/lumo_02.ini"), MenuLines().bytes());
    QDir().mkpath(path(QStringLiteral("home/empty")));
    // It is this file, in the folder above medium/home, that makes medium/home count as a medium's
    // program directory.
    touch(QStringLiteral("medium/autorun.inf"), "[autorun]\r\n");
    QDir().mkpath(path(QStringLiteral("medium/home")));
}

// Folders are relative to the temporary folder. The first row is the one start from the desktop;
// each row after it changes something, such as the current folder, the variable or the argument,
// and thereby stops the open dialog from being asked for.
void StartPlaceTest::thePlaceAStartGives_data()
{
    QTest::addColumn<QString>("commandLine");
    QTest::addColumn<QString>("variable");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("homeFolder");
    QTest::addColumn<bool>("fromDesktop");
    QTest::addColumn<QString>("programDirectory");
    QTest::addColumn<QString>("menuArgument");
    QTest::newRow("no argument in the home folder") << ""
                                                    << ""
                                                    << "home"
                                                    << "home" << true << "home"
                                                    << "";
    QTest::newRow("no argument in another folder") << ""
                                                   << ""
                                                   << "home/disc/lumorun"
                                                   << "home" << false << "home/disc/lumorun"
                                                   << "";
    QTest::newRow("LUMORA_PROGRAM_DIR names the home") << ""
                                                       << "home"
                                                       << "home"
                                                       << "home" << false << "home"
                                                       << "";
    QTest::newRow("a home that is a medium's program directory") << ""
                                                                 << ""
                                                                 << "medium/home"
                                                                 << "medium/home" << false << "medium/home"
                                                                 << "";
    QTest::newRow("a folder named") << "home/disc/lumorun"
                                    << ""
                                    << "home"
                                    << "home" << false << "home/disc/lumorun"
                                    << "";
    // The closing slash is not kept: the program directory comes out as "home/empty".
    QTest::newRow("a folder named, with a slash") << "home/empty/"
                                                  << ""
                                                  << "home"
                                                  << "home" << false << "home/empty"
                                                  << "";
    // A menu given with its folder sets both results: the folder becomes the program directory,
    // and the full path stays as the menu argument.
    QTest::newRow("a menu named") << "home/disc/lumorun/lumo_02.ini"
                                  << ""
                                  << "home"
                                  << "home" << false << "home/disc/lumorun"
                                  << "home/disc/lumorun/lumo_02.ini";
    // A name without a folder is looked for in the current one, so even the home folder is then
    // worked in without asking.
    QTest::newRow("a bare menu name in the home") << "lumo_05.ini"
                                                  << ""
                                                  << "home"
                                                  << "home" << false << "home"
                                                  << "lumo_05.ini";
}

void StartPlaceTest::thePlaceAStartGives()
{
    QFETCH(QString, commandLine);
    QFETCH(QString, variable);
    QFETCH(QString, current);
    QFETCH(QString, homeFolder);
    QFETCH(bool, fromDesktop);
    QFETCH(QString, programDirectory);
    QFETCH(QString, menuArgument);
    AuthoringPlaces places;
    // An empty variable must stay empty. Passed through path() it would name the temporary folder
    // and count as set.
    places.programDirVariable = variable.isEmpty() ? QString() : path(variable);
    places.currentDirectory = path(current);
    places.executableDirectory = path(QStringLiteral("home")); // no medium's: not the editor's folder
    QCOMPARE(StartedFromDesktop(commandLine, places, path(homeFolder)), fromDesktop);
    // Only an argument with a slash is made absolute. The empty one and the bare name
    // "lumo_05.ini" are handed over as typed, since being bare is what those rows test.
    const QString argument = commandLine.contains(QLatin1Char('/')) ? path(commandLine) : commandLine;
    const EditorStartPlace place = StartPlaceOf(argument, places);
    QCOMPARE(place.programDirectory, path(programDirectory));
    QCOMPARE(place.menuArgument, menuArgument.contains(QLatin1Char('/')) ? path(menuArgument) : menuArgument);
}

// The real dialog, answered as an author does: a folder without a menu ("INI File not found." in
// the editor that starts there), a menu file (read with no message), or Cancel (no editor).
void StartPlaceTest::fromTheDesktopTheOpenDialogComesFirst_data()
{
    // A kind, then a space and the target: "folder home/empty" chooses that folder, and "cancel"
    // has no target.
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("programDirectory");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("a folder without a menu")
        << "folder home/empty"
        << "home/empty" << QStringList{QStringLiteral("INI File not found.")};
    QTest::newRow("a menu file") << "file home/disc/lumorun/lumo_02.ini"
                                 << "home/disc/lumorun" << QStringList();
    // An empty program directory stands for "no editor starts" and ends the test early.
    QTest::newRow("cancelled") << "cancel"
                               << "" << QStringList();
}

void StartPlaceTest::fromTheDesktopTheOpenDialogComesFirst()
{
    QFETCH(QString, answer);
    QFETCH(QString, programDirectory);
    QFETCH(QStringList, messages);
    AuthoringPlaces places;
    places.currentDirectory = path(QStringLiteral("home"));
    // For "file home/disc/lumorun/lumo_02.ini" the kind is "file" and the rest becomes a path in
    // the temporary folder. For "cancel" the target goes unused.
    const QString kind = answer.section(QLatin1Char(' '), 0, 0);
    const QString target = path(answer.section(QLatin1Char(' '), 1));
    bool seen = false;
    QString shownIn;
    // Has to be queued before ChooseStartPlace(), which does not return until the dialog has been
    // answered.
    AnswerStartDialog(
        [&](StartMenuDialog &dialog) {
            // Noted before the answer moves the dialog to another folder, to check later where it
            // opened.
            shownIn = dialog.directory().absolutePath();
            if (kind == QLatin1String("folder")) {
                // The button takes the folder the dialog is in, so the dialog is moved there
                // before the click.
                dialog.setDirectory(target);
                dialog.findChild<QPushButton *>(QStringLiteral("newMenuHere"))->click();
            } else if (kind == QLatin1String("file")) {
                dialog.setDirectory(QFileInfo(target).absolutePath());
                dialog.selectFile(QFileInfo(target).fileName());
                // Called by name through the meta-object, which reaches the slot whatever its
                // access is.
                QMetaObject::invokeMethod(&dialog, "accept"); // the Open button
            } else {
                dialog.reject();
            }
        },
        &seen);
    // No argument, and a current folder equal to the home folder: the start from the desktop. The
    // choosing function is passed in, here the one that opens the real dialog.
    const std::optional<EditorStartPlace> place =
        ChooseStartPlace(QString(), places, path(QStringLiteral("home")),
                         [](const QString &folder) { return ChooseMenuOrFolder(folder); });
    // Checked first, because a start that never asked would otherwise be judged only by the place
    // it returned.
    QVERIFY(seen);
    QCOMPARE(shownIn, path(QStringLiteral("home")));
    if (programDirectory.isEmpty()) {
        // Cancel gives no place at all, not a place with empty names, so the caller can tell that
        // no editor is wanted.
        QVERIFY(!place);
        return;
    }
    QVERIFY(place);
    QCOMPARE(place->programDirectory, path(programDirectory));

    EditorFixture f;
    f.markUsed();
    // The chosen folder must be set before the start, which looks for the menu there.
    f.useProgramDir(place->programDirectory);
    auto editor = f.start(place->menuArgument);
    QVERIFY(editor);
    QCOMPARE(f.messages.texts(), messages);
    // Without a menu in the folder the title falls back to the usual name "lumorun.ini"; with a
    // file chosen it has to name that file. The words " in " after it make sure that the whole
    // file name was matched.
    const QString file =
        kind == QLatin1String("file") ? QStringLiteral("lumo_02.ini") : QStringLiteral("lumorun.ini");
    QVERIFY2(editor->settings()->windowTitle().contains(file + QStringLiteral(" in ")),
             qPrintable(editor->settings()->windowTitle()));
}

QTEST_MAIN(StartPlaceTest)
#include "test_startplace.moc"
