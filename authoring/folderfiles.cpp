/*
 * Gives the core's folder interface access to one directory on disk, converting between UTF-16
 * strings and QString. Single names are resolved through pathOf, and reading or loading starts
 * with exists, so a name that resolves to no regular file gives an empty result.
 */
#include "authoring/folderfiles.h"

#include "authoring/directorylisting.h"
#include "authoring/menufilewrite.h"
#include "core/menufilegatherer.h"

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

QString FolderFiles::pathOf(const std::u16string &name) const
{
    return PlainFilePath(m_directory, ToQString(name));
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
        // A failed read discards what was gathered, whereas the end of the file, a read of 0,
        // keeps it; an empty file therefore gives the gatherer's bytes and not nullopt.
        if (got < 0) {
            return std::nullopt;
        }
        if (got == 0 || !gatherer.add(std::string_view(chunk.constData(), std::size_t(got)))) {
            break;
        }
    }
    return gatherer.bytes();
}

std::optional<Size> FolderFiles::loadPicture(const std::u16string &name)
{
    if (!exists(name)) {
        return std::nullopt;
    }
    // Decoded into a local first, so a failed load leaves the previous picture in place.
    QImage image(pathOf(name));
    if (image.isNull()) {
        return std::nullopt;
    }
    m_picture = image;
    return Size{image.width(), image.height()};
}

} // namespace lumora
