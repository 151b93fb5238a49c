/*
 * Builds the player's message boxes as values and shows none of them itself. Most go through
 * PlayerMessage, which supplies the common title; the root directory message puts the directory in
 * the title instead. Paths and names go into the text as received, except in FileNotFoundMessage,
 * which may shorten them.
 */
#include "core/playermessages.h"

#include "core/shelllimits.h"

namespace lumora {

MessageText PlayerMessage(const std::u16string &text, MessageIcon icon)
{
    return MessageText{u"Lumora", text, icon};
}

bool IsRootDirectory(const std::u16string &dosDirectory)
{
    // Only the length is tested: "D:" and "D:\" have at most three characters, while the shortest
    // directory below a root, "D:\a", has four. An empty string therefore counts as a root too.
    return dosDirectory.size() < 4;
}

MessageText RootDirectoryMessage(const std::u16string &dosDirectory)
{
    return MessageText{u"Current Directory Sensed as: " + dosDirectory,
                       u"This Software is not designed to run from the Root Directory\r"
                       u"Please place the program and its files in a subdirectory and try again",
                       MessageIcon::Stop};
}

MessageText BackslashFolderMessage(const std::u16string &nativeDirectory)
{
    return PlayerMessage(u"This Software cannot run from a folder whose name holds a backslash:\r\n" +
                             nativeDirectory +
                             u"\r\nPlease place the program and its files in another folder and try again",
                         MessageIcon::Stop);
}

MessageText MissingMenuMessage()
{
    return PlayerMessage(u"That INI File does not exist...");
}

MessageText WrongHeaderMessage()
{
    return PlayerMessage(u"Incorrect INI Version. Exiting...");
}

MessageText ButtonLimitMessage()
{
    // The number is part of the text, so a change of the limit has to be repeated here.
    return PlayerMessage(u"No more than 20 buttons allowed. Please define fewer and restart");
}

MessageText MissingBitmapMessage(const std::u16string &dosPath)
{
    return PlayerMessage(u"Logo image: \r\n" + dosPath +
                         u"\r\n is missing, background image cannot be set...");
}

MessageText FileNotFoundMessage(const std::u16string &file)
{
    return PlayerMessage(u"Lumora cannot find the specified file:\r\n" + CommandForMessage(file),
                         MessageIcon::Stop);
}

MessageText NoAssociationMessage(const std::u16string &file)
{
    return PlayerMessage(u"You do not appear to have a program able to open the file:\r\n" + file,
                         MessageIcon::Exclamation);
}

} // namespace lumora
