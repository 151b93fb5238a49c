/*
 * Builds the player's message boxes as plain values and shows none of them itself. PlayerMessage
 * sets the common title. RootDirectoryMessage goes round it, because its title carries the
 * directory that was found, and IsRootDirectory tells when that message applies.
 */
#include "win32/playermessages.h"

namespace lumora {

Message PlayerMessage(const std::u16string &text, MessageIcon icon)
{
    return Message{u"Lumora", text, icon};
}

// Goes by length alone: "D:\" has 3 units and counts as a root, "D:\a" has 4 and does not. An
// empty directory also counts as a root.
bool IsRootDirectory(const std::u16string &dosDirectory)
{
    return dosDirectory.size() < 4;
}

Message RootDirectoryMessage(const std::u16string &dosDirectory)
{
    return Message{u"Current Directory Sensed as: " + dosDirectory,
                   u"This Software is not designed to run from the Root Directory\r"
                   u"Please place the program and its files in a subdirectory and try again",
                   MessageIcon::Stop};
}

Message MissingMenuMessage()
{
    return PlayerMessage(u"That INI File does not exist...");
}

Message WrongHeaderMessage()
{
    return PlayerMessage(u"Incorrect INI Version. Exiting...");
}

Message TooManyButtonsMessage()
{
    return PlayerMessage(u"No more than 20 buttons allowed. Please define fewer and restart");
}

Message MissingBitmapMessage(const std::u16string &dosPath)
{
    return PlayerMessage(u"Logo image: \r\n" + dosPath +
                         u"\r\n is missing, background image cannot be set...");
}

Message FileNotFoundMessage(const std::u16string &file)
{
    return PlayerMessage(u"Lumora cannot find the specified file:\r\n" + file, MessageIcon::Stop);
}

Message NoAssociationMessage(const std::u16string &file)
{
    return PlayerMessage(u"You do not appear to have a program able to open the file:\r\n" + file,
                         MessageIcon::Exclamation);
}

} // namespace lumora
