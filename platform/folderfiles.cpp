/*
 * Finds, reads and decodes the files of one program directory. Paths come from pathOf, which takes
 * plain names in that folder or, when a ProgramLocation was given, resolves DOS paths below it;
 * read and loadPicture ask exists first, so a folder or a FIFO is turned down before it is opened.
 * loadPicture keeps the picture, its name and the stamp of its file, and the sharp twin is derived
 * from the first two. A load that fails leaves the earlier picture in place.
 */
#include "platform/folderfiles.h"

#include "core/menufilegatherer.h"
#include "core/sharppicture.h"
#include "platform/backgroundimage.h"
#include "platform/directorylisting.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace lumora {

namespace {

QString ToQString(const std::u16string &text)
{
    return QString::fromUtf16(text.data(), qsizetype(text.size()));
}

} // namespace

bool IsPlainFileName(const QString &name)
{
    return !name.isEmpty() && !name.contains(u'/') && !name.contains(u'\\') && !name.contains(u':') &&
           name != QLatin1String(".") && name != QLatin1String("..");
}

QString PlainFilePath(const QString &folder, const QString &name)
{
    if (!IsPlainFileName(name))
        return {};
    const QDir dir(folder);
    // The exact spelling wins: with both Back.bmp and back.bmp present, each name reaches its own
    // file without listing the folder.
    if (QFileInfo(dir.filePath(name)).isFile())
        return dir.filePath(name);
    // Sorted, so the same spelling is picked each time when several match. The filter also admits
    // FIFOs and broken links, so a caller must still test the result.
    const QStringList entries = dir.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString &entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    }
    return dir.filePath(name);
}

QString FolderFiles::pathOf(const std::u16string &name) const
{
    if (!m_location)
        return PlainFilePath(m_directory, ToQString(name));
    if (name.empty())
        return {};
    return m_location->nativePath(m_location->dosPathOf(ToQString(name)), *m_names);
}

std::vector<std::u16string> FolderFiles::list(const std::u16string &pattern) const
{
    std::vector<std::u16string> names;
    for (const QString &name : ListMatchingFiles(m_directory, ToQString(pattern))) {
        names.push_back(name.toStdU16String());
    }
    return names;
}

bool FolderFiles::exists(const std::u16string &name) const
{
    const QString path = pathOf(name);
    return !path.isEmpty() && QFileInfo(path).isFile();
}

std::optional<std::string> FolderFiles::read(const std::u16string &name) const
{
    if (!exists(name)) {
        return std::nullopt;
    }
    QFile file(pathOf(name));
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    // Only what the reader uses is kept, so a huge file costs little and reads as a whole one.
    MenuFileGatherer gatherer;
    QByteArray chunk(64 * 1024, Qt::Uninitialized);
    while (gatherer.wantsMore()) {
        const qint64 got = file.read(chunk.data(), chunk.size());
        // A read error drops the bytes gathered so far, so part of a menu is not taken for the
        // whole.
        if (got < 0) {
            return std::nullopt;
        }
        if (got == 0 || !gatherer.add(std::string_view(chunk.constData(), std::size_t(got)))) {
            break;
        }
    }
    return gatherer.takeBytes();
}

std::optional<Size> FolderFiles::loadPicture(const std::u16string &name)
{
    if (!exists(name)) {
        return std::nullopt;
    }
    const QImage image = decode(pathOf(name));
    if (image.isNull()) {
        return std::nullopt;
    }
    m_picture = image;
    m_pictureName = name;
    loadSharpPicture();
    return Size{image.width(), image.height()};
}

void FolderFiles::wantSharpPictures(bool want)
{
    m_wantsSharpPictures = want;
    if (!m_pictureName.empty())
        loadSharpPicture();
}

void FolderFiles::loadSharpPicture()
{
    m_sharpPicture = QImage();
    const std::u16string name = SharpPictureName(m_pictureName);
    if (!m_wantsSharpPictures || !exists(name))
        return;
    // Read directly, since decode would replace the stamp that belongs to m_picture. A 640x480
    // picture takes only a 1280x960 twin.
    const QImage sharp = ReadBackgroundImage(pathOf(name));
    if (IsSharpPictureSize(Size{m_picture.width(), m_picture.height()}, Size{sharp.width(), sharp.height()}))
        m_sharpPicture = sharp;
}

// The player's start-up reads the same menu twice, and sub-menus often share a background: a
// file that has not changed since it was decoded is not decoded again.
QImage FolderFiles::decode(const QString &nativePath)
{
    const QFileInfo info(nativePath);
    const PictureStamp stamp{info.absoluteFilePath(), info.size(), info.lastModified()};
    if (stamp == m_pictureStamp && !m_picture.isNull())
        return m_picture;
    QImage image = ReadBackgroundImage(nativePath);
    // The caller must store the image as m_picture, or the stamp would describe another file.
    // After a failure the stamp has size -1, which no file matches.
    m_pictureStamp = image.isNull() ? PictureStamp{} : stamp;
    return image;
}

} // namespace lumora
