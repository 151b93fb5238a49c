#pragma once

#include <string>
#include <string_view>

namespace lumora::x11 {

// The X server, the command line and the file system speak UTF-8; the menus' texts are UTF-16.
// A sequence that cannot be decoded becomes U+FFFD, a lone surrogate too.
std::string Utf8(std::u16string_view text);
std::u16string Utf16(std::string_view utf8);
// The text in ISO 8859-1, for WM_NAME: characters beyond it become "?".
std::string Latin1(std::u16string_view text);

} // namespace lumora::x11
