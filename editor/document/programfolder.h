#pragma once

#include "core/geometry.h"

#include <optional>
#include <string>

namespace lumora {

// What the editor asks of the program directory, where every file a menu names lies. Names are
// plain file names without a path.
class ProgramFolder {
  public:
    virtual ~ProgramFolder() = default;

    // The file test: a regular file of that name is present.
    virtual bool exists(const std::u16string &name) const = 0;
    // The file's bytes as the menu reader takes them (of a huge file, only what it reads);
    // nullopt when it cannot be read.
    virtual std::optional<std::string> read(const std::u16string &name) const = 0;
    // Decodes the bitmap of that name and keeps it as the picture to show; its size in pixels,
    // or nullopt when it cannot be decoded (the previous picture then stays).
    virtual std::optional<Size> loadPicture(const std::u16string &name) = 0;
};

} // namespace lumora
