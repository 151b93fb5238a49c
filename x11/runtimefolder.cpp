#include "x11/runtimefolder.h"

#include "x11/volumeroot.h"

#include <pwd.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lumora::x11 {

namespace {

bool IsOwnFolder(const std::string &path)
{
    struct stat facts;
    return ::stat(path.c_str(), &facts) == 0 && S_ISDIR(facts.st_mode) && facts.st_uid == ::geteuid();
}

std::string UserName()
{
    const passwd *entry = ::getpwuid(::geteuid());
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
    std::string folder = value != nullptr ? value : "";
    if (folder.empty()) {
        folder = TemporaryFolder() + "/runtime-" + UserName();
        ::mkdir(folder.c_str(), 0700);
    }
    return IsOwnFolder(folder) ? folder : TemporaryFolder();
}

} // namespace lumora::x11
