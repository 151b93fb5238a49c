#include "win32/backgroundbitmap.h"

#include "core/bitmapcheck.h"
#include "win32/widetext.h"

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace lumora::win32 {

namespace {

constexpr std::size_t FileHeaderSize = 14;
constexpr std::uint32_t CoreHeaderSize = 12;

// The whole file, read once from its first byte to its last: on a disc each read that does not
// follow the one before costs a seek, and the system's loader, reading where the headers point,
// walks a picture's rows from the last to the first. Empty when the file cannot be read whole.
std::vector<unsigned char> WholeFile(const std::wstring &file)
{
    std::vector<unsigned char> bytes;
    const HANDLE handle = CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                      FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return bytes;
    LARGE_INTEGER size;
    if (GetFileSizeEx(handle, &size) && size.QuadPart > 0 && size.QuadPart <= MAXLONG) {
        bytes.resize(std::size_t(size.QuadPart));
        std::size_t done = 0;
        DWORD got = 0;
        while (done < bytes.size() &&
               ReadFile(handle, bytes.data() + done, DWORD(bytes.size() - done), &got, nullptr) && got > 0)
            done += got;
        bytes.resize(done == bytes.size() ? done : 0);
    }
    CloseHandle(handle);
    return bytes;
}

std::uint32_t Read32(const unsigned char *p)
{
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
           std::uint32_t(p[3]) << 24;
}

// An uncompressed section of the file's own format, as the system's loader makes it: the file's
// header and colour table with the compression cleared (a section holds no compressed rows).
HBITMAP SectionFor(unsigned char *info)
{
    if (Read32(info) == CoreHeaderSize)
        return CreateDIBSection(nullptr, reinterpret_cast<BITMAPINFO *>(info), DIB_RGB_COLORS, nullptr,
                                nullptr, 0);
    unsigned char *compression = info + 16;
    unsigned char given[4];
    std::copy(compression, compression + 4, given);
    std::fill(compression, compression + 4, 0);
    const HBITMAP section =
        CreateDIBSection(nullptr, reinterpret_cast<BITMAPINFO *>(info), DIB_RGB_COLORS, nullptr, nullptr, 0);
    std::copy(given, given + 4, compression);
    return section;
}

// The picture of a file that the guard passes, drawn from the bytes already read. Like the
// system's loader it keeps a section whose rows the system would not draw (masks of nothing):
// what the guard passes is shown.
HBITMAP PictureFrom(std::vector<unsigned char> &bytes)
{
    const auto pixels = BitmapPixelOffset(bytes.data(), bytes.size());
    if (!pixels)
        return nullptr;
    unsigned char *info = bytes.data() + FileHeaderSize;
    const HBITMAP section = SectionFor(info);
    BITMAP facts;
    if (!section || !GetObjectW(section, sizeof facts, &facts))
        return section;
    if (const HDC dc = CreateCompatibleDC(nullptr)) {
        SetDIBits(dc, section, 0, UINT(facts.bmHeight), bytes.data() + *pixels,
                  reinterpret_cast<const BITMAPINFO *>(info), DIB_RGB_COLORS);
        DeleteDC(dc);
    }
    return section;
}

} // namespace

BackgroundBitmap::~BackgroundBitmap()
{
    if (m_bitmap)
        DeleteObject(static_cast<HBITMAP>(m_bitmap));
}

bool BackgroundBitmap::load(const std::u16string &path)
{
    const std::wstring file = Wide(path);
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExW(file.c_str(), GetFileExInfoStandard, &data))
        return false;
    const Stamp stamp{path, (unsigned long long)(data.nFileSizeHigh) << 32 | data.nFileSizeLow,
                      (unsigned long long)(data.ftLastWriteTime.dwHighDateTime) << 32 |
                          data.ftLastWriteTime.dwLowDateTime};
    if (m_bitmap && stamp == m_stamp)
        return true;
    // The headers are checked against the file's size before a byte is drawn: a file cut short
    // would have the drawing read past its end.
    std::vector<unsigned char> bytes = WholeFile(file);
    const HBITMAP loaded = PictureFrom(bytes);
    BITMAP facts;
    if (!loaded || !GetObjectW(loaded, sizeof facts, &facts) || facts.bmWidth <= 0 || facts.bmHeight == 0) {
        if (loaded)
            DeleteObject(loaded);
        return false;
    }
    if (m_bitmap)
        DeleteObject(static_cast<HBITMAP>(m_bitmap));
    m_bitmap = loaded;
    m_size = Size{int(facts.bmWidth), int(facts.bmHeight < 0 ? -facts.bmHeight : facts.bmHeight)};
    m_stamp = stamp;
    return true;
}

} // namespace lumora::win32
