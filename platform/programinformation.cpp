/*
 * Matches the sole argument exactly and prints through C stdio, so no Qt object has to exist yet.
 */
#include "platform/programinformation.h"

#include <cstdio>
#include <cstring>

namespace lumora {

std::optional<int> AnswerInformationRequest(int argc, char *argv[], const ProgramInformation &program)
{
    // argv[0] counts too: `--help` alone makes argc 2, while `--help x` makes 3 and goes
    // unanswered.
    if (argc != 2)
        return std::nullopt;
    if (std::strcmp(argv[1], "--version") == 0) {
        std::printf("%s (Lumora) %d.%d.%d\n", program.name, LUMORA_VERSION_MAJOR, LUMORA_VERSION_MINOR,
                    LUMORA_VERSION_PATCH);
        return 0;
    }
    if (std::strcmp(argv[1], "--help") == 0) {
        std::fputs(program.usage, stdout);
        std::printf("Other options: --help, --version. The manual: man %s\n", program.name);
        return 0;
    }
    return std::nullopt;
}

} // namespace lumora
