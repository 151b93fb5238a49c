/*
 * Turns DOS path text into a base plus a list of folders, and a list of folders back into text.
 * SplitDosPath settles the base first, puts the program directory's folders in front of a relative
 * path, and resolves dots last, over the joined list. It works on strings alone: no state is kept
 * and no disk is read.
 */
#include "core/dospath.h"

namespace lumora {

namespace {

bool IsSeparator(char16_t c)
{
    return c == u'\\' || c == u'/';
}

char16_t UpperAscii(char16_t c)
{
    return c >= u'a' && c <= u'z' ? char16_t(c - 0x20) : c;
}

bool HasDrive(const std::u16string &path)
{
    const char16_t letter = UpperAscii(path.empty() ? u'\0' : path[0]);
    // Without a letter before the colon, as in "1:\x", the path counts as relative and "1:"
    // becomes a component.
    return path.size() >= 2 && path[1] == u':' && letter >= u'A' && letter <= u'Z';
}

// Applies "." and ".." without ever leaving the drive's root, as a path on a drive cannot.
std::vector<std::u16string> ResolveDots(const std::vector<std::u16string> &components)
{
    std::vector<std::u16string> resolved;
    for (const std::u16string &component : components) {
        if (component == u".")
            continue;
        if (component == u"..") {
            if (!resolved.empty())
                resolved.pop_back();
            continue;
        }
        resolved.push_back(component);
    }
    return resolved;
}

} // namespace

std::vector<std::u16string> PathComponents(const std::u16string &path)
{
    std::vector<std::u16string> components;
    std::u16string current;
    for (const char16_t c : path) {
        if (!IsSeparator(c)) {
            current += c;
        } else if (!current.empty()) {
            components.push_back(current);
            current.clear();
        }
    }
    // The last part has no separator after it: "a\b" would otherwise lose "b".
    if (!current.empty())
        components.push_back(current);
    return components;
}

std::optional<DosPathParts> SplitDosPath(const std::u16string &dosPath, char16_t mediumDrive,
                                         const std::vector<std::u16string> &programDirectory)
{
    DosPathParts parts;
    std::u16string rest = dosPath;
    std::vector<std::u16string> components;
    if (HasDrive(dosPath)) {
        const char16_t drive = UpperAscii(dosPath[0]);
        // Tested before C, so when the medium itself is C, "C:\x" gives MediumRoot.
        if (drive == UpperAscii(mediumDrive))
            parts.base = DosPathBase::MediumRoot;
        else if (drive == u'C')
            parts.base = DosPathBase::SystemRoot;
        else
            return std::nullopt;
        // "D:docs" and "D:\docs" come out alike, both from the root.
        rest = dosPath.substr(2);
    } else if (dosPath.empty() || !IsSeparator(dosPath[0])) {
        // A relative path starts in the program directory, which lies on the medium.
        components = programDirectory;
    }
    for (std::u16string &component : PathComponents(rest))
        components.push_back(std::move(component));
    // With program directory {menu}, "..\docs\a.txt" becomes {docs, a.txt}.
    parts.components = ResolveDots(components);
    return parts;
}

std::u16string DosDirectory(char16_t drive, const std::vector<std::u16string> &below)
{
    std::u16string directory{UpperAscii(drive), u':', u'\\'};
    for (std::size_t i = 0; i < below.size(); ++i) {
        // The root already ends in a backslash, so the first folder adds none.
        if (i > 0)
            directory += u'\\';
        directory += below[i];
    }
    return directory;
}

} // namespace lumora
