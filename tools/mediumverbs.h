#pragma once

#include <QStringList>

namespace lumora {

// lumotool check MEDIUM [--json]: 0 nothing is an error, 1 something is, 2 a usage error or a
// MEDIUM that is not a medium.
int RunCheck(const QStringList &arguments);

// lumotool pack MEDIUM (-o IMAGE.iso | --into FOLDER) [--label NAME] [--force] [--json]: 0 written,
// 1 refused (errors on the medium, nothing to complete it with) or not written, 2 a usage error,
// a MEDIUM that is not a medium or a target inside it.
int RunPack(const QStringList &arguments);

} // namespace lumora
