/*
 * Copies a folder tree to another place and then adds the planned extra files, skipping whatever
 * is already there. The walk over the tree comes first, since it also makes the folders that the
 * extra files land in. Each file goes through WriteWhole(), and the first failure ends the run
 * with the counts so far. A later run skips the files already finished, because they then pass as
 * up to date.
 */
#include "medium/folderlayout.h"

#include "platform/atomicfile.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace lumora {

namespace {

// True when `destination` already holds what `source` holds: as big, and not older.
bool UpToDate(const QFileInfo &source, const QString &destination)
{
    // Only size and time are compared, not contents. A copy newer than its source gives a negative
    // difference and passes; one 1500 ms older passes, one 3000 ms older is copied again.
    const QFileInfo there(destination);
    // FAT keeps times to two seconds.
    return there.isFile() && there.size() == source.size() &&
           there.lastModified().msecsTo(source.lastModified()) <= 2000;
}

QString WriteWhole(const QString &destination, QIODevice &from, qint64 &bytes)
{
    return WriteStreamAtomically(destination, from, &bytes).error;
}

QString CopyFile(const QFileInfo &source, const QString &destination, qint64 &bytes)
{
    QFile from(source.filePath());
    if (!from.open(QIODevice::ReadOnly))
        return from.errorString();
    if (QString error = WriteWhole(destination, from, bytes); !error.isEmpty())
        return error;
    // A stick's file system may keep neither; the copy is whole all the same.
    QFile::setPermissions(destination, source.permissions());
    // The time goes on last, as writing would change it. It lets the next run's UpToDate() see
    // source and copy as equally old.
    QFile copy(destination);
    if (copy.open(QIODevice::ReadWrite))
        copy.setFileTime(source.lastModified(), QFileDevice::FileModificationTime);
    return {};
}

QString Write(const AddedFile &added, const QString &destination, qint64 &bytes)
{
    if (!added.source.isEmpty())
        return CopyFile(QFileInfo(added.source), destination, bytes);
    QByteArray content = added.bytes;
    QBuffer buffer(&content);
    buffer.open(QIODevice::ReadOnly);
    if (QString error = WriteWhole(destination, buffer, bytes); !error.isEmpty())
        return error;
    if (added.executable) {
        // These bits are added to those the new file has, so its read and write rights stay.
        QFile::setPermissions(destination, QFile::permissions(destination) | QFile::ExeOwner |
                                               QFile::ExeGroup | QFile::ExeOther);
    }
    return {};
}

} // namespace

LayoutResult LayOutMedium(const QString &root, const PackPlan &plan, const QString &folder)
{
    LayoutResult result;
    const QDir source(root);
    if (!QDir().mkpath(folder))
        return {false, QStringLiteral("cannot make the folder %1").arg(folder), 0, 0, {}};
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        // For a root /m, the file /m/a/b.txt gives a/b.txt here, and its destination is that path
        // below the target folder.
        const QString below = source.relativeFilePath(info.filePath());
        const QString destination = folder + u'/' + below;
        // Links are sorted out first: isDir() and isFile() look through a link at what it points
        // to.
        if (info.isSymLink())
            continue; // a stick's file system holds no links, and neither does Joliet
        if (info.isDir()) {
            if (!QDir().mkpath(destination)) {
                return {false, QStringLiteral("cannot make the folder %1").arg(destination), result.bytes,
                        result.files, result.copied};
            }
            continue;
        }
        if (!info.isFile())
            continue;
        ++result.files;
        if (UpToDate(info, destination))
            continue;
        if (const QString error = CopyFile(info, destination, result.bytes); !error.isEmpty()) {
            return {false, QStringLiteral("%1: %2").arg(destination, error), result.bytes, result.files,
                    result.copied};
        }
        result.copied.append(below);
    }
    for (const AddedFile &added : plan.added) {
        const QString destination = folder + u'/' + added.path;
        ++result.files;
        if (!added.source.isEmpty() && UpToDate(QFileInfo(added.source), destination))
            continue;
        // Planned bytes have no time of their own to compare, so the content itself decides; a
        // file that cannot be opened is written again.
        if (added.source.isEmpty() && QFileInfo(destination).isFile()) {
            QFile there(destination);
            if (there.open(QIODevice::ReadOnly) && there.readAll() == added.bytes)
                continue;
        }
        if (const QString error = Write(added, destination, result.bytes); !error.isEmpty()) {
            return {false, QStringLiteral("%1: %2").arg(destination, error), result.bytes, result.files,
                    result.copied};
        }
        result.copied.append(added.path);
    }
    result.ok = true;
    return result;
}

} // namespace lumora
