#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

namespace lumora {

// What a name in a folder is, as the file system keeps it.
struct EntryStamp {
    enum class Kind { None, File, Folder, Link, Other };
    Kind kind = Kind::None;
    int64_t size = 0;
    int64_t modifiedNs = 0; // since the epoch, to the nanosecond the file system keeps
    unsigned mode = 0;      // the permission bits
    uint64_t device = 0;
    uint64_t inode = 0;
};

// A folder held open by its descriptor. Names inside are bytes as the file system keeps them
// (not UTF-8 where the disk says otherwise), one name each, never a path: nothing done through a
// handle follows a link unless it says so, so a link inside the folder is never written through.
class FolderHandle {
  public:
    FolderHandle() = default;
    ~FolderHandle();
    FolderHandle(FolderHandle &&other) noexcept;
    FolderHandle &operator=(FolderHandle &&other) noexcept;
    FolderHandle(const FolderHandle &) = delete;
    FolderHandle &operator=(const FolderHandle &) = delete;

    // The folder at `path`, made with its parents when missing; a link in the path given is
    // followed, as any program follows the folder it is told to write to.
    static FolderHandle MakeAndOpen(const QByteArray &path, QString *error);
    static FolderHandle Open(const QByteArray &path, QString *error);

    bool isOpen() const { return m_descriptor >= 0; }
    int descriptor() const { return m_descriptor; }
    // The file system the folder is on.
    uint64_t device() const;

    // The names in the folder but "." and "..".
    bool list(std::vector<QByteArray> &names, QString *error) const;
    // Kind::None when the name is not there; `follow` takes a link to what it names.
    EntryStamp stat(const QByteArray &name, bool follow, QString *error = nullptr) const;
    // A folder inside, by name; a link is followed only when `follow`.
    FolderHandle openFolder(const QByteArray &name, bool follow, QString *error) const;
    // A file inside for reading: never blocks (a FIFO put in its place is refused), and only a
    // regular file opens. `follow` takes a link to what it names. -1 on failure; `stamp` is that
    // of the file opened.
    int openFileToRead(const QByteArray &name, bool follow, EntryStamp &stamp, QString *error) const;
    // A new file of a short name of fixed length (`TemporaryPrefix` and six letters or digits)
    // that no other file has; the descriptor, or -1.
    int createTemporary(QByteArray &name, QString *error) const;
    // True when this process may read the file (a file of mode 000 is not, for a normal user).
    bool canRead(const QByteArray &name, QString *error) const;
    // A new file in the folder with no name (it vanishes when closed unless giveName names it);
    // -1 where the file system cannot make one.
    int createUnnamed() const;
    // Names a file of createUnnamed; fails when the name is taken.
    bool giveName(int unnamed, const QByteArray &name, QString *error) const;
    bool makeFolder(const QByteArray &name, QString *error) const;
    // Puts `from` in the place of `to`: a link under `to` is replaced, never followed.
    bool rename(const QByteArray &from, const QByteArray &to, QString *error) const;
    // A file or a link; a folder with everything in it.
    bool remove(const QByteArray &name, QString *error) const;
    // Writes out the folder's entries (the renames in it).
    bool sync(QString *error) const;
    // Writes out everything of the file system the folder is on.
    bool syncFileSystem(QString *error) const;
    // How finely the file system keeps a modification time, in nanoseconds (FAT: two seconds).
    int64_t timeGranularityNs() const;

  private:
    explicit FolderHandle(int descriptor) : m_descriptor(descriptor) {}
    int m_descriptor = -1;
    mutable uint64_t m_device = 0;
};

extern const char *const TemporaryPrefix; // ".lumora-"
// True when `name` is one that createTemporary gives.
bool IsTemporaryName(const QByteArray &name);

// The stamp of an open file.
EntryStamp StampOf(int descriptor);
// Every byte of `from` to its end into `to`, each read and write checked. False with the
// system's reason and `readFailed` set when the reading failed; `bytes` counts what was read.
bool CopyBytes(int from, int to, int64_t &bytes, bool &readFailed, QString *error);
// All of `bytes` into `to`.
bool WriteBytes(int to, const QByteArray &bytes, QString *error);
// Sets the permission bits and the modification time (to the nanosecond) of an open file; a file
// system that keeps neither (FAT) keeps what it can.
void SetModeAndTime(int descriptor, unsigned mode, int64_t modifiedNs);
void SetMode(int descriptor, unsigned mode);
// The permission bits a new file gets from the user's mask.
unsigned NewFileMode();
bool CloseChecked(int descriptor, QString *error);

// Raises the number of files this process may hold open as far as the system lets it; that number.
int RaiseOpenFileLimit();

// A name for messages: UTF-8 shown as it is, any other byte as \xNN.
QString ShownName(const QByteArray &name);

} // namespace lumora
