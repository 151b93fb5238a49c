#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lumora {

// The number conversions of the menu file. A text that does not convert gives nullopt.
std::optional<double> ParseReal(std::u16string_view text);          // "8.25", "8,25", " -3 "; not nan/inf
std::optional<int> ParseWhole(std::u16string_view text);            // rounds half to even; 16-bit range
std::optional<int> ParseWholeRoundedDown(std::u16string_view text); // floor; 16-bit range
std::optional<bool> ParseBoolean(std::u16string_view text);         // "True"/"False", any case, or a number

} // namespace lumora
