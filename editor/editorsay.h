#pragma once

#include <QString>

#include <functional>

namespace lumora {

enum class MessageAnswer;
enum class MessageButtons;
enum class MessageIcon;

// How the editor shows one of its messages: text, buttons, icon, and a title ("Lumora
// Programmer" when empty); the answer comes back. The gestures and the nudge pad are handed this
// instead of the whole editor.
using EditorSay = std::function<MessageAnswer(const QString &text, MessageButtons buttons, MessageIcon icon,
                                              const QString &title)>;

} // namespace lumora
