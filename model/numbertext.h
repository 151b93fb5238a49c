#pragma once

#include <QString>
#include <optional>

namespace lumora {

// The number conversions of the menu file. A text that does not convert gives nullopt.
std::optional<double> ParseReal(const QString &text);      // "8.25", "8,25", " -3 "; not nan/inf
std::optional<int> ParseWhole(const QString &text);        // rounds half to even; 16-bit range
std::optional<int> ParseWholeRoundedDown(const QString &text); // floor; 16-bit range
std::optional<bool> ParseBoolean(const QString &text);     // "True"/"False", any case, or a number

QString FormatWhole(int value);        // "5", "-1"
QString FormatSingle(double value);    // single precision, 7 significant digits: 8.466667, 8.25, 8
QString FormatBoolean(bool value);     // "True", "False"

} // namespace lumora
