#include "authoring/drivemapping.h"
#include "authoring/textinput.h"
#include "core/layout.h"
#include "platform/displayplatform.h"
#include "platform/messages.h"
#include "platform/programinformation.h"
#include "platform/programlocation.h"
#include "platform/shellposix.h"
#include "wizard/locatordialog.h"
#include "wizard/wizardwindow.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QScreen>

namespace {

const lumora::ProgramInformation Information{
    "lumoguide", "usage: lumoguide [FOLDER]\n"
                 "Builds a menu by asking one question at a time and writes it into FOLDER, the\n"
                 "program directory (else LUMORA_PROGRAM_DIR, else the current directory).\n"};

// The folder the wizard writes its menu into: a folder named on the command line, else
// LUMORA_PROGRAM_DIR, else the program's own folder when it is a medium's program directory, else
// the current directory.
lumora::ProgramLocation WizardLocation(const QStringList &arguments)
{
    for (const QString &argument : arguments) {
        if (QFileInfo(argument).isDir()) {
            return lumora::ProgramLocation::ForDirectory(QFileInfo(argument).absoluteFilePath());
        }
    }
    const QString fromEnvironment = qEnvironmentVariable("LUMORA_PROGRAM_DIR");
    if (!fromEnvironment.isEmpty() && QFileInfo(fromEnvironment).isDir()) {
        return lumora::ProgramLocation::ForDirectory(QFileInfo(fromEnvironment).absoluteFilePath());
    }
    const QString own = QCoreApplication::applicationDirPath();
    if (lumora::DriveMapping::ForProgramDirectory(own).onMedium()) {
        return lumora::ProgramLocation::ForDirectory(own);
    }
    return lumora::ProgramLocation::ForDirectory(QDir::currentPath());
}

} // namespace

int main(int argc, char *argv[])
{
    if (const std::optional<int> answered = lumora::AnswerInformationRequest(argc, argv, Information))
        return *answered;
    lumora::ChooseDisplayPlatform("lumoguide");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("lumoguide"));
    const lumora::ProgramLocation location = WizardLocation(QApplication::arguments().mid(1));

    lumora::DialogMessageService messages;
    lumora::DialogTextInput input(nullptr);
    lumora::PosixShell shell(location);
    lumora::wizard::WizardEnvironment environment;
    environment.location = location;
    environment.messages = &messages;
    environment.input = &input;
    environment.shell = &shell;
    lumora::DriveMapping drives = lumora::DriveMapping::ForProgramDirectory(location.nativeDirectory());
    environment.drives = &drives;
    lumora::wizard::LocatorDialog locator(drives, messages, nullptr);
    environment.locator = &locator;
    environment.executableDirectory = QCoreApplication::applicationDirPath();
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        environment.twipp = lumora::TwipsPerPixel(screen->logicalDotsPerInchX());
        environment.screenPixels = screen->geometry().size();
    }

    lumora::wizard::WizardWindow window(environment);
    window.start();
    return QApplication::exec();
}
