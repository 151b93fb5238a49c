#pragma once

#include <string>

namespace lumora::win32 {

// The program directory and the files in it, as the player meets them on Windows.

// The directory of the running executable, without a trailing "\" except for a root ("D:\").
std::u16string ProgramDirectory();
// The file test: a file (not a directory) exists at that path.
bool FileExists(const std::u16string &path);
// At most `limit` bytes from the start of the file; false when it cannot be opened.
bool ReadFileStart(const std::u16string &path, unsigned long limit, std::string &bytes);
// What the menu reader uses of a menu file, read a chunk at a time: a huge file costs no more
// memory than a real menu. False when it cannot be opened or read.
bool ReadMenuFile(const std::u16string &path, std::string &bytes);
// The size of a file in bytes, or -1.
long long FileSize(const std::u16string &path);

} // namespace lumora::win32
