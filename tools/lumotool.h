#pragma once

#include <QStringList>

namespace lumora {

// lumotool dump|render|steps MENU ...: 0 the player would show the menu, 1 it would refuse it,
// 2 a usage error. With --as editor, dump and resave read the menu as the editor starts with it:
// 1 when it is not found (or resave cannot write), 2 a usage error. make: see makemenu.h; check and
// pack: mediumverbs.h.
int RunLumotool(const QStringList &arguments);

} // namespace lumora
