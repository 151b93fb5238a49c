/*
 * Turns the one argument of an authoring program into a program directory and a menu name, or into
 * a reason for refusal. The refusal is settled first, from the argument and the current directory
 * alone, and an argument that fails gets no directory. A folder is then resolved here, while a
 * menu file or an empty argument goes on to AuthoringProgramDirectory.
 */
#include "platform/authoringargument.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace lumora {

namespace {

// The file name of a menu argument: what follows its last slash, backslash or colon, as the editor
// takes a name from a DOS path.
QString MenuNameOf(const QString &argument)
{
    const qsizetype separator =
        std::max({argument.lastIndexOf(QLatin1Char('/')), argument.lastIndexOf(QLatin1Char('\\')),
                  argument.lastIndexOf(QLatin1Char(':'))});
    // lastIndexOf gives -1 for a missing separator, so a bare name is taken from 0, whole;
    // "C:lumo_02.ini" gives "lumo_02.ini".
    return argument.mid(separator + 1);
}

bool NamesMenuFile(const QString &name)
{
    // The length test refuses a bare ".ini", which has nothing before its extension.
    return name.size() > 4 && name.endsWith(QLatin1String(".ini"), Qt::CaseInsensitive);
}

} // namespace

QString AuthoringArgumentRefusal(const QString &argument, const QString &currentDirectory)
{
    if (argument.isEmpty())
        return {};
    const QFileInfo named(QDir(currentDirectory).absoluteFilePath(argument));
    // Tested before the name, so a folder called "old.ini" is taken as a folder.
    if (named.isDir())
        return {};
    const auto refused = [&argument](const QString &why) {
        return QStringLiteral("%1: %2").arg(argument, why);
    };
    if (named.exists() && !named.isFile())
        return refused(QStringLiteral("neither a menu file nor a folder"));
    if (argument.endsWith(QLatin1Char('/')))
        return refused(QStringLiteral("no such folder"));
    if (!NamesMenuFile(MenuNameOf(argument)))
        return refused(QStringLiteral("neither a menu file (*.ini) nor a folder"));
    // A bare name skips this test, because its folder is only found later by
    // AuthoringProgramDirectory.
    if (argument.contains(QLatin1Char('/')) && !QFileInfo(named.absolutePath()).isDir())
        return refused(QStringLiteral("no folder %1").arg(QDir::cleanPath(named.absolutePath())));
    return {};
}

AuthoringArgument ReadAuthoringArgument(const QString &argument, const AuthoringPlaces &places)
{
    AuthoringArgument read;
    read.refusal = AuthoringArgumentRefusal(argument, places.currentDirectory);
    if (read.refused())
        return read;
    const QFileInfo named(QDir(places.currentDirectory).absoluteFilePath(argument));
    if (!argument.isEmpty() && named.isDir()) {
        read.programDirectory = QDir::cleanPath(named.absoluteFilePath());
        return read;
    }
    read.programDirectory = AuthoringProgramDirectory(argument, places);
    if (!argument.isEmpty())
        read.menuName = MenuNameOf(argument);
    return read;
}

AuthoringArgument ReadAuthoringArgument(const QString &argument)
{
    return ReadAuthoringArgument(argument, ThisProcessPlaces());
}

} // namespace lumora
