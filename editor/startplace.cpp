/*
 * Turns a command line into the folder and menu name the editor starts with. ChooseStartPlace()
 * asks for a menu only when StartedFromDesktop() holds, and the answer then goes through
 * StartPlaceOf() just as a typed command line would.
 */
#include "editor/startplace.h"

#include <QDir>
#include <QFileInfo>

namespace lumora {

namespace {

QString Absolute(const QString &path, const QString &currentDirectory)
{
    return QDir::cleanPath(QDir(currentDirectory).absoluteFilePath(path));
}

} // namespace

EditorStartPlace StartPlaceOf(const QString &commandLine, const AuthoringPlaces &places)
{
    // A blank line must not get this far: an empty path resolves to the current directory and
    // would count as a named folder.
    if (!commandLine.trimmed().isEmpty()) {
        const QString named = Absolute(commandLine, places.currentDirectory);
        if (QFileInfo(named).isDir()) {
            return {named, QString()};
        }
    }
    return {AuthoringProgramDirectory(commandLine, places), commandLine};
}

bool StartedFromDesktop(const QString &commandLine, const AuthoringPlaces &places, const QString &home)
{
    if (!commandLine.trimmed().isEmpty() || !places.programDirVariable.isEmpty() || home.isEmpty()) {
        return false;
    }
    const QString folder = AuthoringProgramDirectory(commandLine, places);
    return folder == QDir::cleanPath(home) && !IsMediumProgramDirectory(folder);
}

std::optional<EditorStartPlace> ChooseStartPlace(const QString &commandLine, const AuthoringPlaces &places,
                                                 const QString &home, const MenuAsker &askForMenu)
{
    // Calling an empty std::function throws, so without an asker the plain rule applies.
    if (!StartedFromDesktop(commandLine, places, home) || !askForMenu) {
        return StartPlaceOf(commandLine, places);
    }
    const std::optional<QString> chosen = askForMenu(home);
    if (!chosen) {
        return std::nullopt;
    }
    return StartPlaceOf(*chosen, places);
}

} // namespace lumora
