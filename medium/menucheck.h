#pragma once

#include "medium/mediumfiles.h"
#include "medium/mediumplace.h"
#include "medium/mediumproblem.h"

namespace lumora {

// What checking one menu of the medium finds: its problems, and where it leads.
struct MenuFindings {
    QList<Problem> problems;
    QStringList subMenus;     // the sub-menus its buttons name that exist, as the files are named
    QStringList fallbacks;    // the menus named after the file types its buttons open that exist
    bool exitsItself = false; // an exit button, or a button with the exit flag
    bool shown = false;       // the player would show it
};

// Loads the menu `name` of the program directory as the player does (with its reader and loader)
// and resolves every button command as the player would on the medium's drive.
// `first`: the menu that start-up loads, for which a missing background ends the player.
// `files`: the medium as the check run reads it, shared by the menus of one run.
MenuFindings CheckMenu(const MediumPlace &place, const QString &name, bool first, MediumFiles &files);

} // namespace lumora
