#pragma once

#include "core/programfolder.h"

#include <QImage>
#include <QString>

namespace lumora {

// The program directory on disk (Qt on POSIX). A name is looked up without regard to letter case, as on the
// file systems menus are authored on; a name that holds a path character names no file.
class FolderFiles : public ProgramFolder {
  public:
    explicit FolderFiles(const QString &directory) : m_directory(directory) {}

    QString directory() const { return m_directory; }
    // The native path of `name` in the directory: the existing spelling when there is one.
    QString pathOf(const std::u16string &name) const;

    std::vector<std::u16string> list(const std::u16string &pattern) const override;
    bool exists(const std::u16string &name) const override;
    std::optional<std::string> read(const std::u16string &name) const override;
    std::optional<Size> loadPicture(const std::u16string &name) override;

    // The picture the last successful loadPicture decoded.
    const QImage &picture() const { return m_picture; }

  private:
    QString m_directory;
    QImage m_picture;
};

} // namespace lumora
