#pragma once

#include "core/menureader.h"

#include <string>
#include <string_view>

namespace lumora {

std::u16string EncodeLineBreaks(std::u16string_view text); // CR becomes "¶", LF is dropped
std::u16string DecodeLineBreaks(std::u16string_view text, LineBreak lineBreak);

} // namespace lumora
