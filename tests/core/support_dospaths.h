#pragma once

#include <string>
#include <vector>

namespace lumora::testing {

// A medium as authored on Windows, mixed letter case on disk and other cases in the menus, and
// where its DOS paths lead from the program directory "menu": the one table each player's
// lookup of native paths is held against.
//   AutoRun.INF  Setup.EXE  A  Docs/Read Me.txt  menu/sub/
std::vector<std::string> DosPathMediumFiles();   // below the medium root, "/" separated
std::vector<std::string> DosPathMediumFolders(); // the same, the folders

struct DosPathCase {
    const char *name;
    std::u16string dosPath;
    std::string native; // below the medium; "/..." is absolute; "-" is none (another drive)
};

std::vector<DosPathCase> DosPathCases();

// The file test on the same medium: a regular file at that DOS path, in any letter case.
struct FileTestCase {
    const char *name;
    std::u16string dosPath;
    bool exists;
};

std::vector<FileTestCase> FileTestCases();

} // namespace lumora::testing
