#pragma once

#include <optional>
#include <string>

namespace lumora::x11 {

// Where the running player lies, in native form and in the DOS form that menus speak: the medium
// is a drive (D: unless LUMORA_DRIVE says otherwise, C: when the medium root is /), its root the
// nearest ancestor holding autorun.inf, else the root of the mounted volume.
struct ProgramPlace {
    std::string nativeDirectory; // "/media/cd/menu"
    std::string mediumRoot;      // "/media/cd"
    char16_t drive = u'D';
    std::u16string dosDirectory; // "D:\menu"; "D:\" for the root itself
};

// The executable's directory, or LUMORA_PROGRAM_DIR when set.
ProgramPlace ProgramPlaceFromEnvironment();

// False when a folder name below the medium root holds a backslash: the DOS form would split
// there, and would name another folder (the player refuses to run from such a folder).
bool HasDosForm(const ProgramPlace &place);

// The native path of a DOS path of the medium, each component looked up without regard to letter
// case (components that do not exist keep their spelling); nullopt for another drive.
std::optional<std::string> NativePath(const ProgramPlace &place, const std::u16string &dosPath);

} // namespace lumora::x11
