/*
 * Serves files of the program directory by their DOS paths, which the location turns into native
 * ones before anything is opened. It also keeps the last decoded background with a stamp of its
 * file, and the two must change together for bitmap() to reuse the right picture.
 */
#include "player/menufolder.h"

#include "core/playermessages.h"
#include "platform/backgroundimage.h"
#include "platform/menufileread.h"
#include "view/coreconvert.h"

#include <QFile>
#include <QFileInfo>

namespace lumora {

std::optional<Message> ProgramDirectoryRefusal(const ProgramLocation &location)
{
    const std::u16string directory = ToCore(location.dosDirectory());
    if (IsRootDirectory(directory))
        return ToQt(RootDirectoryMessage(directory));
    if (!location.hasDosForm())
        return ToQt(BackslashFolderMessage(ToCore(location.nativeDirectory())));
    return std::nullopt;
}

bool MenuFolder::fileExists(const std::u16string &path)
{
    return m_location.fileExists(ToQt(path));
}

bool MenuFolder::readFile(const std::u16string &path, std::string &bytes)
{
    // A file that cannot be opened leaves bytes as they were.
    QFile file(m_location.nativePath(ToQt(path)));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    bytes = ReadMenuFileBytes(file);
    return true;
}

bool MenuFolder::decodeBackground(const std::u16string &path, Size &pixels)
{
    // On failure both the old picture and pixels stay untouched.
    const QImage image = bitmap(m_location.nativePath(ToQt(path)));
    if (image.isNull())
        return false;
    m_background = image;
    pixels = ToCore(image.size());
    return true;
}

// Start-up reads the same menu twice, and sub-menus often share a background: a bitmap file that
// has not changed since it was decoded is not decoded again.
QImage MenuFolder::bitmap(const QString &nativePath)
{
    const QFileInfo info(nativePath);
    const BitmapStamp stamp{info.absoluteFilePath(), info.size(), info.lastModified()};
    if (stamp == m_bitmapStamp && !m_background.isNull())
        return m_background;
    QImage image = ReadBackgroundImage(nativePath);
    // A failed decode clears the stamp. With the failed file's stamp kept, a second try would
    // match it and return the older picture still in m_background as if it had been decoded.
    m_bitmapStamp = image.isNull() ? BitmapStamp{} : stamp;
    return image;
}

} // namespace lumora
