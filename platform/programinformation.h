#pragma once

#include <optional>

namespace lumora {

// What `--version` and `--help` print for a program.
struct ProgramInformation {
    const char *name;  // "lumorun"
    const char *usage; // the lines of --help, each ending in a newline
};

// Answers a command line that is just --version or --help, on standard output, before any
// window or display is needed. Returns the exit status then, nothing for any other command line.
std::optional<int> AnswerInformationRequest(int argc, char *argv[], const ProgramInformation &program);

} // namespace lumora
