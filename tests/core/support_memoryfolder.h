#pragma once

#include "core/menuloader.h"
#include "core/programfolder.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace lumora::test {

// Names compared as the media compare them, without regard to letter case.
inline std::u16string Lowered(std::u16string text)
{
    for (char16_t &c : text)
        c = c >= u'A' && c <= u'Z' ? char16_t(c - u'A' + u'a') : c;
    return text;
}
inline bool Matches(const std::u16string &name, const std::u16string &pattern)
{
    if (pattern.empty())
        return name.empty();
    if (pattern[0] == u'*')
        return Matches(name, pattern.substr(1)) || (!name.empty() && Matches(name.substr(1), pattern));
    return !name.empty() && (pattern[0] == u'?' || pattern[0] == name[0]) &&
           Matches(name.substr(1), pattern.substr(1));
}
template <typename Map> auto FindFolded(const Map &map, const std::u16string &name)
{
    return std::find_if(map.begin(), map.end(),
                        [&](const auto &entry) { return Lowered(entry.first) == Lowered(name); });
}

// A program directory in memory: files by name, found without regard to letter case as on the
// media, and the pixel size of the ones that decode as pictures. Writes down the pictures loaded.
class MemoryFolder : public ProgramFolder {
  public:
    std::map<std::u16string, std::string> files;
    std::map<std::u16string, Size> pictures; // a file without an entry is no picture
    std::vector<std::u16string> picturesLoaded;

    void putPicture(const std::u16string &name, Size pixels)
    {
        files[name] = "BM";
        pictures[name] = pixels;
    }

    std::vector<std::u16string> list(const std::u16string &pattern) const override
    {
        std::vector<std::u16string> names;
        for (const auto &file : files)
            if (Matches(Lowered(file.first), Lowered(pattern)))
                names.push_back(file.first);
        return names;
    }
    bool exists(const std::u16string &name) const override { return FindFolded(files, name) != files.end(); }
    std::optional<std::string> read(const std::u16string &name) const override
    {
        const auto found = FindFolded(files, name);
        return found == files.end() ? std::nullopt : std::optional<std::string>(found->second);
    }
    std::optional<Size> loadPicture(const std::u16string &name) override
    {
        const auto found = FindFolded(pictures, name);
        if (found == pictures.end())
            return std::nullopt;
        picturesLoaded.push_back(name);
        return found->second;
    }
};

// A window that writes down what loading told it.
struct RecordedReactions : LoadReactions {
    std::vector<std::u16string> messages;
    std::vector<std::u16string> sounds;
    bool hidden = false;
    int backgroundsShown = 0;

    void showMessage(const MessageText &message) override { messages.push_back(message.text); }
    void playMenuSound(const std::u16string &name, bool) override { sounds.push_back(name); }
    void hideWindow() override { hidden = true; }
    void showBackground() override { ++backgroundsShown; }
};

} // namespace lumora::test
