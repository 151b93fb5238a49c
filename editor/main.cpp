/*
 * Starts the editor and keeps it running. It first checks that no other instance holds this
 * display, then works out the program directory from the command line, fills the environment with
 * the system services and screen measures, and hands that to the editor. The event loop runs only
 * if the editor agrees to start, and its ended signal stops the loop.
 */
#include "core/layout.h"
#include "editor/editor.h"
#include "platform/authoringdirectory.h"
#include "platform/messages.h"
#include "platform/programlocation.h"
#include "platform/shellposix.h"
#include "platform/singleinstance.h"
#include "platform/windowstackingqt.h"

#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QStandardPaths>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("lumopad"));
    const QString commandLine = QApplication::arguments().mid(1).join(QLatin1Char(' '));
    const QString display = lumora::DisplayIdentity();
    // A local of main, so it lives until the program returns.
    const lumora::SingleInstance instance(QStringLiteral("lumopad"),
                                          lumora::SingleInstance::OnDisplay{display});
    if (!instance.isFirst()) {
        // It ends without a window, as the editor always has; an author at a terminal learns why.
        std::fprintf(stderr,
                     "lumopad: another editor of yours is running on this display (%s); this one ends.\n",
                     qPrintable(display));
        return 0;
    }
    const lumora::ProgramLocation location =
        lumora::ProgramLocation::ForProgramDirectory(lumora::AuthoringProgramDirectory(commandLine));

    // The environment keeps bare pointers to these three, so they are declared before the editor
    // and are destroyed after it.
    lumora::DialogMessageService messages;
    lumora::PosixShell shell(location);
    lumora::QtWindowStacking stacking;
    lumora::EditorEnvironment environment;
    environment.location = location;
    environment.messages = &messages;
    environment.shell = &shell;
    environment.stacking = &stacking;
    // Without a primary screen the environment's defaults stand: 15 twips per pixel and 1024 by
    // 768.
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        environment.twipp = lumora::TwipsPerPixel(screen->logicalDotsPerInchX());
        environment.screenPixels = screen->geometry().size();
    }
    // This path contains the application name, which therefore has to be set earlier.
    environment.userFolder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    const QString programFolder = QApplication::applicationDirPath();
    environment.helpFolders = {programFolder,
                               QDir(programFolder).filePath(QStringLiteral("../share/lumora"))};

    lumora::Editor editor(environment);
    // exit(), not quit(): quit() would close the windows first, and the close box asks again.
    QObject::connect(
        &editor, &lumora::Editor::ended, &app, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
    if (!editor.start(commandLine))
        return 0;
    // The queued connection lets an ended signal sent during start() take effect here; exit()
    // called before the loop runs would do nothing.
    return QApplication::exec();
}
