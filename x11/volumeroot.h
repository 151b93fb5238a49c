#pragma once

#include <string>

namespace lumora::x11 {

// The mount point of the volume that holds `path` (the longest one above its real path), "/"
// when it cannot be told.
std::string VolumeRoot(const std::string &path);

// An absolute path with "." and ".." applied and doubled slashes dropped; links stay.
std::string CleanAbsolutePath(const std::string &path);

} // namespace lumora::x11
