#pragma once

#include <optional>
#include <string>
#include <vector>

namespace lumora::x11 {

// Native paths are UTF-8 bytes; names from menus are UTF-16 text.
std::string JoinPath(const std::string &folder, const std::string &name);
bool IsRegularFile(const std::string &path); // following links, as opening the path does
bool IsFolder(const std::string &path);
bool Exists(const std::string &path);

// Every entry of a folder, hidden ones too, sorted by name; none when it cannot be read.
std::vector<std::string> FolderEntries(const std::string &folder);

// The entry of `folder` called `name`: the exact spelling first, then any letter case.
std::optional<std::string> EntryIgnoringCase(const std::string &folder, const std::u16string &name);

// Walks `components` below `base`, each in any letter case; after the first one that is missing
// the rest keep their spelling. `complete`: every component was found.
std::string WalkIgnoringCase(const std::string &base, const std::vector<std::u16string> &components,
                             bool *complete = nullptr);

} // namespace lumora::x11
