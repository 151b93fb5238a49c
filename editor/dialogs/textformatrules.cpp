#include "editor/dialogs/textformatrules.h"

#include "core/numbertext.h"

#include <cmath>

namespace lumora {

std::optional<int> SizeListIndex(double fontSize)
{
    if (!std::isfinite(fontSize)) {
        return std::nullopt;
    }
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

ColourAnswer ReadColourAnswer(const QString &answer)
{
    if (answer.isEmpty()) {
        return {};
    }
    const std::optional<double> number = ParseReal(answer.toStdU16String());
    if (!number || *number <= -1 || *number >= 256) {
        return {ColourAnswer::Kind::Invalid, 0};
    }
    // The default rounding mode rounds halves to the even neighbour.
    const int value = int(std::nearbyint(*number));
    if (value < 0 || value > 255) {
        return {ColourAnswer::Kind::Invalid, 0};
    }
    return {ColourAnswer::Kind::Value, value};
}

} // namespace lumora
