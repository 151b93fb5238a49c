#pragma once

#include <QString>

namespace lumora {

// What a click on a button does, by the form of its command.
enum class CommandKind { Exit, SubMenu, Shell };

struct ClassifiedCommand {
    CommandKind kind = CommandKind::Exit;
    QString file;      // the command as handed to the shell (drive put in front for "\" and "%")
    QString directory; // its directory part, with the drive in front likewise; may be empty
};

// `dosProgramDirectory` is the program directory in DOS form without a trailing backslash,
// e.g. "D:\menu". A sub-menu keeps the command as written in `file`.
ClassifiedCommand ClassifyCommand(const QString &command, const QString &dosProgramDirectory);

// Everything up to and including the last "\" or "/", or empty.
QString DirectoryPart(const QString &path);
// A sub-menu name must stay inside the program directory: no separator, no "..", not empty.
bool IsPlainMenuName(const QString &name);
// The menu named after a file type: the part after the last "." (all of it without one) + ".INI".
QString FallbackMenuName(const QString &file);
// Every "%CD%" becomes the drive letter, searching again from the start after each replacement.
QString ReplaceCdDrive(const QString &argument, QChar driveLetter);
// The name part of the player's command line; nullopt-like empty+false for a drive-relative name.
struct CommandLineName {
    QString name;
    bool endSilently = false;
};
CommandLineName MenuNameFromCommandLine(const QString &commandLine);

} // namespace lumora
