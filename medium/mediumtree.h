#pragma once

#include "medium/mediumplace.h"
#include "medium/mediumproblem.h"

namespace lumora {

// Joliet, the names Windows reads from a disc, holds at most this many characters of a name.
constexpr int JolietNameLength = 64;

// The problems of the medium's files and folders themselves, whatever the menus name: what
// cannot be read, links that cannot be packed as what they name, and names that Windows cannot
// hold or cannot use.
// `names`: where the walk reads the folders' names.
QList<Problem> CheckMediumTree(const MediumPlace &place, const FolderNames &names = DiskFolderNames());

} // namespace lumora
