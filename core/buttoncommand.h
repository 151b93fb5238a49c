#pragma once

#include <string>

namespace lumora {

// What a click on a button does, by the form of its command.
enum class CommandKind { Exit, SubMenu, Shell };

struct ClassifiedCommand {
    CommandKind kind = CommandKind::Exit;
    std::u16string file;      // the command as handed to the shell (drive put in front for "\" and "%")
    std::u16string directory; // its directory part, with the drive in front likewise; may be empty
};

// `dosProgramDirectory` is the program directory in DOS form without a trailing backslash,
// e.g. "D:\menu". A sub-menu keeps the command as written in `file`.
ClassifiedCommand ClassifyCommand(const std::u16string &command, const std::u16string &dosProgramDirectory);

// Everything up to and including the last "\" or "/", or empty.
std::u16string DirectoryPart(const std::u16string &path);
// A sub-menu name must stay inside the program directory: no separator, no "..", not empty.
bool IsPlainMenuName(const std::u16string &name);
// The menu named after a file type: the part after the last "." (all of it without one) + ".INI".
std::u16string FallbackMenuName(const std::u16string &file);
// Every "%CD%" becomes the drive letter, searching again from the start after each replacement.
std::u16string ReplaceCdDrive(const std::u16string &argument, char16_t driveLetter);
// The name part of the player's command line; empty with `endSilently` for a drive-relative name.
struct CommandLineName {
    std::u16string name;
    bool endSilently = false;
};
CommandLineName MenuNameFromCommandLine(const std::u16string &commandLine);

} // namespace lumora
