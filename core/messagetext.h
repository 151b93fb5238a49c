#pragma once

#include <string>

namespace lumora {

enum class MessageIcon { None, Stop, Exclamation, Information, Question };

// The words and the icon of a message box; each front end shows it in its own kind of box.
struct MessageText {
    std::u16string title;
    std::u16string text;
    MessageIcon icon = MessageIcon::None;
};

inline bool operator==(const MessageText &a, const MessageText &b)
{
    return a.title == b.title && a.text == b.text && a.icon == b.icon;
}
inline bool operator!=(const MessageText &a, const MessageText &b)
{
    return !(a == b);
}

} // namespace lumora
