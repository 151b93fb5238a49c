#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <string_view>

namespace lumora {

// Replaces a file whole: the new bytes go to a temporary file beside it, which is written out to
// the disk and only then renamed over the old file. Until the rename the old file stays as it
// was; a failure at any step removes the temporary file and leaves the old one.
//
// The temporary file is named "<name>.lumora-save-XXXXXX" (six letters or digits) and is locked
// while it is written. A save cut short by a kill or a power cut leaves one such file behind;
// begin() removes those of the same file name that no running save holds, and nothing else.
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

struct WriteResult {
    bool ok = false;
    QString error; // the system's reason when not ok
};
// The steps of AtomicFile in one call.
WriteResult WriteFileAtomically(const QString &path, std::string_view bytes,
                                AtomicFile::Links links = AtomicFile::Links::Follow);
WriteResult WriteFileAtomically(const QString &path, const QByteArray &bytes,
                                AtomicFile::Links links = AtomicFile::Links::Follow);
// Everything `from` holds to its end, written the same way a chunk at a time (a copy of a file of
// any size); adds the bytes written to *bytes when given.
WriteResult WriteStreamAtomically(const QString &path, QIODevice &from, qint64 *bytes = nullptr,
                                  AtomicFile::Links links = AtomicFile::Links::Follow);
// The same into a begun file, which stays begun (not committed) on success.
WriteResult WriteStream(AtomicFile &to, QIODevice &from, qint64 *bytes = nullptr);

// The marker between a file's name and the six characters of its temporary files.
extern const char *const TemporaryMarker; // ".lumora-save-"

// True when `entry` is the name of a temporary file of a save of `fileName`.
bool IsTemporaryOf(const QString &fileName, const QString &entry);

// Removes the temporary files that earlier saves of `path` left behind, except those that a
// running save holds. Returns how many were removed.
int RemoveLeftoverTemporaries(const QString &path);

} // namespace lumora
