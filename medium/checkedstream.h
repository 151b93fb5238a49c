#pragma once

#include "medium/sourcewalk.h"

#include <QString>

#include <memory>
#include <mutex>

// libisofs's stream type, complete only to its C users.
struct iso_stream;

namespace lumora {

// The first thing that went wrong while the files of an image were read. The image generator
// reads them on a thread of its own.
class ReadFailures {
  public:
    void note(const QString &failure);
    QString first() const;

  private:
    mutable std::mutex m_lock;
    QString m_first;
};

// A file's bytes for the image, read from `entry.real` below the folder open as `root` (held open
// as long as the image lives). Before the first byte the file must still be the one the walk saw
// (the same file, size and modification time), every read is checked, and a file that shrinks, grows
// or changes while it is read fails the image: each such failure is noted in `failures`, naming the
// file, and the image generator is told that the read failed.
iso_stream *NewCheckedStream(int root, const SourceEntry &entry, std::shared_ptr<ReadFailures> failures);

} // namespace lumora
