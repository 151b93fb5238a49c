#include "core/buttoncommand.h"

namespace lumora {

namespace {

constexpr char16_t Backslash = u'\\';
constexpr char16_t Slash = u'/';

bool IsSeparator(char16_t ch)
{
    return ch == Backslash || ch == Slash;
}

// The parts of a text that may be shorter than asked for: as much as there is.
std::u16string Left(const std::u16string &text, std::size_t count)
{
    return text.substr(0, count);
}

std::u16string Right(const std::u16string &text, std::size_t count)
{
    return count >= text.size() ? text : text.substr(text.size() - count);
}

std::u16string From(const std::u16string &text, std::size_t position)
{
    return position >= text.size() ? std::u16string() : text.substr(position);
}

char16_t FoldAscii(char16_t c)
{
    return c >= u'A' && c <= u'Z' ? char16_t(c - u'A' + u'a') : c;
}

bool EqualsIgnoringCase(const std::u16string &text, std::u16string_view lowerWord)
{
    if (text.size() != lowerWord.size())
        return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (FoldAscii(text[i]) != lowerWord[i])
            return false;
    }
    return true;
}

// "%" stands for the program directory below its drive: "D:\menu" + "%setup.exe" is "\menu\setup.exe",
// which the drive rule then completes.
std::u16string ExpandProgramDirectory(const std::u16string &command,
                                      const std::u16string &dosProgramDirectory)
{
    if (command.empty() || command.front() != u'%')
        return command;
    return From(dosProgramDirectory, 2) + Backslash + From(command, 1);
}

bool NamesSubMenu(const std::u16string &command)
{
    return EqualsIgnoringCase(Left(command, 4), u"lumo") && EqualsIgnoringCase(Right(command, 3), u"ini");
}

} // namespace

ClassifiedCommand ClassifyCommand(const std::u16string &command, const std::u16string &dosProgramDirectory)
{
    if (command.empty())
        return {CommandKind::Exit, {}, {}};

    std::u16string file = ExpandProgramDirectory(command, dosProgramDirectory);
    if (NamesSubMenu(file))
        return {CommandKind::SubMenu, command, {}};

    std::u16string directory = DirectoryPart(file);
    if (!file.empty() && file.front() == Backslash) {
        // The drive comes from the program directory as the player holds it, with its trailing "\".
        const std::u16string drive = Left(dosProgramDirectory + Backslash, 2);
        file.insert(0, drive);
        directory.insert(0, drive);
    }
    return {CommandKind::Shell, file, directory};
}

std::u16string DirectoryPart(const std::u16string &path)
{
    const std::size_t last = path.find_last_of(u"\\/");
    return last == std::u16string::npos ? std::u16string() : path.substr(0, last + 1);
}

bool IsPlainMenuName(const std::u16string &name)
{
    // The name is joined to the program directory; anything that could lead out of it is refused.
    if (name.empty() || name == u"..")
        return false;
    return name.find_first_of(u"\\/:") == std::u16string::npos;
}

std::u16string FallbackMenuName(const std::u16string &file)
{
    const std::size_t dot = file.rfind(u'.');
    const std::u16string type = dot == std::u16string::npos ? file : file.substr(dot + 1);
    return type + u".INI";
}

std::u16string ReplaceCdDrive(const std::u16string &argument, char16_t driveLetter)
{
    static const std::u16string Marker = u"%CD%";
    std::u16string result = argument;
    // Each replacement shortens the text by three characters, so searching again from the start
    // always comes to an end, even where a replacement forms a new "%CD%" with its neighbours.
    for (std::size_t at = result.find(Marker); at != std::u16string::npos; at = result.find(Marker))
        result.replace(at, Marker.size(), 1, driveLetter);
    return result;
}

CommandLineName MenuNameFromCommandLine(const std::u16string &commandLine)
{
    if (commandLine.empty())
        return {u"lumorun.ini", false};
    for (std::size_t i = commandLine.size(); i-- > 0;) {
        const char16_t ch = commandLine[i];
        if (IsSeparator(ch))
            return {commandLine.substr(i + 1), false};
        // A drive-relative name ("E:lumo.ini") cannot be resolved against the program directory.
        if (ch == u':')
            return {{}, true};
    }
    return {commandLine, false};
}

} // namespace lumora
