#include "win32/folderfiles.h"

#include "core/sharppicture.h"

#include "core/menufilegatherer.h"
#include "win32/widetext.h"

#include <windows.h>

#include <algorithm>
#include <vector>

namespace lumora::win32 {

namespace {

// Letter case folded as a listing of the authoring programs folds it, so both sort alike.
std::wstring Folded(std::wstring text)
{
    if (!text.empty())
        CharLowerBuffW(text.data(), DWORD(text.size()));
    return text;
}

// "*" any run of characters, "?" any one character; both sides already folded.
bool Matches(const wchar_t *name, const wchar_t *pattern)
{
    if (*pattern == L'\0')
        return *name == L'\0';
    if (*pattern == L'*')
        return Matches(name, pattern + 1) || (*name != L'\0' && Matches(name + 1, pattern));
    return *name != L'\0' && (*pattern == L'?' || *pattern == *name) && Matches(name + 1, pattern + 1);
}

} // namespace

std::u16string FolderFiles::ExecutableDirectory()
{
    std::vector<wchar_t> buffer(32768);
    const DWORD length = GetModuleFileNameW(nullptr, buffer.data(), DWORD(buffer.size()));
    std::wstring path(buffer.data(), length);
    const size_t slash = path.find_last_of(L"\\/");
    if (slash == std::wstring::npos)
        return {};
    // "D:\lumorun.exe" lies in "D:\", which keeps its backslash; "D:\menu\lumorun.exe" in "D:\menu".
    path.resize(slash == 2 && path[1] == L':' ? slash + 1 : slash);
    return FromWide(path);
}

std::u16string FolderFiles::pathOf(const std::u16string &name) const
{
    std::u16string path = m_directory;
    if (path.empty() || path.back() != u'\\')
        path += u'\\';
    return path + name;
}

std::vector<std::u16string> FolderFiles::list(const std::u16string &pattern) const
{
    // Every name is matched here, not by the system: its patterns also match the short 8.3 names.
    const std::wstring folded = Folded(Wide(pattern));
    std::vector<std::wstring> names;
    WIN32_FIND_DATAW entry;
    const HANDLE search = FindFirstFileExW(Wide(pathOf(u"*")).c_str(), FindExInfoBasic, &entry,
                                           FindExSearchNameMatch, nullptr, 0);
    if (search == INVALID_HANDLE_VALUE)
        return {};
    do {
        // Hidden files stay out, as they stay out of a file list on the media's own system.
        const bool file = !(entry.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN));
        if (file && Matches(Folded(entry.cFileName).c_str(), folded.c_str()))
            names.emplace_back(entry.cFileName);
    } while (FindNextFileW(search, &entry));
    FindClose(search);
    std::sort(names.begin(), names.end(), [](const std::wstring &a, const std::wstring &b) {
        const int order = Folded(a).compare(Folded(b));
        return order != 0 ? order < 0 : a < b;
    });
    std::vector<std::u16string> result;
    for (const std::wstring &name : names)
        result.push_back(FromWide(name));
    return result;
}

bool FolderFiles::exists(const std::u16string &name) const
{
    if (name.empty())
        return false;
    const DWORD attributes = GetFileAttributesW(Wide(pathOf(name)).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// What the menu reader uses of a menu file, read a chunk at a time: a huge file costs no more
// memory than a real menu.
std::optional<std::string> FolderFiles::read(const std::u16string &name) const
{
    const HANDLE file =
        CreateFileW(Wide(pathOf(name)).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return std::nullopt;
    MenuFileGatherer gatherer;
    std::vector<char> chunk(65536);
    bool ok = true;
    for (;;) {
        DWORD got = 0;
        if (!ReadFile(file, chunk.data(), DWORD(chunk.size()), &got, nullptr)) {
            ok = false;
            break;
        }
        if (got == 0 || !gatherer.add(std::string_view(chunk.data(), got)))
            break;
    }
    CloseHandle(file);
    if (!ok)
        return std::nullopt;
    return gatherer.takeBytes();
}

std::optional<Size> FolderFiles::loadPicture(const std::u16string &name)
{
    if (!exists(name) || !m_picture.load(pathOf(name)))
        return std::nullopt;
    m_pictureName = name;
    loadSharpPicture();
    return m_picture.size();
}

void FolderFiles::wantSharpPictures(bool want)
{
    m_wantsSharpPictures = want;
    if (!m_pictureName.empty())
        loadSharpPicture();
}

void FolderFiles::loadSharpPicture()
{
    const std::u16string name = SharpPictureName(m_pictureName);
    m_hasSharpPicture = m_wantsSharpPictures && exists(name) && m_sharpPicture.load(pathOf(name)) &&
                        IsSharpPictureSize(m_picture.size(), m_sharpPicture.size());
}

} // namespace lumora::win32
