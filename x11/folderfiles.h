#pragma once

#include "core/programfolder.h"
#include "x11/menuscene.h"
#include "x11/programplace.h"

#include <optional>
#include <string>
#include <vector>

namespace lumora::x11 {

// The player's program directory on a POSIX file system, where names are found without regard
// to letter case. A name may reach into a folder of the medium ("pictures\back.bmp"). Pictures
// are the BMP files the one bitmap rule accepts, decoded here into pixels.
class FolderFiles : public ProgramFolder {
  public:
    explicit FolderFiles(ProgramPlace place) : m_place(std::move(place)) {}

    const ProgramPlace &place() const { return m_place; }

    std::vector<std::u16string> list(const std::u16string &pattern) const override;
    bool exists(const std::u16string &name) const override;
    std::optional<std::string> read(const std::u16string &name) const override;
    std::optional<Size> loadPicture(const std::u16string &name) override;

    // The picture the last successful loadPicture decoded.
    const Picture &picture() const { return m_picture; }
    // Its sharper twin of twice the size ("back@2x.bmp"), loaded beside it only while the screen
    // calls for it; null when there is none.
    const Picture *sharpPicture() const { return m_sharpPicture.isEmpty() ? nullptr : &m_sharpPicture; }
    void wantSharpPictures(bool want) { m_wantsSharpPictures = want; }
    // The native path of a name of the folder (the existing spelling where there is one).
    std::optional<std::string> nativePathOf(const std::u16string &name) const;

  private:
    struct PictureStamp {
        std::string path;
        long long size = -1;
        long long seconds = 0;
        long long nanoseconds = 0;
        bool operator==(const PictureStamp &) const = default;
    };

    void loadSharpPicture(const std::u16string &name);

    ProgramPlace m_place;
    Picture m_picture;
    Picture m_sharpPicture;
    bool m_wantsSharpPictures = false;
    PictureStamp m_pictureStamp; // of the file m_picture was decoded from
};

} // namespace lumora::x11
