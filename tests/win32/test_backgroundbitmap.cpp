// What the Windows player shows of each bitmap of the one table: the guard's verdict, held
// against the system's own loader.
#include "win32/backgroundbitmap.h"
#include "win32/widetext.h"

#include "../core/support_bitmaps.h"
#include "../core/support_printing.h"

#include <doctest/doctest.h>
#include <windows.h>

#include <string>

using namespace lumora;
using namespace lumora::win32;
using namespace lumora::testing;

namespace {

std::u16string TemporaryFile(int index)
{
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    return FromWide(temp) + u"lumora-bitmap-" + FromWide(std::to_wstring(GetCurrentProcessId())) + u"-" +
           FromWide(std::to_wstring(index)) + u".bmp";
}

void Put(const std::u16string &path, const std::string &bytes)
{
    const HANDLE file = CreateFileW(Wide(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    DWORD written = 0;
    WriteFile(file, bytes.data(), DWORD(bytes.size()), &written, nullptr);
    CloseHandle(file);
}

} // namespace

TEST_CASE("the player shows what the guard passes, at its size, and nothing else")
{
    int index = 0;
    for (const BitmapCase &c : BitmapCases()) {
        INFO(std::string(c.name));
        const std::u16string path = TemporaryFile(index++);
        Put(path, c.bytes);
        BackgroundBitmap bitmap;
        const bool shown = bitmap.load(path);
        CHECK(shown == (c.fault == BitmapFault::None));
        if (shown) {
            CHECK(bitmap.size().width == c.width);
            CHECK(bitmap.size().height == c.height);
        }
        DeleteFileW(Wide(path).c_str());
    }
}
