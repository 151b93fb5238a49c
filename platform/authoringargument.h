#pragma once

#include "platform/authoringdirectory.h"

#include <QString>

namespace lumora {

// What the one argument of an authoring program names: a menu file (its folder is the program
// directory and its name the menu's), a folder (the program directory itself), or nothing when
// the argument is empty. A path that is neither is refused, so that nothing is written into a
// folder the author did not mean.
struct AuthoringArgument {
    QString programDirectory; // absolute and clean
    QString menuName;         // empty when no menu file is named
    QString refusal;          // why the argument is refused; empty when it is not

    bool refused() const { return !refusal.isEmpty(); }
};

// The rule, with the places of AuthoringProgramDirectory:
//  - empty: the program directory by the rest of that rule, no menu named;
//  - an existing folder (relative to the current directory): that folder;
//  - a menu file, named "*.ini" in any letter case, existing or not: a path holding a "/" gives
//    its folder, which must exist; a bare name ("lumo_02.ini") is a menu of the folder the rest
//    of the rule finds;
//  - anything else is refused: a name that is no menu file (a bitmap, a typing slip), a folder
//    that does not exist, something that is neither a file nor a folder.
AuthoringArgument ReadAuthoringArgument(const QString &argument, const AuthoringPlaces &places);
// Only the refusal ("lumo_02.bmp: neither a menu file (*.ini) nor a folder"), empty when the
// argument is taken; it needs nothing but the current directory, so a program can tell it before
// it opens a display.
QString AuthoringArgumentRefusal(const QString &argument, const QString &currentDirectory);
// The same for this process: its environment, its executable and its current directory.
AuthoringArgument ReadAuthoringArgument(const QString &argument);

} // namespace lumora
