#pragma once

#include "core/geometry.h"

#include <optional>
#include <string>
#include <vector>

namespace lumora {

// The program directory, where every file a menu names lies. Names are file names as a menu gives
// them, looked up without regard to letter case. The player's folder also follows a name that
// reaches into a folder of the medium ("pictures\back.bmp"), as a path on Windows does; the
// programs that author menus take plain file names only, and a name with a path names no file.
class ProgramFolder {
  public:
    virtual ~ProgramFolder() = default;

    // The names of the regular files that match a wildcard pattern ("*.bmp", "lumo*.ini")
    // without regard to letter case, sorted by name ignoring case, then by exact spelling.
    virtual std::vector<std::u16string> list(const std::u16string &pattern) const = 0;
    // The file test: a regular file of that name is present.
    virtual bool exists(const std::u16string &name) const = 0;
    // The file's bytes as the menu reader takes them (of a huge file, only what it reads);
    // nullopt when it cannot be read.
    virtual std::optional<std::string> read(const std::u16string &name) const = 0;
    // Decodes the picture of that name and keeps it as the picture to show; its size in pixels,
    // or nullopt when it cannot be decoded (the previous picture then stays).
    virtual std::optional<Size> loadPicture(const std::u16string &name) = 0;
};

} // namespace lumora
