#pragma once

#include <QStringList>

#include <optional>

namespace lumora {

// lumotool dump|render|steps MENU ...: 0 the player would show the menu, 1 it would refuse it,
// 2 a usage error. With --as editor, dump and resave read the menu as the editor starts with it:
// 1 when it is not found (or resave cannot write), 2 a usage error. make: see makemenu.h; check and
// pack: mediumverbs.h.
int RunLumotool(const QStringList &arguments);

// The scale "--scale S" asks to draw at (1 when not given): a number from 1 to 4, or nothing when
// the value is not one. Read before the application starts, since Qt takes its scale then.
std::optional<double> ScaleArgument(const QStringList &arguments);
double ParseScale(const QString &value); // 0 when it is no scale lumotool draws at

} // namespace lumora
