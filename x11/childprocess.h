#pragma once

#include <optional>
#include <string>
#include <vector>

namespace lumora::x11 {

// Programs started from an argument list, never through a shell interpreter. `program` without a
// slash is looked up on PATH.

// Starts a program that runs on by itself, in `workingDirectory` (this process's when empty);
// false when it cannot be started. It is reaped when it ends, so it leaves no zombie behind.
bool StartDetached(const std::string &program, const std::vector<std::string> &arguments,
                   const std::string &workingDirectory);

// The first line a helper prints (trimmed), when it ends well within `timeoutMs`; nothing when
// it fails, is missing or takes too long (it is then killed).
std::optional<std::string> QueryFirstLine(const std::string &program,
                                          const std::vector<std::string> &arguments, int timeoutMs);

} // namespace lumora::x11
