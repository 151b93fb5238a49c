#include "core/numberformat.h"

#include <array>
#include <charconv>
#include <cmath>

namespace lumora {

std::u16string FormatWhole(int value)
{
    std::array<char, 16> digits{};
    const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), value);
    return std::u16string(digits.data(), result.ptr);
}

// Seven significant digits of the value as it stands: the editor's 127 / 15 is written 8.466667,
// which the nearest float (8.4666662) would print as 8.466666.
std::u16string FormatSingle(double value)
{
    if (!std::isfinite(value) || value == 0) {
        return u"0";
    }
    std::array<char, 32> digits{};
    const auto result =
        std::to_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::general, 7);
    std::u16string text = std::u16string(digits.data(), result.ptr);
    const std::size_t exponent = text.find(u'e');
    if (exponent != std::u16string::npos) {
        text[exponent] = u'E';
    }
    return text;
}

std::u16string FormatBoolean(bool value)
{
    return value ? u"True" : u"False";
}

} // namespace lumora
