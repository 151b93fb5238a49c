#pragma once

#include "core/messagetext.h"

#include <string>

namespace lumora {

// The player's messages: each comes in a box with one OK button.
MessageText PlayerMessage(const std::u16string &text, MessageIcon icon = MessageIcon::None);
// The player does not run from the root of a drive such as D: - its files belong in a folder of their own.
bool IsRootDirectory(const std::u16string &dosDirectory);
MessageText RootDirectoryMessage(const std::u16string &dosDirectory);
// A folder whose name holds a backslash is legal on some systems, but no DOS path can name it.
MessageText BackslashFolderMessage(const std::u16string &nativeDirectory);
MessageText MissingMenuMessage();
MessageText WrongHeaderMessage();
MessageText ButtonLimitMessage();
MessageText MissingBitmapMessage(const std::u16string &dosPath);
// A file longer than the shell takes is shown cut.
MessageText FileNotFoundMessage(const std::u16string &file);
MessageText NoAssociationMessage(const std::u16string &file);

} // namespace lumora
