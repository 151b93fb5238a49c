#pragma once

#include <string>

namespace lumora {

// How the menu file writes its numbers. Apart from the parsing, so that a program that only reads
// menus carries no floating-point formatting.
std::u16string FormatWhole(int value);     // "5", "-1"
std::u16string FormatSingle(double value); // single precision, 7 significant digits: 8.466667, 8.25, 8
std::u16string FormatBoolean(bool value);  // "True", "False"

} // namespace lumora
