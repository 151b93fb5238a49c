#pragma once

#include "platform/outcome.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <string_view>

namespace lumora {

// Replaces a file whole: the new bytes go to a temporary file beside it, which is written out to
// the disk and only then renamed over the old file. Until the rename the old file stays as it
// was; a failure at any step removes the temporary file and leaves the old one.
//
// The temporary file is named ".lumora-HHHHHHHH-XXXXXX": eight hexadecimal digits that stand for
// the file's name, then six letters or digits. Its length is fixed, so a file whose name is as long
// as the file system allows can be replaced all the same. It is locked while it is written. A save
// cut short by a kill or a power cut leaves one such file behind; begin() removes those that stand
// for the same file name and that no running save holds, and nothing else.
//
// Only a regular file (or a link to one, or any link that is to be replaced) is replaced: a
// device, a pipe, a socket or a folder under the name is refused and stays as it is.
class AtomicFile {
  public:
    // A link at `path`: followed to the file it names (the editor's Save of a menu opened by its
    // link), or replaced by the new file, never written through (what is made into a folder).
    enum class Links { Follow, Replace };

    explicit AtomicFile(const QString &path, Links links = Links::Follow);
    ~AtomicFile(); // an unfinished file is removed
    AtomicFile(const AtomicFile &) = delete;
    AtomicFile &operator=(const AtomicFile &) = delete;

    // Removes the leftovers of earlier saves of this file, then creates the temporary file.
    bool begin();
    // All of the bytes, or false (a full disk included).
    bool write(std::string_view bytes);
    // Writes the file out to the disk; the old one is still in place. Files that are replaced
    // together are all written out before the first is put in place.
    bool writeOut();
    // Writes the file out to the disk (unless writeOut did) and puts it in place of the old one.
    bool commit();
    // Drops the temporary file; the old file stays.
    void cancel();

    QString path() const { return m_path; }
    QString temporaryPath() const { return m_temporary; }
    // The system's reason for the last failure.
    QString errorString() const { return m_error; }

  private:
    bool fail(int reason);

    QString m_path;
    QString m_temporary;
    QString m_error;
    int m_descriptor = -1;
    bool m_written = false;
    Links m_links = Links::Follow;
};

// The steps of AtomicFile in one call.
Outcome WriteFileAtomically(const QString &path, std::string_view bytes,
                            AtomicFile::Links links = AtomicFile::Links::Follow);
Outcome WriteFileAtomically(const QString &path, const QByteArray &bytes,
                            AtomicFile::Links links = AtomicFile::Links::Follow);
// Everything `from` holds to its end, written the same way a chunk at a time (a copy of a file of
// any size); adds the bytes written to *bytes when given.
Outcome WriteStreamAtomically(const QString &path, QIODevice &from, qint64 *bytes = nullptr,
                              AtomicFile::Links links = AtomicFile::Links::Follow);
// The same into a begun file, which stays begun (not committed) on success.
Outcome WriteStream(AtomicFile &to, QIODevice &from, qint64 *bytes = nullptr);

// What the name of a save's target holds, for a save that treats a link there as `links` says.
enum class WriteTarget {
    Absent,  // nothing: the save makes the file
    File,    // a regular file, or a link to one, or a link to be replaced: the save replaces it
    Folder,  // refused
    NotAFile // a device, a pipe or a socket, or a link to one that is followed: refused
};
WriteTarget KindOfWriteTarget(const QString &path, AtomicFile::Links links = AtomicFile::Links::Follow);

// The start of the names of the temporary files of saves of `fileName`, before their six
// characters: ".lumora-" and eight hexadecimal digits and "-".
QString TemporaryStem(const QString &fileName);

// True when `entry` is the name of a temporary file of a save of `fileName`.
bool IsTemporaryOf(const QString &fileName, const QString &entry);

// Removes the temporary files that earlier saves of `path` left behind, except those that a
// running save holds. Returns how many were removed.
int RemoveLeftoverTemporaries(const QString &path);

} // namespace lumora
