#pragma once

#include "platform/programlocation.h"

#include <QString>

namespace lumora {

// Where the editor and the wizard start. They run on the author's machine, not from the medium:
// a menu named by its path (from the file manager, a desktop entry's %f) gives its folder, and
// the menu is then named by its file name alone; else LUMORA_PROGRAM_DIR; else the executable's
// folder when it is a medium's program directory (below a folder holding autorun.inf); else the
// current directory.
struct AuthorStart {
    ProgramLocation location;
    QString commandLine; // what the program then takes from its command line
};

AuthorStart AuthorStartFor(const QString &commandLine);

} // namespace lumora
