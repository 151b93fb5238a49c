/*
 * Settles on a folder for per-user files by trying XDG_RUNTIME_DIR, then one named after the user,
 * then the plain temporary folder; asking may create either of the first two.
 */
#include "x11/runtimefolder.h"

#include "x11/volumeroot.h"

#include <pwd.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lumora::x11 {

namespace {

// A runtime folder is the user's alone: made when missing, refused when anyone else may enter it.
bool IsUsableRuntimeFolder(const std::string &path)
{
    struct stat facts;
    // A folder just made is looked at again, because `facts` holds nothing until a stat succeeds.
    if (::stat(path.c_str(), &facts) != 0 &&
        (::mkdir(path.c_str(), 0700) != 0 || ::stat(path.c_str(), &facts) != 0))
        return false;
    // The mode must match exactly: 0750 is refused, and so is 0600.
    return S_ISDIR(facts.st_mode) && facts.st_uid == ::geteuid() && (facts.st_mode & 0777) == 0700;
}

std::string UserName()
{
    const passwd *entry = ::getpwuid(::geteuid());
    // An account without an entry goes by its number.
    return entry != nullptr && entry->pw_name != nullptr ? entry->pw_name : std::to_string(::geteuid());
}

} // namespace

std::string TemporaryFolder()
{
    const char *value = ::getenv("TMPDIR");
    return CleanAbsolutePath(value != nullptr && *value != '\0' ? value : "/tmp");
}

std::string RuntimeFolder()
{
    const char *value = ::getenv("XDG_RUNTIME_DIR");
    const std::string given = value != nullptr ? value : "";
    if (!given.empty() && IsUsableRuntimeFolder(given))
        return given;
    const std::string fallback = TemporaryFolder() + "/runtime-" + UserName();
    return IsUsableRuntimeFolder(fallback) ? fallback : TemporaryFolder();
}

} // namespace lumora::x11
