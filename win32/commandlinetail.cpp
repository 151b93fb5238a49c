#include "win32/commandlinetail.h"

namespace lumora::win32 {

namespace {

bool IsBlank(char16_t ch)
{
    return ch == u' ' || ch == u'\t';
}

} // namespace

std::u16string CommandLineTail(const std::u16string &commandLine)
{
    size_t at = 0;
    while (at < commandLine.size() && IsBlank(commandLine[at]))
        ++at;
    // The program's name ends at the closing quote when it starts with one, else at a blank.
    bool quoted = false;
    for (; at < commandLine.size(); ++at) {
        const char16_t ch = commandLine[at];
        if (ch == u'"') {
            quoted = !quoted;
        } else if (!quoted && IsBlank(ch)) {
            break;
        }
    }
    while (at < commandLine.size() && IsBlank(commandLine[at]))
        ++at;
    return commandLine.substr(at);
}

} // namespace lumora::win32
