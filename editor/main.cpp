#include "core/layout.h"
#include "editor/dialogs/startmenudialog.h"
#include "editor/document/editorstartup.h"
#include "editor/editor.h"
#include "editor/menufilelock.h"
#include "editor/startplace.h"
#include "platform/displayplatform.h"
#include "platform/folderfiles.h"
#include "platform/messages.h"
#include "platform/programinformation.h"
#include "platform/programlocation.h"
#include "platform/shellposix.h"
#include "platform/singleinstance.h"
#include "platform/windowstackingqt.h"

#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QStandardPaths>

#include <cstdio>

namespace {

const lumora::ProgramInformation Information{
    "lumopad", "usage: lumopad [MENUFILE | FOLDER]\n"
               "Edits the menu lumorun.ini of the program directory, the menu file named, or lumorun.ini\n"
               "of the folder named. One editor runs per menu file: a second start on the same file\n"
               "brings the running editor's windows forward and ends.\n"};

// How long a second start waits for the running editor to show its windows.
constexpr int ShowRequestWait = 5000; // ms

// The native path of the menu file a start names, as the editor's folder holds it.
QString MenuPathOf(const lumora::EditorStartPlace &place)
{
    const std::u16string name = lumora::EditorMenuName(place.menuArgument.toStdU16String());
    const lumora::FolderFiles folder(place.programDirectory);
    const QString held = folder.pathOf(name);
    return held.isEmpty() ? QDir(place.programDirectory).filePath(QString::fromStdU16String(name)) : held;
}

// Another editor has this menu: it is asked to show itself, and this start ends without a
// window of its own; an author at a terminal learns why. An editor on another display cannot come
// here: the author is told where it is.
int ShowTheOtherEditor(const QString &menuPath, const QString &display)
{
    const QString shown = QDir::toNativeSeparators(menuPath);
    const lumora::ShowAnswer answer =
        lumora::MenuFileLock::askHolderToShow(menuPath, display, ShowRequestWait);
    switch (answer.kind) {
    case lumora::ShowAnswer::Kind::Shown:
        std::fprintf(stderr, "lumopad: %s is open in another editor; its windows are shown.\n",
                     qPrintable(shown));
        break;
    case lumora::ShowAnswer::Kind::AnotherDisplay: {
        const QString text = QStringLiteral("%1 is open in another editor, on another display (%2).\r\n"
                                            "Close it there to edit the menu here.")
                                 .arg(shown, answer.display);
        std::fprintf(stderr, "lumopad: %s\n", qPrintable(QString(text).replace(QLatin1String("\r\n"), " ")));
        lumora::DialogMessageService messages;
        messages.show(lumora::Message{QLatin1String(lumora::EditorTitle), text,
                                      lumora::MessageIcon::Information, lumora::MessageButtons::Ok});
        break;
    }
    case lumora::ShowAnswer::Kind::None:
        std::fprintf(stderr, "lumopad: %s is open in another editor, which did not answer; this one ends.\n",
                     qPrintable(shown));
        break;
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    if (const std::optional<int> answered = lumora::AnswerInformationRequest(argc, argv, Information))
        return *answered;
    lumora::ChooseDisplayPlatform("lumopad");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("lumopad"));
    const QString commandLine = QApplication::arguments().mid(1).join(QLatin1Char(' '));
    const std::optional<lumora::EditorStartPlace> place =
        lumora::ChooseStartPlace(commandLine, lumora::ThisProcessPlaces(), QDir::homePath(),
                                 [](const QString &folder) { return lumora::ChooseMenuOrFolder(folder); });
    if (!place)
        return 0; // the open dialog was cancelled: no menu, no folder to work in

    lumora::Editor *running = nullptr;
    const QString display = lumora::DisplayIdentity();
    lumora::MenuFileLock lock(display, [&running] {
        if (running)
            running->bringForward();
    });
    const QString menuPath = MenuPathOf(*place);
    if (!lock.take(menuPath))
        return ShowTheOtherEditor(menuPath, display);
    const lumora::ProgramLocation location =
        lumora::ProgramLocation::ForProgramDirectory(place->programDirectory);

    lumora::DialogMessageService messages;
    lumora::PosixShell shell(location);
    lumora::QtWindowStacking stacking;
    lumora::EditorEnvironment environment;
    environment.location = location;
    environment.messages = &messages;
    environment.shell = &shell;
    environment.stacking = &stacking;
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        environment.twipp = lumora::TwipsPerPixel(screen->logicalDotsPerInchX());
        environment.screenPixels = screen->geometry().size();
    }
    environment.userFolder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    // Beside the program (the build tree, a copied program), then where it was installed with it.
    const QString programFolder = QApplication::applicationDirPath();
    environment.helpFolders = {programFolder,
                               QDir(programFolder).filePath(QStringLiteral("../share/lumora/help"))};

    lumora::Editor editor(environment);
    running = &editor;
    // exit(), not quit(): quit() would close the windows first, and the close box asks again.
    QObject::connect(
        &editor, &lumora::Editor::ended, &app, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
    // The lock follows the file the editor edits; one that another editor holds keeps the old.
    QObject::connect(&editor, &lumora::Editor::editedFileChanged, &app,
                     [&lock](const QString &path) { lock.take(path); });
    if (!editor.start(place->menuArgument))
        return 0;
    return QApplication::exec();
}
