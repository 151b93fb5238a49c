#pragma once

#include "editor/document/programfolder.h"
#include "platform/programlocation.h"

#include <QImage>

namespace lumora {

// The program directory on disk as the editor document sees it: names looked up without
// regard to letter case, bitmaps decoded by Qt. The last decoded picture is kept for the preview.
class DiskFolder : public ProgramFolder {
public:
    // A menu file larger than this is read only this far: no menu of 20 buttons comes near it,
    // and a huge file cannot make the editor grow without bound.
    static constexpr qint64 MaxMenuBytes = 16 * 1024 * 1024;

    explicit DiskFolder(ProgramLocation location) : m_location(std::move(location)) {}

    bool exists(const std::u16string &name) const override;
    std::optional<std::string> read(const std::u16string &name) const override;
    std::optional<Size> loadPicture(const std::u16string &name) override;

    QImage picture() const { return m_picture; }
    // The native path of a file of the folder, or empty when the name holds a path.
    QString nativePath(const QString &name) const;

private:
    ProgramLocation m_location;
    QImage m_picture;
};

} // namespace lumora
