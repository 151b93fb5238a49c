#include "support_walkoptions.h"

#include <cstdlib>
#include <cstring>

namespace lumora::test {

namespace {

WalkOptions options;

// The value of "--NAME=VALUE" when the argument is that option.
const char *ValueOf(const char *argument, const char *option)
{
    const std::size_t length = std::strlen(option);
    return std::strncmp(argument, option, length) == 0 ? argument + length : nullptr;
}

} // namespace

void ReadWalkOptions(int argc, const char *const *argv)
{
    for (int i = 1; i < argc; ++i) {
        if (const char *seed = ValueOf(argv[i], "--seed="))
            options.seed = unsigned(std::strtoul(seed, nullptr, 10));
        if (const char *steps = ValueOf(argv[i], "--steps="))
            options.steps = std::atoi(steps);
    }
}

const WalkOptions &Walk()
{
    return options;
}

} // namespace lumora::test
