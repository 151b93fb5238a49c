#pragma once

#include <string>
#include <vector>

namespace lumora::testing {

// A Windows command line and the arguments a Windows program reads from it: the one table the
// core's split and each player's start of a program are held against.
struct CommandLineCase {
    const char *name;
    std::u16string line;
    std::vector<std::u16string> arguments;
};

std::vector<CommandLineCase> CommandLineCases();

} // namespace lumora::testing
