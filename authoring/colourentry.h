#pragma once

#include <QString>

namespace lumora {

// An answer typed into a colour value box.
struct ColourAnswer {
    enum class Kind { Unchanged, Value, Invalid };
    Kind kind = Kind::Unchanged;
    int value = 0;

    bool operator==(const ColourAnswer &) const = default;
};

// The number rule both authoring programs apply to a colour value box (each keeps its own
// message and its own proposed value): empty changes nothing; a number above -1 and below 256 is
// rounded to the nearest integer with halves to even; a number that then lands on -1 or 256
// (which no scroll bar holds) is invalid, like any other text.
ColourAnswer ReadColourAnswer(const QString &answer);

} // namespace lumora
