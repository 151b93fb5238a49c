#include "x11/caselookup.h"

#include "core/namecase.h"
#include "core/utf8text.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>

namespace lumora::x11 {

std::string JoinPath(const std::string &folder, const std::string &name)
{
    if (folder.empty() || folder.back() == '/')
        return folder + name;
    return folder + '/' + name;
}

bool IsRegularFile(const std::string &path)
{
    struct stat facts;
    return ::stat(path.c_str(), &facts) == 0 && S_ISREG(facts.st_mode);
}

bool IsFolder(const std::string &path)
{
    struct stat facts;
    return ::stat(path.c_str(), &facts) == 0 && S_ISDIR(facts.st_mode);
}

bool Exists(const std::string &path)
{
    struct stat facts;
    return ::stat(path.c_str(), &facts) == 0;
}

std::vector<std::string> FolderEntries(const std::string &folder)
{
    std::vector<std::string> names;
    DIR *dir = ::opendir(folder.c_str());
    if (dir == nullptr)
        return names;
    while (const dirent *entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..")
            names.push_back(name);
    }
    ::closedir(dir);
    std::sort(names.begin(), names.end());
    return names;
}

std::optional<std::string> EntryIgnoringCase(const std::string &folder, const std::u16string &name)
{
    const std::string spelled = Utf8(name);
    if (Exists(JoinPath(folder, spelled)))
        return spelled;
    for (const std::string &entry : FolderEntries(folder)) {
        if (SameNameIgnoringCase(Utf16(entry), name))
            return entry;
    }
    return std::nullopt;
}

std::string WalkIgnoringCase(const std::string &base, const std::vector<std::u16string> &components,
                             bool *complete)
{
    std::string path = base;
    bool found = true;
    for (const std::u16string &component : components) {
        const std::optional<std::string> entry = found ? EntryIgnoringCase(path, component) : std::nullopt;
        found = entry.has_value();
        path = JoinPath(path, found ? *entry : Utf8(component));
    }
    if (complete != nullptr)
        *complete = found;
    return path;
}

} // namespace lumora::x11
