#pragma once

#include <string>

namespace lumora::win32 {

// What follows the program's own name on a Windows command line, as it was typed: the first
// token (quoted or not) and the blanks after it are dropped, nothing else is touched.
std::u16string CommandLineTail(const std::u16string &commandLine);

} // namespace lumora::win32
