#include "win32/backgroundbitmap.h"

#include "core/bitmapcheck.h"
#include "win32/widetext.h"

#include <windows.h>

#include <cstdint>

namespace lumora::win32 {

namespace {

// The system's loader reads where the headers point, and a file cut short would have it read past
// the file's end: the headers are checked against the file's size first.
bool BitmapFileAddsUp(const std::wstring &file)
{
    const HANDLE handle = CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return false;
    LARGE_INTEGER size;
    bool sound = false;
    if (GetFileSizeEx(handle, &size) && size.QuadPart > 0 && std::uint64_t(size.QuadPart) <= SIZE_MAX) {
        // Mapped rather than read: only the pages the check looks at are read from the medium.
        const HANDLE mapping = CreateFileMappingW(handle, nullptr, PAGE_READONLY, 0, 0, nullptr);
        if (mapping) {
            if (const void *view = MapViewOfFile(mapping, FILE_MAP_READ, 0, 0, 0)) {
                sound = CheckBitmapFile(static_cast<const unsigned char *>(view),
                                        std::size_t(size.QuadPart)) == BitmapFault::None;
                UnmapViewOfFile(view);
            }
            CloseHandle(mapping);
        }
    }
    CloseHandle(handle);
    return sound;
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
    if (!BitmapFileAddsUp(file))
        return false;
    const HANDLE loaded =
        LoadImageW(nullptr, file.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION);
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
