/*
 * Converts between stored sizes and styles and the positions of the dialog's list and radio
 * buttons.
 */
#include "editor/dialogs/textformatrules.h"

#include <cmath>

namespace lumora {

std::optional<int> SizeListIndex(double fontSize)
{
    if (!std::isfinite(fontSize)) {
        return std::nullopt;
    }
    // Halves round up: 11.5 gives 12, 11.4 gives 11.
    const double nearest = std::floor(fontSize + 0.5);
    if (nearest < SmallestListedSize || nearest > LargestListedSize) {
        return std::nullopt;
    }
    return int(nearest) - SmallestListedSize;
}

int SizeOfListIndex(int index)
{
    return index + SmallestListedSize;
}

int StyleOption(bool bold, bool italic)
{
    // Bold adds 1, italic 2, so both give 3.
    return (bold ? 1 : 0) + (italic ? 2 : 0);
}

bool StyleIsBold(int option)
{
    return option == 1 || option == 3;
}

bool StyleIsItalic(int option)
{
    return option == 2 || option == 3;
}

} // namespace lumora
