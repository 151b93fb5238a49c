#pragma once

#include "core/messagetext.h"

namespace lumora {

// Shows a player message in a system message box owned by `window` (may be null) and waits for OK.
void ShowMessageBox(void *window, const MessageText &message);

} // namespace lumora
