#pragma once

#include "core/menudefinition.h"

#include <cstddef>
#include <string_view>

namespace lumora {

// No value of a menu needs a longer line; the rest of one is passed over and dropped, so that a
// damaged file costs a bounded amount of memory.
constexpr std::size_t MaxLineLength = std::size_t(64) * 1024;
// The reader looks at no line after these: the header, 24 settings, 20 buttons of five lines and
// the one line that ends the list or holds a caption too many.
constexpr int MaxMenuLines = 25 + 5 * MaxButtons + 1;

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
