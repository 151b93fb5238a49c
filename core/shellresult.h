#pragma once

namespace lumora {

// Result numbers of the shell: above 32 success, these two the player tells apart.
constexpr int ShellFileNotFound = 2;
constexpr int ShellNoAssociation = 31;
constexpr int ShellSuccess = 42;
// A program that exists but could not be started (Linux players); callers treat it like any other
// error.
constexpr int ShellStartFailed = 5;

} // namespace lumora
