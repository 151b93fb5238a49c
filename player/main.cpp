/*
 * Starts the player: answers an information request from the command line, lets a second instance
 * leave quietly, then builds the services and the player and runs the event loop until the player
 * ends.
 */
#include "platform/displayplatform.h"
#include "platform/messages.h"
#include "platform/programinformation.h"
#include "platform/programlocation.h"
#include "platform/shellposix.h"
#include "platform/singleinstance.h"
#include "platform/soundsdl.h"
#include "platform/windowstackingqt.h"
#include "player/player.h"
#include "player/screenmetrics.h"

#include <QApplication>

namespace {

const lumora::ProgramInformation Information{
    "lumorun", "usage: lumorun [MENUFILE]\n"
               "Shows the menu lumorun.ini of the program directory, or the menu file named.\n"};

} // namespace

int main(int argc, char *argv[])
{
    if (const std::optional<int> answered = lumora::AnswerInformationRequest(argc, argv, Information))
        return *answered;
    // Comes before QApplication, whose constructor loads the platform plugin.
    lumora::ChooseDisplayPlatform("lumorun");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("lumorun"));
    const lumora::ProgramLocation location = lumora::ProgramLocation::FromEnvironment();
    const lumora::SingleInstance instance(QStringLiteral("lumorun"), location.nativeDirectory());
    if (!instance.isFirst())
        return 0;

    // The player is handed pointers to these services, so they are declared before it and
    // destroyed after it.
    lumora::DialogMessageService messages;
    lumora::PosixShell shell(location);
    lumora::SdlSoundPlayer sound;
    lumora::QtWindowStacking stacking;
    const lumora::ScreenMetrics screen = lumora::PrimaryScreenMetrics();
    lumora::Player player({location, &messages, &shell, &sound, &stacking, screen.twipp, screen.sizeTwips});
    // Queued, so quit() runs from the event loop and not inside the player function that emits
    // ended().
    QObject::connect(&player, &lumora::Player::ended, &app, &QApplication::quit, Qt::QueuedConnection);
    // The program name is dropped and the rest joined by spaces: the arguments "my" and "menu.ini"
    // arrive as "my menu.ini".
    if (!player.start(QApplication::arguments().mid(1).join(QLatin1Char(' '))))
        return 0;
    return QApplication::exec();
}
