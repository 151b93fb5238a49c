#include "win32/backgroundbitmap.h"

#include "win32/widetext.h"

#include <windows.h>

namespace lumora {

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

} // namespace lumora
