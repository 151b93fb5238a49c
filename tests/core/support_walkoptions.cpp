/*
 * Keeps one set of walk options for the test program, filled from the environment and then from
 * the arguments, so an argument wins over a variable. ReadWalkOptions must run before Walk is
 * read, or the defaults stand.
 */
#include "support_walkoptions.h"

#include <cstdlib>
#include <cstring>

namespace lumora::test {

namespace {

WalkOptions options;

// The value of option NAME at argument i: "NAME VALUE" (i moves on to the value) or "NAME=VALUE".
const char *ValueOf(int argc, const char *const *argv, int &i, const char *name)
{
    const std::size_t length = std::strlen(name);
    // This matches a prefix only; the character after it decides, so "--seeds=3" is not taken for
    // "--seed".
    if (std::strncmp(argv[i], name, length) != 0)
        return nullptr;
    if (argv[i][length] == '=')
        return argv[i] + length + 1;
    // A name that comes last has no value and changes nothing.
    if (argv[i][length] == '\0' && i + 1 < argc)
        return argv[++i];
    return nullptr;
}

} // namespace

void ReadWalkOptions(int argc, const char *const *argv)
{
    if (const char *seed = std::getenv("LUMORA_WALK_SEED"))
        options.seed = unsigned(std::strtoul(seed, nullptr, 10));
    if (const char *steps = std::getenv("LUMORA_WALK_STEPS"))
        options.steps = std::atoi(steps);
    for (int i = 1; i < argc; ++i) {
        if (const char *seed = ValueOf(argc, argv, i, "--seed")) {
            options.seed = unsigned(std::strtoul(seed, nullptr, 10));
        } else if (const char *steps = ValueOf(argc, argv, i, "--steps")) {
            options.steps = std::atoi(steps);
        }
    }
}

const WalkOptions &Walk()
{
    return options;
}

} // namespace lumora::test
