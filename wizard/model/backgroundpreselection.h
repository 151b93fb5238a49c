#pragma once

#include <QStringList>

namespace lumora::wizard {

// The background the wizard proposes at start-up, as an index into the bitmaps of the program
// directory in list order: the first whose name begins with "logo", "back" or "main" in any letter
// case, else the first bitmap; -1 when there is none.
int PreselectedBackground(const QStringList &bitmaps);

} // namespace lumora::wizard
