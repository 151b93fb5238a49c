#pragma once

#include "platform/messages.h"
#include "platform/programlocation.h"

#include <optional>

namespace lumora {

// Why the player cannot run from its directory: the root of a drive, or a folder whose name holds
// a backslash (legal here, but no DOS path can name it). Nothing when it can.
std::optional<Message> ProgramDirectoryRefusal(const ProgramLocation &location);

} // namespace lumora
