#pragma once

#include "core/geometry.h"

#include <string>

namespace lumora::win32 {

// The background picture of the menu window: a BMP file read whole, front to back, and drawn by
// the system into a section of the file's own format.
// Start-up reads the same menu twice, and sub-menus often share a background: a file that has not
// changed since it was loaded is not loaded again.
class BackgroundBitmap {
  public:
    BackgroundBitmap() = default;
    ~BackgroundBitmap();
    BackgroundBitmap(const BackgroundBitmap &) = delete;
    BackgroundBitmap &operator=(const BackgroundBitmap &) = delete;

    // False when the file cannot be decoded; the picture held before stays.
    bool load(const std::u16string &path);
    void *handle() const { return m_bitmap; } // an HBITMAP, or null
    Size size() const { return m_size; }

  private:
    struct Stamp {
        std::u16string path;
        unsigned long long size = 0;
        unsigned long long written = 0;
        bool operator==(const Stamp &o) const
        {
            return path == o.path && size == o.size && written == o.written;
        }
    };
    void *m_bitmap = nullptr;
    Size m_size;
    Stamp m_stamp;
};

} // namespace lumora::win32
