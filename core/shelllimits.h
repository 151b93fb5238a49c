#pragma once

#include <cstddef>
#include <string>

namespace lumora {

// How much the Windows shell takes. The shell opens no path longer than MAX_PATH (260 characters
// with the terminating null): it knows no long path names, and it answers such a path as not
// found. Wine's shell even overwrites its own stack with a file of about 960 characters or more.
// An internet address is held to the same bound, so that a button that works on one system works
// on every one. A started program's command line (the quoted file, a space, the parameters and
// the null) holds at most 32,767 characters.
constexpr std::size_t ShellPathLimit = 259;
constexpr std::size_t ShellCommandLineLimit = 32767;

// Whether the shell can take this file, its parameters and its directory at all.
bool ShellCanTake(const std::u16string &file, const std::u16string &parameters,
                  const std::u16string &directory);

// A command as a message shows it: one longer than the shell takes is cut there, with "..." after.
std::u16string CommandForMessage(const std::u16string &command);

} // namespace lumora
