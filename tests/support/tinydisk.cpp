/*
 * Keeps a small tmpfs mounted for the life of the object. Without root or after a failed mount,
 * m_mounted stays false and the destructor has nothing to unmount.
 */
#include "tests/support/tinydisk.h"

#include <QByteArray>
#include <QFile>
#include <QProcess>

#include <fcntl.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace lumora::test {

TinyDisk::TinyDisk()
{
    if (!m_dir.isValid() || ::geteuid() != 0)
        return;
    QProcess mount;
    mount.start(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                          QStringLiteral("size=16k"), QStringLiteral("tmpfs"), m_dir.path()});
    m_mounted =
        mount.waitForFinished(30000) && mount.exitStatus() == QProcess::NormalExit && mount.exitCode() == 0;
}

TinyDisk::~TinyDisk()
{
    // Runs before m_dir is destroyed, which removes the folder; a folder still mounted on cannot
    // be removed.
    if (m_mounted)
        QProcess::execute(QStringLiteral("umount"), {m_dir.path()});
}

qint64 TinyDisk::freeBytes() const
{
    struct statvfs info {};
    if (::statvfs(QFile::encodeName(m_dir.path()).constData(), &info) != 0)
        return -1;
    return qint64(info.f_bavail) * qint64(info.f_frsize);
}

bool TinyDisk::leaveRoom(qint64 room)
{
    const QByteArray path = QFile::encodeName(filePath(QStringLiteral("filler")));
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    const QByteArray page(4096, 'f');
    // Writes until the disk takes no more; a partial write just goes round again.
    while (::write(fd, page.constData(), std::size_t(page.size())) > 0) {
    }
    const off_t filled = ::lseek(fd, 0, SEEK_END);
    // With 4096-byte pages and an otherwise empty disk, filler reaches 16384 bytes; for a room of
    // 4096 it is cut to 12288. The free space is then measured, not assumed.
    const bool given = ::ftruncate(fd, filled > room ? filled - room : 0) == 0;
    ::close(fd);
    return given && freeBytes() == room;
}

} // namespace lumora::test
