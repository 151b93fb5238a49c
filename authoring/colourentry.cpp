/*
 * Turns the text typed into a colour value box into unchanged, a value or invalid, with a range
 * check before rounding and another after it.
 */
#include "authoring/colourentry.h"

#include "core/numbertext.h"

#include <cmath>
#include <optional>

namespace lumora {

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
    // 255.5 rounds to 256 and is refused here, while -0.5 rounds to 0 and passes.
    if (value < 0 || value > 255) {
        return {ColourAnswer::Kind::Invalid, 0};
    }
    return {ColourAnswer::Kind::Value, value};
}

} // namespace lumora
