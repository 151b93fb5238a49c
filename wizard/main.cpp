/*
 * Starts the wizard from the command line. Requests for information and refused arguments are
 * dealt with first and end the program without a display. After that the argument yields the
 * program directory and a proposed menu name, the services are built around them as locals of
 * main, and the window gets them through one environment before the event loop runs.
 */
#include "authoring/drivemapping.h"
#include "authoring/textinput.h"
#include "core/layout.h"
#include "platform/authoringargument.h"
#include "platform/displayplatform.h"
#include "platform/messages.h"
#include "platform/programinformation.h"
#include "platform/programlocation.h"
#include "platform/shellposix.h"
#include "wizard/locatordialog.h"
#include "wizard/wizardwindow.h"

#include <QApplication>
#include <QDir>
#include <QScreen>

#include <cstdio>
#include <optional>

namespace {

const lumora::ProgramInformation Information{
    "lumoguide", "usage: lumoguide [MENUFILE | FOLDER]\n"
                 "Builds a menu by asking one question at a time and writes it into the program\n"
                 "directory: the folder of MENUFILE (a *.ini file, there or not yet; its name is the\n"
                 "one proposed for the menu), or FOLDER; else LUMORA_PROGRAM_DIR, else the program's\n"
                 "own folder on a medium, else the current directory. A path that is neither a menu\n"
                 "file nor a folder is refused (exit status 2).\n"};

// Tells why the command line is refused; nothing when it is taken.
std::optional<QString> Refusal(int argc, char *argv[])
{
    // argc counts the program's own name too, so 2 stands for one argument.
    if (argc > 2)
        return QStringLiteral("one menu file or folder at most");
    const QString argument = argc == 2 ? QString::fromLocal8Bit(argv[1]) : QString();
    const QString refusal = lumora::AuthoringArgumentRefusal(argument, QDir::currentPath());
    // An empty refusal text means the argument is accepted; the same check is made on an empty
    // string when no argument was given.
    return refusal.isEmpty() ? std::nullopt : std::optional<QString>(refusal);
}

} // namespace

int main(int argc, char *argv[])
{
    // Comes before the refusal check, so that a request for information is not judged as a menu
    // file or folder.
    if (const std::optional<int> answered = lumora::AnswerInformationRequest(argc, argv, Information))
        return *answered;
    // Told before any display is opened: nothing is written into a folder the author did not mean.
    if (const std::optional<QString> refusal = Refusal(argc, argv)) {
        std::fprintf(stderr, "lumoguide: %s\nlumoguide --help tells what it takes.\n", qPrintable(*refusal));
        return 2;
    }
    const QString argument = argc == 2 ? QString::fromLocal8Bit(argv[1]) : QString();
    // Has to come before QApplication is constructed, since Qt settles its platform plugin there.
    lumora::ChooseDisplayPlatform("lumoguide");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("lumoguide"));
    const lumora::AuthoringArgument named = lumora::ReadAuthoringArgument(argument);
    const lumora::ProgramLocation location = lumora::ProgramLocation::ForDirectory(named.programDirectory);

    // The environment holds plain pointers to these locals and owns none of them. The window is
    // declared after them and so is destroyed first; keep that order when adding a service.
    lumora::DialogMessageService messages;
    lumora::DialogTextInput input(nullptr);
    lumora::PosixShell shell(location);
    lumora::wizard::WizardEnvironment environment;
    environment.location = location;
    environment.menuName = named.menuName;
    environment.messages = &messages;
    environment.input = &input;
    environment.shell = &shell;
    // The locator and the window share this one mapping, so a folder made current through one is
    // seen by the other.
    lumora::DriveMapping drives = lumora::DriveMapping::ForProgramDirectory(location.nativeDirectory());
    environment.drives = &drives;
    lumora::wizard::LocatorDialog locator(drives, messages, nullptr);
    environment.locator = &locator;
    // Qt can tell this path once the application object exists, so it cannot be asked for earlier.
    environment.executableDirectory = QCoreApplication::applicationDirPath();
    // Without a primary screen the environment keeps its own starting values for twipp and
    // screenPixels.
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        environment.twipp = lumora::TwipsPerPixel(screen->logicalDotsPerInchX());
        environment.screenPixels = screen->geometry().size();
    }

    lumora::wizard::WizardWindow window(environment);
    window.start();
    return QApplication::exec();
}
