/*
 * Helpers that do their whole job in one call and, where something can fail, say so only through
 * what they return.
 */
#include "tests/support/files.h"

#include <QDir>
#include <QFile>
#include <QImage>

namespace lumora::test {

QByteArray FileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // Opening for writing empties a file already there; a write cut short also counts as failure.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

bool WriteBitmap(const QString &path, QSize size, QColor colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image.save(path, "BMP");
}

bool CopyFolder(const QString &from, const QString &to)
{
    const QDir source(from);
    for (const QString &name : source.entryList(QDir::Files)) {
        // QFile::copy never replaces a file, so a name already taken ends the copying with false,
        // and files copied before it stay.
        if (!QFile::copy(source.filePath(name), QDir(to).filePath(name)))
            return false;
    }
    return true;
}

QString TestData(const QString &relativePath)
{
    return QStringLiteral(LUMORA_TEST_DATA "/") + relativePath;
}

} // namespace lumora::test
