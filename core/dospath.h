#pragma once

#include <optional>
#include <string>
#include <vector>

namespace lumora {

// Where a DOS path of the medium leads, before any folder is looked at: the medium is one drive,
// the system's root C:, and a path that names no drive starts at the medium's root ("\setup.exe")
// or in the program directory ("docs\guide.txt"). "." and ".." apply as on a drive: never above
// its root. Both separators count; empty parts are dropped.
enum class DosPathBase { MediumRoot, SystemRoot };

struct DosPathParts {
    DosPathBase base = DosPathBase::MediumRoot;
    std::vector<std::u16string> components; // below the base
};

// `programDirectory`: the program directory's folders below the medium root. Nothing for another
// drive.
std::optional<DosPathParts> SplitDosPath(const std::u16string &dosPath, char16_t mediumDrive,
                                         const std::vector<std::u16string> &programDirectory);

// The parts of a path split at either separator, empty ones dropped.
std::vector<std::u16string> PathComponents(const std::u16string &path);

// "D:\menu\sub" for the folders menu, sub; "D:\" for none.
std::u16string DosDirectory(char16_t drive, const std::vector<std::u16string> &below);

} // namespace lumora
