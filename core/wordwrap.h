#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace lumora {

// The lines a text area breaks its text into: at each line break (CR, LF or CR LF) and, where a
// line would be wider than `width`, before the word that does not fit. The spaces at a break are
// dropped; a word wider than the whole line stands on a line of its own. `measure` gives the width
// of a piece of text in the unit of `width`. The lines are worked out once, at the menu's design
// size, and drawn at any scale: where the text wraps does not depend on the screen.
std::vector<std::u16string> WrapWords(std::u16string_view text, int width,
                                      const std::function<int(std::u16string_view)> &measure);

} // namespace lumora
