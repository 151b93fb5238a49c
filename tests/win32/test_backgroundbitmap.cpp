// What the Windows player shows of each bitmap of the one table: the guard's verdict, held
// against the system's own loader.
#include "win32/backgroundbitmap.h"
#include "win32/widetext.h"

#include "../core/support_bitmaps.h"
#include "../core/support_printing.h"

#include <doctest/doctest.h>
#include <windows.h>

#include <string>
#include <vector>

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

// The picture's pixels as 32-bit colours, rows from the top down.
std::vector<DWORD> Pixels(HBITMAP bitmap, int width, int height)
{
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    std::vector<DWORD> pixels(std::size_t(width) * height);
    const HDC dc = CreateCompatibleDC(nullptr);
    GetDIBits(dc, bitmap, 0, UINT(height), pixels.data(), &info, DIB_RGB_COLORS);
    DeleteDC(dc);
    return pixels;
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

bool StoredTopDown(const std::string &bytes)
{
    return bytes.size() >= 26 && bytes[14] != 12 && (static_cast<unsigned char>(bytes[25]) & 0x80);
}

TEST_CASE("the player's picture is the system loader's, pixel for pixel")
{
    int index = 0;
    for (const BitmapCase &c : BitmapCases()) {
        // Wine's loader draws nothing of a picture stored from the top down: the case below.
        if (c.fault != BitmapFault::None || StoredTopDown(c.bytes))
            continue;
        INFO(std::string(c.name));
        const std::u16string path = TemporaryFile(index++);
        Put(path, c.bytes);
        BackgroundBitmap bitmap;
        REQUIRE(bitmap.load(path));
        const auto system = static_cast<HBITMAP>(LoadImageW(nullptr, Wide(path).c_str(), IMAGE_BITMAP, 0, 0,
                                                            LR_LOADFROMFILE | LR_CREATEDIBSECTION));
        REQUIRE(system);
        const auto shown = static_cast<HBITMAP>(bitmap.handle());
        CHECK(Pixels(shown, c.width, c.height) == Pixels(system, c.width, c.height));
        DIBSECTION ours, theirs;
        REQUIRE(GetObjectW(shown, sizeof ours, &ours) == sizeof ours);
        REQUIRE(GetObjectW(system, sizeof theirs, &theirs) == sizeof theirs);
        CHECK(ours.dsBm.bmBitsPixel == theirs.dsBm.bmBitsPixel);
        DeleteObject(system);
        DeleteFileW(Wide(path).c_str());
    }
}

TEST_CASE("a picture stored from the top down shows as the same picture stored from the bottom up")
{
    BmpParts bottomUp = TrueColourBmp();
    bottomUp.width = 1;
    // two rows of one pixel, each padded to four bytes: the last row of the file is the top one
    bottomUp.pixels = std::string("\x00\x00\xff\x00\xff\x00\x00\x00", 8);
    BmpParts topDown = bottomUp;
    topDown.height = -2;
    topDown.pixels = std::string("\xff\x00\x00\x00\x00\x00\xff\x00", 8);
    const std::u16string upPath = TemporaryFile(0), downPath = TemporaryFile(1);
    Put(upPath, BmpBytes(bottomUp));
    Put(downPath, BmpBytes(topDown));
    BackgroundBitmap up, down;
    REQUIRE(up.load(upPath));
    REQUIRE(down.load(downPath));
    const std::vector<DWORD> blueOverRed{0x0000ff, 0xff0000};
    CHECK(Pixels(static_cast<HBITMAP>(up.handle()), 1, 2) == blueOverRed);
    CHECK(Pixels(static_cast<HBITMAP>(down.handle()), 1, 2) == blueOverRed);
    DeleteFileW(Wide(upPath).c_str());
    DeleteFileW(Wide(downPath).c_str());
}
