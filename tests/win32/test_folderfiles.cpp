#include "win32/folderfiles.h"
#include "win32/widetext.h"

#include "../core/support_printing.h"

#include <doctest/doctest.h>
#include <windows.h>

#include <string>
#include <vector>

using namespace lumora;
using namespace lumora::win32;

namespace {

// A folder of its own under the system's temporary folder, removed with what was put in it.
class ScratchFolder {
  public:
    ScratchFolder()
    {
        wchar_t temp[MAX_PATH];
        GetTempPathW(MAX_PATH, temp);
        m_path = FromWide(temp) + u"lumora-folder-" + FromWide(std::to_wstring(GetCurrentProcessId()));
        CreateDirectoryW(Wide(m_path).c_str(), nullptr);
    }
    ~ScratchFolder()
    {
        for (auto made = m_made.rbegin(); made != m_made.rend(); ++made)
            if (!DeleteFileW(made->c_str()))
                RemoveDirectoryW(made->c_str());
        RemoveDirectoryW(Wide(m_path).c_str());
    }
    const std::u16string &path() const { return m_path; }
    void put(const std::u16string &name, const std::string &bytes)
    {
        m_made.push_back(Wide(m_path + u"\\" + name));
        const HANDLE file = CreateFileW(m_made.back().c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                        FILE_ATTRIBUTE_NORMAL, nullptr);
        DWORD written = 0;
        WriteFile(file, bytes.data(), DWORD(bytes.size()), &written, nullptr);
        CloseHandle(file);
    }
    void makeFolder(const std::u16string &name)
    {
        m_made.push_back(Wide(m_path + u"\\" + name));
        CreateDirectoryW(m_made.back().c_str(), nullptr);
    }

  private:
    std::u16string m_path;
    std::vector<std::wstring> m_made;
};

// A 24-bit BMP file of 2 x 1 pixels.
std::string TinyBitmap()
{
    BITMAPFILEHEADER file{};
    BITMAPINFOHEADER info{};
    const DWORD rowBytes = 8; // two pixels of 3 bytes, padded to 4
    file.bfType = 0x4D42;     // "BM"
    file.bfOffBits = sizeof file + sizeof info;
    file.bfSize = file.bfOffBits + rowBytes;
    info.biSize = sizeof info;
    info.biWidth = 2;
    info.biHeight = 1;
    info.biPlanes = 1;
    info.biBitCount = 24;
    info.biSizeImage = rowBytes;
    std::string bytes(reinterpret_cast<const char *>(&file), sizeof file);
    bytes.append(reinterpret_cast<const char *>(&info), sizeof info);
    bytes.append(rowBytes, '\x7f');
    return bytes;
}

} // namespace

TEST_CASE("the program folder finds, reads, lists and loads files in any letter case")
{
    ScratchFolder scratch;
    scratch.put(u"Lumo_02.INI", "menu");
    scratch.put(u"lumorun.ini", "");
    scratch.put(u"bad.bmp", "not a bitmap");
    scratch.makeFolder(u"logo.bmp");
    scratch.makeFolder(u"Pictures");
    scratch.put(u"Pictures\\Back.bmp", TinyBitmap());
    FolderFiles folder(scratch.path());

    CHECK(folder.exists(u"lumo_02.ini"));
    CHECK_FALSE(folder.exists(u"logo.bmp")); // a folder is no file
    CHECK_FALSE(folder.exists(u""));
    CHECK(folder.read(u"LUMO_02.ini") == std::optional<std::string>("menu"));
    CHECK_FALSE(folder.read(u"missing.ini"));

    // Files only, matched without regard to case, sorted by name ignoring case.
    CHECK(folder.list(u"LUMO*.ini") == std::vector<std::u16string>{u"Lumo_02.INI", u"lumorun.ini"});
    CHECK(folder.list(u"*.bmp") == std::vector<std::u16string>{u"bad.bmp"});
    CHECK(folder.list(u"lumo_0?.ini") == std::vector<std::u16string>{u"Lumo_02.INI"});

    // A background may lie in a folder of the medium; one that does not decode leaves the last.
    CHECK(folder.loadPicture(u"pictures\\back.bmp") == std::optional<Size>(Size{2, 1}));
    CHECK_FALSE(folder.loadPicture(u"bad.bmp"));
    CHECK_FALSE(folder.loadPicture(u"missing.bmp"));
    CHECK(folder.picture().size() == Size{2, 1});
    CHECK(folder.picture().handle() != nullptr);
}
