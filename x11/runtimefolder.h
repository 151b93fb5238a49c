#pragma once

#include <string>

namespace lumora::x11 {

// The user's runtime folder, found as Qt's programs find it, so that a lock file there is the one
// they take: XDG_RUNTIME_DIR, else "runtime-USER" in the temporary folder, each made when missing
// and taken only when it is a folder of this user's alone (mode 0700); else the temporary folder.
std::string RuntimeFolder();

// The temporary folder: TMPDIR, else /tmp.
std::string TemporaryFolder();

} // namespace lumora::x11
