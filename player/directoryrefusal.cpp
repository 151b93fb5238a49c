/*
 * Decides whether the program may run from its directory and builds the message when it may not.
 * The root test comes first, so a root directory gets its own message whatever hasDosForm()
 * answers.
 */
#include "player/directoryrefusal.h"

#include "core/playermessages.h"
#include "view/coreconvert.h"

namespace lumora {

std::optional<Message> ProgramDirectoryRefusal(const ProgramLocation &location)
{
    const std::u16string directory = ToCore(location.dosDirectory());
    if (IsRootDirectory(directory))
        return ToQt(RootDirectoryMessage(directory));
    if (!location.hasDosForm())
        return ToQt(BackslashFolderMessage(ToCore(location.nativeDirectory())));
    return std::nullopt;
}

} // namespace lumora
