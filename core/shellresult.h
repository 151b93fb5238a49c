#pragma once

namespace lumora {

// Result numbers of the shell: above 32 success, these two the player tells apart.
constexpr int ShellFileNotFound = 2;
constexpr int ShellNoAssociation = 31;
constexpr int ShellSuccess = 42;

} // namespace lumora
