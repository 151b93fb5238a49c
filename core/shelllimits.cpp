/*
 * Checks lengths against the shell's limits and shortens an overlong command for display.
 */
#include "core/shelllimits.h"

namespace lumora {

bool ShellCanTake(const std::u16string &file, const std::u16string &parameters,
                  const std::u16string &directory)
{
    constexpr std::size_t QuotesSpaceAndNull = 4;
    // The file's length is tested first, which bounds what the unsigned subtraction takes away.
    return file.size() <= ShellPathLimit && directory.size() <= ShellPathLimit &&
           parameters.size() <= ShellCommandLineLimit - QuotesSpaceAndNull - file.size();
}

std::u16string CommandForMessage(const std::u16string &command)
{
    if (command.size() <= ShellPathLimit)
        return command;
    return command.substr(0, ShellPathLimit) + u"...";
}

} // namespace lumora
