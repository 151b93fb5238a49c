#pragma once

#include <string>

namespace lumora {

// The program directory and the files in it, as the player meets them on Windows.
// Menu files are read up to LargestMenuFile: no real menu comes near it, and a 32-bit program
// cannot hold a file of any size.
constexpr unsigned long LargestMenuFile = 8ul * 1024 * 1024;

// The directory of the running executable, without a trailing "\" except for a root ("D:\").
std::u16string ProgramDirectory();
// The file test: a file (not a directory) exists at that path.
bool FileExists(const std::u16string &path);
// At most `limit` bytes from the start of the file; false when it cannot be opened.
bool ReadFileStart(const std::u16string &path, unsigned long limit, std::string &bytes);
// The size of a file in bytes, or -1.
long long FileSize(const std::u16string &path);

} // namespace lumora
