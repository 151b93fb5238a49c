/*
 * Finds the program directory by trying the places in turn: the menu path, the variable, the
 * executable's folder, the current directory. The first that applies wins, and each result is made
 * absolute against the current directory. The places come in as a parameter, so the rule itself
 * reads no environment.
 */
#include "platform/authoringdirectory.h"

#include "platform/programlocation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace lumora {

namespace {

QString Absolute(const QString &path, const QString &currentDirectory)
{
    return QDir::cleanPath(QDir(currentDirectory).absoluteFilePath(path));
}

} // namespace

bool IsMediumProgramDirectory(const QString &directory)
{
    QDir dir(QDir::cleanPath(QFileInfo(directory).absoluteFilePath()));
    while (dir.cdUp()) {
        // Tested only after a step up, so a folder that itself holds the file does not count. The
        // loop ends when cdUp fails, as at the root.
        if (HoldsStartupInfo(dir.path()))
            return true;
    }
    return false;
}

QString AuthoringProgramDirectory(const QString &menuArgument, const AuthoringPlaces &places)
{
    if (menuArgument.contains(QLatin1Char('/')))
        return QFileInfo(Absolute(menuArgument, places.currentDirectory)).absolutePath();
    if (!places.programDirVariable.isEmpty())
        return Absolute(places.programDirVariable, places.currentDirectory);
    if (!places.executableDirectory.isEmpty() && IsMediumProgramDirectory(places.executableDirectory))
        return Absolute(places.executableDirectory, places.currentDirectory);
    return Absolute(places.currentDirectory, places.currentDirectory);
}

AuthoringPlaces ThisProcessPlaces()
{
    AuthoringPlaces places;
    places.programDirVariable = qEnvironmentVariable("LUMORA_PROGRAM_DIR");
    places.executableDirectory = QCoreApplication::applicationDirPath();
    places.currentDirectory = QDir::currentPath();
    return places;
}

QString AuthoringProgramDirectory(const QString &menuArgument)
{
    return AuthoringProgramDirectory(menuArgument, ThisProcessPlaces());
}

} // namespace lumora
