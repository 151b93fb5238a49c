#include "editor/dialogs/dialogservices.h"

#include "editor/dialogs/textinput.h"
#include "platform/messages.h"
#include "platform/programlocation.h"

namespace lumora {

MessageService &MessagesOf(const EditorServices &services)
{
    static DialogMessageService boxes;
    return services.messages ? *services.messages : boxes;
}

TextInput &InputOf(const EditorServices &services, QWidget *parent)
{
    static DialogTextInput box(nullptr);
    if (services.input) {
        return *services.input;
    }
    box = DialogTextInput(parent);
    return box;
}

QString ProgramDirectoryOf(const EditorServices &services)
{
    if (services.location) {
        return services.location->nativeDirectory();
    }
    return ProgramLocation::FromEnvironment().nativeDirectory();
}

} // namespace lumora
