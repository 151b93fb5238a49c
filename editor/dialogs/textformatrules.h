#pragma once

#include "authoring/colourentry.h"
#include "core/menudefinition.h"

#include <QString>

#include <optional>

namespace lumora {

// What the text format dialog edits: the default text and the text area's font and colour.
struct TextFormatFields {
    QString defaultText; // CR LF line breaks
    TextLook look;

    bool operator==(const TextFormatFields &) const = default;
};

// The size list holds the whole numbers 4 to 72.
constexpr int SmallestListedSize = 4;
constexpr int LargestListedSize = 72;
// The sample's own size until a size is picked.
constexpr double SampleStartSize = 8.25;

// The list entry of a font size: the nearest whole number, halves upwards; none outside 4..72.
std::optional<int> SizeListIndex(double fontSize);
int SizeOfListIndex(int index);

// The four style options: 0 Normal, 1 Bold, 2 Italic, 3 Both.
int StyleOption(bool bold, bool italic);
bool StyleIsBold(int option);
bool StyleIsItalic(int option);

} // namespace lumora
