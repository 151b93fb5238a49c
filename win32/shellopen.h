#pragma once

#include "core/shellresult.h"

#include <string>

namespace lumora::win32 {

// Hands a target to the Windows shell with its default action: ShellExecuteW gets the file, its
// parameters and its directory separately, so no text of a menu ever reaches a command interpreter.
// A command longer than the shell takes is refused before the call, as a file not found.
int ShellOpen(void *window, const std::u16string &file, const std::u16string &parameters,
              const std::u16string &directory);

} // namespace lumora::win32
