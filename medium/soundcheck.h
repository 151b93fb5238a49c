#pragma once

#include "medium/mediumplace.h"
#include "medium/mediumproblem.h"

namespace lumora {

// The five sounds of the program directory that exist but that one of the players will not play
// (or not whole): which player, and why.
QList<Problem> CheckSounds(const MediumPlace &place, const FolderNames &names = DiskFolderNames());

} // namespace lumora
