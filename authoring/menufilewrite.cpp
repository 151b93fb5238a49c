/*
 * Checks a menu's file name, writes its bytes through WriteFileAtomically and reports the outcome
 * together with the path.
 */
#include "authoring/menufilewrite.h"

#include "platform/atomicfile.h"
#include "platform/folderfiles.h"

#include <QDir>
#include <QFileInfo>

namespace lumora {

const char16_t *const UnableToWriteMessage = u"Unable to write, please check filename entered and try again";

MenuFileWrite WriteMenuFile(const QString &folder, const QString &name, std::string_view bytes)
{
    MenuFileWrite result;
    result.path = PlainFilePath(folder, name);
    if (result.path.isEmpty()) {
        result.error = QStringLiteral("not a plain file name");
        return result;
    }
    // Assigns only the Outcome part of the result, so the path set above is kept.
    static_cast<Outcome &>(result) = WriteFileAtomically(result.path, bytes);
    return result;
}

} // namespace lumora
