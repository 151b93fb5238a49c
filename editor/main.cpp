#include "core/layout.h"
#include "editor/editor.h"
#include "platform/authorstart.h"
#include "platform/displayplatform.h"
#include "platform/messages.h"
#include "platform/programinformation.h"
#include "platform/programlocation.h"
#include "platform/shellposix.h"
#include "platform/singleinstance.h"
#include "platform/windowstackingqt.h"

#include <QApplication>
#include <QScreen>
#include <QStandardPaths>

namespace {

const lumora::ProgramInformation Information{
    "lumopad", "usage: lumopad [MENUFILE]\n"
               "Edits the menu lumorun.ini of the program directory, or the menu file named.\n"};

} // namespace

int main(int argc, char *argv[])
{
    if (const std::optional<int> answered = lumora::AnswerInformationRequest(argc, argv, Information))
        return *answered;
    lumora::ChooseDisplayPlatform("lumopad");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("lumopad"));
    const lumora::AuthorStart start =
        lumora::AuthorStartFor(QApplication::arguments().mid(1).join(QLatin1Char(' ')));
    const lumora::ProgramLocation &location = start.location;
    const lumora::SingleInstance instance(QStringLiteral("lumopad"), location.nativeDirectory());
    if (!instance.isFirst())
        return 0; // another editor runs: this one ends silently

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

    lumora::Editor editor(environment);
    // exit(), not quit(): quit() would close the windows first, and the close box asks again.
    QObject::connect(
        &editor, &lumora::Editor::ended, &app, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
    if (!editor.start(start.commandLine))
        return 0;
    return QApplication::exec();
}
