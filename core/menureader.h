#pragma once

#include "core/menudefinition.h"

#include <string_view>

namespace lumora {

// How a "¶" of the file comes back: the editor wants CR LF, the player a lone CR.
enum class LineBreak { CrLf, Cr };

struct ReadReport {
    bool tooManyButtons = false; // a 21st non-empty caption line was met (it is not read)
    int linesRead = 0;
};

// Reads the bytes of a menu definition file into `menu`. A line that does not convert, or that
// the file does not have, leaves its field as it was; the button list is read anew. Never throws
// on any bytes.
ReadReport ReadMenuDefinition(std::string_view bytes, MenuDefinition &menu, LineBreak lineBreak);

} // namespace lumora
