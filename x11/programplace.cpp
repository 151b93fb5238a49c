/*
 * Works out where the program lies and translates between native and DOS paths. The steps build on
 * each other: the directory gives the medium root, the root gives the default drive, and the drive
 * with the folders below the root gives the DOS directory. NativePath goes the other way,
 * splitting a DOS path against the same drive and folders and then walking the real file system.
 */
#include "x11/programplace.h"

#include "core/dospath.h"
#include "core/namecase.h"
#include "core/utf8text.h"
#include "x11/caselookup.h"
#include "x11/volumeroot.h"

#include <limits.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

namespace lumora::x11 {

namespace {

std::string Environment(const char *name)
{
    const char *value = ::getenv(name);
    return value != nullptr ? value : "";
}

std::string ExecutableDirectory()
{
    char path[PATH_MAX];
    // readlink writes no terminating zero, so the string below is built from the returned length.
    const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path - 1);
    // Without a readable link the current directory stands in.
    if (length <= 0)
        return CleanAbsolutePath(".");
    const std::string file(path, std::size_t(length));
    const std::size_t slash = file.find_last_of('/');
    return slash == 0 || slash == std::string::npos ? "/" : file.substr(0, slash);
}

// True when `folder` holds a start-up information file (autorun.inf, any letter case). The usual
// spellings are looked up by name first: on a disc a listing reads the whole folder from the
// drive, where a lookup is mostly answered from what mounting it read already.
bool HoldsStartupInfo(const std::string &folder)
{
    for (const char *spelling : {"autorun.inf", "AUTORUN.INF"}) {
        if (IsRegularFile(JoinPath(folder, spelling)))
            return true;
    }
    for (const std::string &entry : FolderEntries(folder)) {
        if (SameNameIgnoringCase(Utf16(entry), u"autorun.inf") && IsRegularFile(JoinPath(folder, entry)))
            return true;
    }
    return false;
}

// "/media/cd" gives "/media" and "/media" gives "/". The root is its own parent, so a climb has to
// stop there itself.
std::string ParentOf(const std::string &folder)
{
    const std::size_t slash = folder.find_last_of('/');
    return slash == 0 || slash == std::string::npos ? "/" : folder.substr(0, slash);
}

// The folder itself is tested first and "/" last, so the nearest match wins. When none matches,
// the volume is looked up from the original folder, as the climb has ended at "/".
std::string MediumRootOf(const std::string &folder)
{
    for (std::string at = folder;; at = ParentOf(at)) {
        if (HoldsStartupInfo(at))
            return at;
        if (at == "/")
            break;
    }
    return VolumeRoot(folder);
}

// Only the first character that is not white space counts: " e:" gives E. Anything but an ASCII
// letter there gives the fallback.
char16_t DriveFromEnvironment(char16_t fallback)
{
    const std::string value = Environment("LUMORA_DRIVE");
    const std::size_t first = value.find_first_not_of(" \t\n\r\f\v");
    if (first == std::string::npos)
        return fallback;
    const char letter = value[first];
    if (letter >= 'a' && letter <= 'z')
        return char16_t(letter - 'a' + 'A');
    return letter >= 'A' && letter <= 'Z' ? char16_t(letter) : fallback;
}

// The program directory's folders below the medium root (a backslash is part of a name here).
std::vector<std::u16string> FoldersBelow(const ProgramPlace &place)
{
    const std::string &root = place.mediumRoot;
    const std::string &directory = place.nativeDirectory;
    // The slash after the root is checked so that "/media/cd" does not pass as the parent of
    // "/media/cd2/menu".
    const bool below = root == "/" || (directory.compare(0, root.size(), root) == 0 &&
                                       directory.size() > root.size() && directory[root.size()] == '/');
    if (!below)
        return {}; // the medium's own root, or a volume reached through a link
    std::vector<std::u16string> folders;
    // The root "/" already ends in its slash. For "/media/cd" the names start at 10, so
    // "/media/cd/menu/de" yields "menu" and "de".
    std::size_t at = root == "/" ? 1 : root.size() + 1;
    while (at < directory.size()) {
        // After the last name find returns npos; the minimum turns that into the end of the
        // string, and the loop then stops. Doubled slashes yield no empty name.
        const std::size_t slash = std::min(directory.find('/', at), directory.size());
        if (slash > at)
            folders.push_back(Utf16(directory.substr(at, slash - at)));
        at = slash + 1;
    }
    return folders;
}

} // namespace

ProgramPlace ProgramPlaceFromEnvironment()
{
    std::string directory = Environment("LUMORA_PROGRAM_DIR");
    if (directory.empty())
        directory = ExecutableDirectory();
    ProgramPlace place;
    place.nativeDirectory = CleanAbsolutePath(directory);
    place.mediumRoot = MediumRootOf(place.nativeDirectory);
    place.drive = DriveFromEnvironment(place.mediumRoot == "/" ? u'C' : u'D');
    place.dosDirectory = DosDirectory(place.drive, FoldersBelow(place));
    return place;
}

bool HasDosForm(const ProgramPlace &place)
{
    // The search starts behind the medium root, since a backslash in the root's own path never
    // enters the DOS form.
    const std::size_t below = place.mediumRoot == "/" ? 1 : place.mediumRoot.size();
    return place.nativeDirectory.size() <= below ||
           place.nativeDirectory.find('\\', below) == std::string::npos;
}

std::optional<std::string> NativePath(const ProgramPlace &place, const std::u16string &dosPath)
{
    const std::optional<DosPathParts> parts = SplitDosPath(dosPath, place.drive, FoldersBelow(place));
    if (!parts)
        return std::nullopt;
    const std::string base = parts->base == DosPathBase::SystemRoot ? "/" : place.mediumRoot;
    return WalkIgnoringCase(base, parts->components);
}

} // namespace lumora::x11
