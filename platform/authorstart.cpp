/*
 * Turns the command line into a start location and the text left for the program, returning at the
 * first source that applies, so the disk is searched for autorun.inf only when the earlier ones
 * gave nothing.
 */
#include "platform/authorstart.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace lumora {

namespace {

bool IsOnMedium(const ProgramLocation &location)
{
    return !FindCaseInsensitive(location.mediumRoot(), QStringLiteral("autorun.inf")).isEmpty();
}

} // namespace

AuthorStart AuthorStartFor(const QString &commandLine)
{
    if (commandLine.contains(QLatin1Char('/'))) {
        const QFileInfo menu(commandLine);
        return {ProgramLocation::FromEnvironment(menu.absolutePath()), menu.fileName()};
    }
    if (!qEnvironmentVariableIsEmpty("LUMORA_PROGRAM_DIR"))
        return {ProgramLocation::FromEnvironment(), commandLine};
    const ProgramLocation beside = ProgramLocation::FromEnvironment(QCoreApplication::applicationDirPath());
    // The same location object serves the test and the result.
    if (IsOnMedium(beside))
        return {beside, commandLine};
    return {ProgramLocation::FromEnvironment(QDir::currentPath()), commandLine};
}

} // namespace lumora
