#include "x11/shellopen.h"

#include "core/commandlinesplit.h"
#include "core/shellresult.h"
#include "core/utf8text.h"
#include "x11/caselookup.h"
#include "x11/childprocess.h"
#include "x11/desktopassociation.h"
#include "x11/regularfile.h"
#include "x11/volumeroot.h"

#include <stdlib.h>
#include <unistd.h>

#include <sstream>

namespace lumora::x11 {

namespace {

bool IsAsciiLetter(char16_t c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool IsSchemeCharacter(char16_t c)
{
    return IsAsciiLetter(c) || (c >= u'0' && c <= u'9') || c == u'+' || c == u'.' || c == u'-';
}

// "http" for "http://host/"; a single letter before the colon is a drive, not a scheme.
std::u16string AddressScheme(const std::u16string &file)
{
    if (file.empty() || !IsAsciiLetter(file[0]))
        return {};
    std::size_t end = 1;
    while (end < file.size() && IsSchemeCharacter(file[end]))
        ++end;
    if (end < 2 || end >= file.size() || file[end] != u':')
        return {};
    std::u16string scheme = file.substr(0, end);
    for (char16_t &c : scheme) {
        if (c >= u'A' && c <= u'Z')
            c = char16_t(c + 0x20);
    }
    return scheme;
}

bool IsBareName(const std::u16string &file)
{
    return file.find_first_of(u"\\/:") == std::u16string::npos;
}

std::string ParentFolder(const std::string &path)
{
    const std::size_t slash = path.find_last_of('/');
    return slash == 0 || slash == std::string::npos ? "/" : path.substr(0, slash);
}

// A program of that name on PATH, as a shell would find it (but none is asked).
std::string FindOnPath(const std::string &name)
{
    const char *value = ::getenv("PATH");
    std::stringstream folders(value != nullptr ? value : "");
    std::string folder;
    while (std::getline(folders, folder, ':')) {
        if (folder.empty())
            continue;
        const std::string candidate = JoinPath(folder, name);
        if (IsRegularFile(candidate) && ::access(candidate.c_str(), X_OK) == 0)
            return CleanAbsolutePath(candidate);
    }
    return {};
}

int OpenWithAssociation(const std::string &target, const std::string &mimeType,
                        const std::string &workingDirectory)
{
    if (DefaultApplicationFor(mimeType).empty())
        return ShellNoAssociation;
    return OpenWithDesktop(target, workingDirectory) ? ShellSuccess : ShellStartFailed;
}

// Media from Windows (FAT, ISO 9660 without Rock Ridge) mark every file executable, so the bit
// alone does not make a program: only what the system can run directly, a binary or a script, is
// started.
bool IsRunnableProgram(const std::string &path)
{
    if (!IsRegularFile(path) || ::access(path.c_str(), X_OK) != 0)
        return false;
    const std::string start = RegularFile(path).readUpTo(4);
    return start == std::string("\x7f"
                                "ELF") ||
           start.compare(0, 2, "#!") == 0;
}

int StartProgram(const std::string &program, const std::u16string &parameters,
                 const std::string &workingDirectory)
{
    std::vector<std::string> arguments;
    for (const std::u16string &argument : SplitWindowsCommandLine(parameters))
        arguments.push_back(Utf8(argument));
    return StartDetached(program, arguments, workingDirectory) ? ShellSuccess : ShellStartFailed;
}

// The native path of what `file` names, or empty when nothing is there.
std::string Locate(const ProgramPlace &place, const std::u16string &file)
{
    if (file.empty())
        return {};
    const std::optional<std::string> native = NativePath(place, file);
    if (native && Exists(*native))
        return *native;
    if (IsBareName(file))
        return FindOnPath(Utf8(file));
    const std::string absolute = Utf8(file);
    if (file[0] == u'/' && Exists(absolute))
        return CleanAbsolutePath(absolute);
    return {};
}

// The given directory when it exists, else the one that holds the target.
std::string WorkingDirectory(const ProgramPlace &place, const std::u16string &directory,
                             const std::string &target)
{
    if (!directory.empty()) {
        const std::optional<std::string> native = NativePath(place, directory);
        if (native && IsFolder(*native))
            return *native;
    }
    return ParentFolder(CleanAbsolutePath(target));
}

} // namespace

int ShellOpen(const ProgramPlace &place, const std::u16string &file, const std::u16string &parameters,
              const std::u16string &directory)
{
    const std::u16string scheme = AddressScheme(file);
    if (!scheme.empty()) {
        // Schemes ignore letter case, but xdg-open looks up the handler as spelled.
        const std::string address = Utf8(scheme + file.substr(scheme.size()));
        return OpenWithAssociation(address, "x-scheme-handler/" + Utf8(scheme), std::string());
    }
    const std::string target = Locate(place, file);
    if (target.empty())
        return ShellFileNotFound;
    const std::string workingDirectory = WorkingDirectory(place, directory, target);
    if (IsFolder(target))
        return OpenWithAssociation(target, "inode/directory", workingDirectory);
    if (IsRunnableProgram(target))
        return StartProgram(target, parameters, workingDirectory);
    return OpenWithAssociation(target, MimeTypeOf(target), workingDirectory);
}

} // namespace lumora::x11
