#pragma once

#include "platform/outcome.h"

#include <QString>

#include <string_view>

namespace lumora {

// The message of the editor and the wizard when a menu file cannot be created or written.
extern const char16_t *const UnableToWriteMessage; // "Unable to write, please check filename ..."

// Writes a menu's bytes as the file `name` of `folder`, replacing the old file whole: a full disk,
// a read-only medium or a bad name leaves the old file as it was and no temporary file behind.
struct MenuFileWrite : Outcome {
    QString path; // the file written or tried (empty for a name that is not a plain file name)
};
MenuFileWrite WriteMenuFile(const QString &folder, const QString &name, std::string_view bytes);

} // namespace lumora
