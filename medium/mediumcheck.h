#pragma once

#include "medium/mediumplace.h"
#include "medium/mediumproblem.h"

namespace lumora {

// Everything the player would meet on the medium: every menu it can reach from lumorun.ini (its
// sub-menus and the menus named after the file types its commands open), every command, bitmap
// and sound, autorun.inf, and the files, links and names a disc must hold.
// `disk`: where the check reads the folders' names; each folder is read once for the run.
MediumReport CheckMedium(const MediumPlace &place, const FolderNames &disk = DiskFolderNames());

// The problems of one saved menu of `programDir` alone (not of the menus it leads to).
QList<Problem> CheckSavedMenu(const QString &programDir, const QString &menuName);

} // namespace lumora
