#include "model/buttoncommand.h"

namespace lumora {

namespace {

const QChar Backslash = QLatin1Char('\\');
const QChar Slash = QLatin1Char('/');

bool IsSeparator(QChar ch)
{
    return ch == Backslash || ch == Slash;
}

// "%" stands for the program directory below its drive: "D:\menu" + "%setup.exe" is "\menu\setup.exe",
// which the drive rule then completes.
QString ExpandProgramDirectory(const QString &command, const QString &dosProgramDirectory)
{
    if (!command.startsWith(QLatin1Char('%')))
        return command;
    return dosProgramDirectory.mid(2) + Backslash + command.mid(1);
}

bool NamesSubMenu(const QString &command)
{
    return command.left(4).compare(QLatin1String("lumo"), Qt::CaseInsensitive) == 0 &&
           command.right(3).compare(QLatin1String("ini"), Qt::CaseInsensitive) == 0;
}

} // namespace

ClassifiedCommand ClassifyCommand(const QString &command, const QString &dosProgramDirectory)
{
    if (command.isEmpty())
        return {CommandKind::Exit, {}, {}};

    QString file = ExpandProgramDirectory(command, dosProgramDirectory);
    if (NamesSubMenu(file))
        return {CommandKind::SubMenu, command, {}};

    QString directory = DirectoryPart(file);
    if (file.startsWith(Backslash)) {
        // The drive comes from the program directory as the player holds it, with its trailing "\".
        const QString drive = (dosProgramDirectory + Backslash).left(2);
        file.prepend(drive);
        directory.prepend(drive);
    }
    return {CommandKind::Shell, file, directory};
}

QString DirectoryPart(const QString &path)
{
    for (qsizetype i = path.size() - 1; i >= 0; --i) {
        if (IsSeparator(path.at(i)))
            return path.left(i + 1);
    }
    return {};
}

bool IsPlainMenuName(const QString &name)
{
    // The name is joined to the program directory; anything that could lead out of it is refused.
    if (name.isEmpty() || name == QLatin1String(".."))
        return false;
    return !name.contains(Backslash) && !name.contains(Slash) && !name.contains(QLatin1Char(':'));
}

QString FallbackMenuName(const QString &file)
{
    const qsizetype dot = file.lastIndexOf(QLatin1Char('.'));
    const QString type = dot < 0 ? file : file.mid(dot + 1);
    return type + QLatin1String(".INI");
}

QString ReplaceCdDrive(const QString &argument, QChar driveLetter)
{
    static const QString Marker = QStringLiteral("%CD%");
    QString result = argument;
    // Each replacement shortens the text by three characters, so searching again from the start
    // always comes to an end, even where a replacement forms a new "%CD%" with its neighbours.
    for (qsizetype at = result.indexOf(Marker); at >= 0; at = result.indexOf(Marker))
        result.replace(at, Marker.size(), driveLetter);
    return result;
}

CommandLineName MenuNameFromCommandLine(const QString &commandLine)
{
    if (commandLine.isEmpty())
        return {QStringLiteral("lumorun.ini"), false};
    for (qsizetype i = commandLine.size() - 1; i >= 0; --i) {
        const QChar ch = commandLine.at(i);
        if (IsSeparator(ch))
            return {commandLine.mid(i + 1), false};
        // A drive-relative name ("E:lumo.ini") cannot be resolved against the program directory.
        if (ch == QLatin1Char(':'))
            return {{}, true};
    }
    return {commandLine, false};
}

} // namespace lumora
