#pragma once

#include "core/programfolder.h"
#include "win32/backgroundbitmap.h"

#include <string>

namespace lumora::win32 {

// The player's program directory on Windows, where the system finds names without regard to
// letter case. A name may reach into a folder of the medium ("pictures\back.bmp") as any path
// does. Pictures are BMP files loaded by the system (BackgroundBitmap).
class FolderFiles : public ProgramFolder {
  public:
    // `directory`: "D:\menu", or a root "D:\".
    explicit FolderFiles(std::u16string directory) : m_directory(std::move(directory)) {}

    // The directory of the running executable, without a trailing "\" except for a root ("D:\").
    static std::u16string ExecutableDirectory();

    const std::u16string &directory() const { return m_directory; }
    // Program directory + "\" + name.
    std::u16string pathOf(const std::u16string &name) const;

    std::vector<std::u16string> list(const std::u16string &pattern) const override;
    bool exists(const std::u16string &name) const override;
    std::optional<std::string> read(const std::u16string &name) const override;
    std::optional<Size> loadPicture(const std::u16string &name) override;

    // The picture the last successful loadPicture loaded.
    const BackgroundBitmap &picture() const { return m_picture; }
    // Its sharper twin of twice the size ("back@2x.bmp"), loaded beside it only while the screen
    // wants one; null when there is none of exactly twice the size.
    const BackgroundBitmap *sharpPicture() const { return m_hasSharpPicture ? &m_sharpPicture : nullptr; }
    void wantSharpPictures(bool want);

  private:
    void loadSharpPicture();

    std::u16string m_directory;
    BackgroundBitmap m_picture;
    std::u16string m_pictureName;
    BackgroundBitmap m_sharpPicture;
    bool m_wantsSharpPictures = false;
    bool m_hasSharpPicture = false;
};

} // namespace lumora::win32
