#pragma once

#include "medium/mediumplace.h"

#include <QStringList>

namespace lumora {

// The files of a medium that are read as it starts, below its root ("/" between folders), in the
// order they are read: autorun.inf (read by Windows on insertion), the program directory's
// lumorun.exe, its lumorun.ini, the background that menu names and start.wav. Those the medium
// lacks are left out; pack adds autorun.inf and lumorun.exe under these names when they are
// missing. An image places them together at its front, so a start from a disc seeks once.
QStringList StartFiles(const MediumPlace &place);

} // namespace lumora
