#include "wizard/groupboxframe.h"

#include <QApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QImageReader>
#include <QPixmap>
#include <QPixmapCache>
#include <QStyle>

namespace lumora::wizard {

namespace {

const char *const FramePicture = ":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png";

// A number as QPixmap writes it into its cache keys: each byte in memory order, low digit first.
template <typename T> QString KeyDigits(T value)
{
    static const char digits[] = "0123456789abcdef";
    QString text;
    const auto *byte = reinterpret_cast<const unsigned char *>(&value);
    for (std::size_t i = 0; i < sizeof(T); ++i) {
        text += QLatin1Char(digits[byte[i] & 0xf]);
        text += QLatin1Char(digits[byte[i] >> 4]);
    }
    return text;
}

// The key under which QPixmap(name) finds a picture file it has read before: the file's path,
// time and size, and the kind of pixmap (0, a colour pixmap).
QString PixmapCacheKey(const QFileInfo &file)
{
    return QLatin1String("qt_pixmap") + file.absoluteFilePath() +
           KeyDigits(uint(file.lastModified().toSecsSinceEpoch())) + KeyDigits(quint64(file.size())) +
           KeyDigits(uint(0));
}

} // namespace

void PreloadGroupBoxFrame()
{
    if (QApplication::style()->name() != QLatin1String("fusion"))
        return;
    const QFileInfo file(QString::fromLatin1(FramePicture));
    const QString key = PixmapCacheKey(file);
    QPixmap cached;
    if (!file.exists() || QPixmapCache::find(key, &cached))
        return;
    QImageReader reader(file.filePath(), "png");
    reader.setAutoDetectImageFormat(false);
    const QImage picture = reader.read();
    if (!picture.isNull())
        QPixmapCache::insert(key, QPixmap::fromImage(picture));
}

} // namespace lumora::wizard
