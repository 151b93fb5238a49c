#pragma once

#include "core/messagetext.h"

namespace lumora::win32 {

// Shows a player message in a system message box owned by `window` (may be null) and waits for OK.
void ShowMessageBox(void *window, const MessageText &message);

} // namespace lumora::win32
