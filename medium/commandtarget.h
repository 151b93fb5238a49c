#pragma once

#include "medium/mediumentry.h"
#include "platform/programlocation.h"

#include <QString>

namespace lumora {

// A DOS path of the medium looked up as the players look it up: each component in any letter
// case. `caseDiffers` when it exists only in another letter case than it is written in; `entry`
// says whether pack puts it on the medium as a file or a folder.
struct TargetLookup {
    bool found = false;
    EntryOnMedium entry = EntryOnMedium::Missing;
    QString native;  // the path found (or, when not found, as far as it was)
    QString shownAs; // the path below the medium root as it is spelled on the disk
    bool caseDiffers = false;
};
// `names`: where the lookup reads the folders' names.
TargetLookup LookUpTarget(const ProgramLocation &location, const QString &dosPath,
                          const FolderNames &names = DiskFolderNames());

enum class TargetKind {
    Address,   // a web address or another scheme: not a file of the medium
    OnMedium,  // a file or folder of the medium
    Missing,   // meant to be on the medium, and not there as a file or a folder
    OffMedium, // another drive, a network path or a full path of the user's machine
};

struct TargetVerdict {
    TargetKind kind = TargetKind::OnMedium;
    QString detail; // for the author: which drive, or where the shell would look instead
    TargetLookup lookup;
};

// `command` as written in the menu, `file` as the player hands it to the shell.
TargetVerdict JudgeCommandTarget(const ProgramLocation &location, const QString &command, const QString &file,
                                 const FolderNames &names = DiskFolderNames());

} // namespace lumora
