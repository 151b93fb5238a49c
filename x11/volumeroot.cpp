/*
 * Finds the mount point that holds a path, and tidies paths by their text alone. VolumeRoot has
 * the system resolve links first, then reads the process's mount table and keeps the longest mount
 * point containing the result, since mounts nest. CleanAbsolutePath does not look the path up, so
 * it also works for one that does not exist and leaves links as they are.
 */
#include "x11/volumeroot.h"

#include <limits.h>
#include <stdlib.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <vector>

namespace lumora::x11 {

namespace {

// Mount points are written with spaces, tabs, newlines and backslashes as octal escapes.
std::string Unescaped(const std::string &field)
{
    std::string out;
    for (std::size_t i = 0; i < field.size(); ++i) {
        const bool octal = field[i] == '\\' && i + 3 < field.size();
        if (octal) {
            // \040 gives 0 * 64 + 4 * 8 + 0 = 32, a space.
            out += char((field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 + (field[i + 3] - '0'));
            i += 3;
        } else {
            out += field[i];
        }
    }
    return out;
}

bool Contains(const std::string &mountPoint, const std::string &path)
{
    // The slash test below would fail here, as the character after "/" already belongs to a name.
    if (mountPoint == "/")
        return true;
    // /media/cd holds /media/cd/a but not /media/cdrom.
    return path.compare(0, mountPoint.size(), mountPoint) == 0 &&
           (path.size() == mountPoint.size() || path[mountPoint.size()] == '/');
}

} // namespace

std::string CleanAbsolutePath(const std::string &path)
{
    std::string absolute = path;
    if (absolute.empty() || absolute[0] != '/') {
        char here[PATH_MAX];
        absolute = std::string(::getcwd(here, sizeof here) != nullptr ? here : "/") + '/' + path;
    }
    std::vector<std::string> parts;
    std::stringstream stream(absolute);
    std::string part;
    while (std::getline(stream, part, '/')) {
        if (part.empty() || part == ".")
            continue;
        if (part == "..") {
            // At the root there is nothing to leave: /a/../../b gives /b.
            if (!parts.empty())
                parts.pop_back();
            continue;
        }
        parts.push_back(part);
    }
    std::string clean;
    for (const std::string &name : parts)
        clean += '/' + name;
    return clean.empty() ? "/" : clean;
}

std::string VolumeRoot(const std::string &path)
{
    char real[PATH_MAX];
    if (::realpath(path.c_str(), real) == nullptr)
        return "/";
    const std::string canonical = real;
    std::ifstream mounts("/proc/self/mountinfo");
    std::string best = "/";
    std::string line;
    while (std::getline(mounts, line)) {
        std::istringstream fields(line);
        std::string id, parent, device, root, mountPoint;
        if (!(fields >> id >> parent >> device >> root >> mountPoint))
            continue;
        const std::string point = Unescaped(mountPoint);
        if (Contains(point, canonical) && point.size() > best.size())
            best = point;
    }
    return best;
}

} // namespace lumora::x11
