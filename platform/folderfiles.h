#pragma once

#include "core/programfolder.h"
#include "platform/programlocation.h"

#include <QDateTime>
#include <QImage>
#include <QString>

#include <optional>

namespace lumora {

// A name of a file of the folder itself: not empty, no path ("/", "\", ":"), not "." or "..".
bool IsPlainFileName(const QString &name);

// The native path of the plain file name `name` in `folder`: the spelling of an existing file of
// that name in another letter case, as on the file systems menus are authored on, else the name
// as given. Empty when the name is empty or holds a path ("/", "\", ":", "." or "..").
QString PlainFilePath(const QString &folder, const QString &name);

// The program directory on disk (Qt on POSIX). A name is looked up without regard to letter case,
// as on the file systems menus are authored on. Pictures decode as the Linux player decodes a
// background: as a BMP file first, then as any picture Qt reads.
class FolderFiles : public ProgramFolder {
  public:
    // The folder of the programs that author menus: a name that holds a path names no file.
    explicit FolderFiles(const QString &directory) : m_directory(directory) {}
    // The player's program directory on its medium: a name may reach into a folder of the medium
    // as a DOS path below the directory does ("pictures\back.bmp"), each part in any letter case.
    // `names`: where the lookup reads the folders' names (it must outlive this).
    explicit FolderFiles(const ProgramLocation &location, const FolderNames &names = DiskFolderNames())
        : m_directory(location.nativeDirectory()), m_location(location), m_names(&names)
    {
    }

    QString directory() const { return m_directory; }
    // The native path of `name` in the directory: the existing spelling when there is one.
    QString pathOf(const std::u16string &name) const;

    std::vector<std::u16string> list(const std::u16string &pattern) const override;
    bool exists(const std::u16string &name) const override;
    std::optional<std::string> read(const std::u16string &name) const override;
    std::optional<Size> loadPicture(const std::u16string &name) override;

    // The picture the last successful loadPicture decoded.
    const QImage &picture() const { return m_picture; }
    // Its sharper twin of twice the size ("back@2x.bmp"), decoded beside it only while the screen
    // wants one (a scale of 1.5 or more); null when there is none of exactly twice the size.
    const QImage &sharpPicture() const { return m_sharpPicture; }
    void wantSharpPictures(bool want);

  private:
    QImage decode(const QString &nativePath);
    void loadSharpPicture();

    QString m_directory;
    std::optional<ProgramLocation> m_location;
    const FolderNames *m_names = &DiskFolderNames();
    QImage m_picture;
    std::u16string m_pictureName;
    QImage m_sharpPicture;
    bool m_wantsSharpPictures = false;
    struct PictureStamp {
        QString path;
        qint64 size = -1;
        QDateTime modified;
        bool operator==(const PictureStamp &) const = default;
    };
    PictureStamp m_pictureStamp; // of the file m_picture was decoded from
};

} // namespace lumora
