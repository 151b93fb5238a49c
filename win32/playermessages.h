#pragma once

#include <string>

namespace lumora {

enum class MessageIcon { None, Stop, Exclamation };

// One message box of the player: always with one OK button.
struct Message {
    std::u16string title;
    std::u16string text;
    MessageIcon icon = MessageIcon::None;
};

Message PlayerMessage(const std::u16string &text, MessageIcon icon = MessageIcon::None);
// The player does not run from the root of a drive such as D: - its files belong in a folder of their own.
bool IsRootDirectory(const std::u16string &dosDirectory);
Message RootDirectoryMessage(const std::u16string &dosDirectory);
Message MissingMenuMessage();
Message WrongHeaderMessage();
Message TooManyButtonsMessage();
Message MissingBitmapMessage(const std::u16string &dosPath);
Message FileNotFoundMessage(const std::u16string &file);
Message NoAssociationMessage(const std::u16string &file);

} // namespace lumora
