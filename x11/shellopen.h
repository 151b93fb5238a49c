#pragma once

#include "x11/programplace.h"

#include <string>

namespace lumora::x11 {

// Hands a target to the desktop: files, folders and web addresses open through xdg-open (with
// "no associated application" told up front by xdg-mime), executable files start directly with
// their parameters split by the Windows command-line rules and their folder as the working
// directory. Never through a shell interpreter. Answers as the Windows shell does: above 32
// success, 2 not found, 31 no associated application.
int ShellOpen(const ProgramPlace &place, const std::u16string &file, const std::u16string &parameters,
              const std::u16string &directory);

} // namespace lumora::x11
