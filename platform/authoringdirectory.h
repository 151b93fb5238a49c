#pragma once

#include <QString>

namespace lumora {

// What the program directory rule of the editor and the wizard looks at besides the command line.
struct AuthoringPlaces {
    QString programDirVariable;  // LUMORA_PROGRAM_DIR, empty when unset
    QString executableDirectory; // the folder of the running program
    QString currentDirectory;
};

// The places of this process: its environment, its executable and its current directory.
AuthoringPlaces ThisProcessPlaces();

// The program directory of an authoring program (the editor, the wizard). They run on the
// author's machine rather than from the medium, so the executable's folder is rarely the one:
//  1. a menu path on the command line (one holding a "/", as "~/disc/lumorun/lumo_02.ini"):
//     the folder of that file; a bare name ("lumo_02.ini") names no folder;
//  2. else LUMORA_PROGRAM_DIR;
//  3. else the executable's folder when it is a medium's program directory, a folder below
//     one that holds autorun.inf (a copy of the program on the medium, as on the demo's);
//  4. else the current directory.
// Relative paths are taken from the current directory; the result is absolute and clean.
QString AuthoringProgramDirectory(const QString &menuArgument, const AuthoringPlaces &places);
// The same for this process: its environment, its executable and its current directory.
QString AuthoringProgramDirectory(const QString &menuArgument);

// True for a folder below a medium root: one of the folders above it holds autorun.inf.
bool IsMediumProgramDirectory(const QString &directory);

} // namespace lumora
