#pragma once

#include "platform/messages.h"

#include <QString>

#include <optional>

namespace lumora {

// After "Menu Saved": what the player would meet in the menu just saved (a missing bitmap,
// sub-menu or target...), as one message listing each problem, when one of them is an error.
// Nothing when the menu has no error.
std::optional<Message> SavedMenuProblemsMessage(const QString &savedPath);

} // namespace lumora
