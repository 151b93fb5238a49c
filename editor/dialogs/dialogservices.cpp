/*
 * Returns the service the caller supplied, or a default in its place.
 */
#include "editor/dialogs/dialogservices.h"

#include "platform/messages.h"
#include "platform/programlocation.h"

namespace lumora {

MessageService &MessagesOf(const EditorServices &services)
{
    // Static, because the returned reference must stay valid after the call.
    static DialogMessageService boxes;
    return services.messages ? *services.messages : boxes;
}

QString ProgramDirectoryOf(const EditorServices &services)
{
    if (services.location) {
        return services.location->nativeDirectory();
    }
    return ProgramLocation::FromEnvironment().nativeDirectory();
}

} // namespace lumora
