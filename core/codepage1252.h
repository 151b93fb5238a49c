#pragma once

#include <string>
#include <string_view>

namespace lumora {

// Windows-1252, the code page of the menu files, done by our own table so that every system
// converts alike. The five bytes that 1252 leaves undefined map to the same code points and back.
std::u16string DecodeWindows1252(std::string_view bytes);
std::string EncodeWindows1252(std::u16string_view text); // a character 1252 cannot hold becomes "?"
// The characters of `text` that 1252 cannot hold, each once, in the order they first appear (a
// character outside the basic plane as its two halves); empty when the whole text can be written.
std::u16string CharactersOutsideWindows1252(std::u16string_view text);

} // namespace lumora
