#pragma once

#include "editor/dialogs/editordialogs.h"

#include <QString>

namespace lumora {

// The services a dialog uses, with the real ones standing in for those the program left out.
MessageService &MessagesOf(const EditorServices &services);
// The program directory, native form.
QString ProgramDirectoryOf(const EditorServices &services);

} // namespace lumora
