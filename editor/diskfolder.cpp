#include "editor/diskfolder.h"

#include <QFile>
#include <QImageReader>

namespace lumora {

namespace {

// Every file a menu names lies in the program directory itself: a name holding a path
// (however it came into a menu file) names nothing.
bool IsPlainName(const QString &name)
{
    return !name.isEmpty() && !name.contains(QLatin1Char('\\')) && !name.contains(QLatin1Char('/')) &&
           !name.contains(QLatin1Char(':')) && name != QLatin1String(".") && name != QLatin1String("..");
}

QString DosPathIn(const ProgramLocation &location, const QString &name)
{
    QString directory = location.dosDirectory();
    if (!directory.endsWith(QLatin1Char('\\')))
        directory += QLatin1Char('\\');
    return directory + name;
}

} // namespace

QString DiskFolder::nativePath(const QString &name) const
{
    if (!IsPlainName(name))
        return {};
    return m_location.nativePath(DosPathIn(m_location, name));
}

bool DiskFolder::exists(const std::u16string &name) const
{
    const QString plain = QString::fromStdU16String(name);
    return IsPlainName(plain) && m_location.fileExists(DosPathIn(m_location, plain));
}

std::optional<std::string> DiskFolder::read(const std::u16string &name) const
{
    if (!exists(name))
        return std::nullopt;
    QFile file(nativePath(QString::fromStdU16String(name)));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.read(MaxMenuBytes);
    return std::string(bytes.constData(), size_t(bytes.size()));
}

std::optional<Size> DiskFolder::loadPicture(const std::u16string &name)
{
    if (!exists(name))
        return std::nullopt;
    const QString path = nativePath(QString::fromStdU16String(name));
    // Media are authored with BMP backgrounds; anything else Qt reads is welcome too.
    QImageReader bmp(path, "bmp");
    QImage image = bmp.read();
    if (image.isNull()) {
        QImageReader any(path);
        any.setDecideFormatFromContent(true);
        image = any.read();
    }
    if (image.isNull())
        return std::nullopt;
    m_picture = image;
    return Size{m_picture.width(), m_picture.height()};
}

} // namespace lumora
