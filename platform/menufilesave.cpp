/*
 * Composes the complete menu first, then hands it to one atomic write of `path`.
 */
#include "platform/menufilesave.h"

#include "platform/atomicfile.h"

namespace lumora {

bool SaveMenuDefinition(const MenuDefinition &menu, Writer writer, const QString &path)
{
    return WriteFileAtomically(path, ComposeMenuDefinition(menu, writer)).ok;
}

} // namespace lumora
