#pragma once

#include <string>

namespace lumora {

// UTF-16 text and UTF-8 bytes, as file names and window titles on POSIX systems hold them. A byte
// that is no UTF-8 decodes to U+FFFD; a lone surrogate encodes as U+FFFD.
std::string Utf8(const std::u16string &text);
std::u16string Utf16(const std::string &bytes);

} // namespace lumora
