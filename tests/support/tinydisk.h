#pragma once

#include <QString>
#include <QTemporaryDir>

namespace lumora::test {

// A 16 KiB tmpfs mounted on a temporary folder, filled on demand so that exactly `room` bytes
// stay free. Mounting needs root; mounted() is false where it is not permitted.
class TinyDisk {
  public:
    static constexpr qint64 Size = 16 * 1024;

    TinyDisk();
    ~TinyDisk();
    TinyDisk(const TinyDisk &) = delete;
    TinyDisk &operator=(const TinyDisk &) = delete;

    bool mounted() const { return m_mounted; }
    QString path() const { return m_dir.path(); }
    QString filePath(const QString &name) const { return m_dir.filePath(name); }

    // Fills the disk with the file "filler" and gives back what leaves `room` bytes free (a
    // whole number of pages: tmpfs hands out space by the page). False when that failed.
    bool leaveRoom(qint64 room);
    qint64 freeBytes() const;

  private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
};

} // namespace lumora::test
