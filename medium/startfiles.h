#pragma once

#include "medium/mediumplace.h"

#include <QStringList>

namespace lumora {

// The names a freedesktop desktop looks for at a medium's root when it is mounted; pack writes the
// first.
inline constexpr const char *AutostartNames[] = {".autorun", "autorun", "autorun.sh"};

// The files of a medium that are read as it starts, below its root ("/" between folders), in the
// order they are read: on Linux the autostart file and the program directory's lumorun-x11; on
// Windows autorun.inf (read on insertion) and lumorun.exe; then, on both, the program directory's
// lumorun.ini, the background that menu names and start.wav. Those the medium lacks are left out;
// pack adds the autostart file, autorun.inf and the players under these names when they are
// missing. An image places them together at its front, so a start from a disc on Windows seeks
// once for them. On Linux the player is read as the kernel maps its pages in, not front to back,
// so its start seeks within it anyway; the Windows files between it and the menu cost nothing.
QStringList StartFiles(const MediumPlace &place);

} // namespace lumora
