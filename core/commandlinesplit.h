#pragma once

#include <string>
#include <vector>

namespace lumora {

// Splits a Windows command line into arguments the way Windows programs read their own:
// spaces and tabs separate, double quotes group, and backslashes count only before a quote
// (2n of them and a quote give n and toggle quoting, 2n+1 give n and a literal quote).
std::vector<std::u16string> SplitWindowsCommandLine(const std::u16string &commandLine);

} // namespace lumora
