/*
 * Works on folders and files through open descriptors, so a name is resolved in the folder held
 * open even if that folder is moved meanwhile. A new file can be put in place in two ways:
 * createTemporary followed by rename replaces what has the name, while createUnnamed followed by
 * giveName refuses a name that is taken. The free functions fill such a file, set its mode and
 * time and close it. A FolderHandle closes its own descriptor; the file descriptors handed out as
 * numbers are the caller's to close.
 */
#include "platform/folderhandle.h"

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <random>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace lumora {

const char *const TemporaryPrefix = ".lumora-";

namespace {

// createTemporary and IsTemporaryName share this length and the prefix: 8 bytes of prefix and 6 of
// suffix make names of 14 bytes.
constexpr int SuffixLength = 6;
constexpr int64_t NsPerSecond = 1000000000;

// The default reason is errno as it stands at the call, so no other system call may come between
// the failure and this. It returns false so that a caller can write "call succeeded ||
// Fail(error)"; a null `error` is accepted.
bool Fail(QString *error, int reason = errno)
{
    if (error)
        *error = QString::fromLocal8Bit(std::strerror(reason));
    return false;
}

EntryStamp FromStat(const struct stat &info)
{
    EntryStamp stamp;
    if (S_ISREG(info.st_mode)) {
        stamp.kind = EntryStamp::Kind::File;
    } else if (S_ISDIR(info.st_mode)) {
        stamp.kind = EntryStamp::Kind::Folder;
    } else if (S_ISLNK(info.st_mode)) {
        stamp.kind = EntryStamp::Kind::Link;
    } else {
        stamp.kind = EntryStamp::Kind::Other;
    }
    stamp.size = info.st_size;
    stamp.modifiedNs = int64_t(info.st_mtim.tv_sec) * NsPerSecond + info.st_mtim.tv_nsec;
    // The mask drops the file type, which `kind` already tells, and keeps the set-id and sticky
    // bits beside the permissions.
    stamp.mode = info.st_mode & 07777;
    stamp.device = info.st_dev;
    stamp.inode = info.st_ino;
    return stamp;
}

} // namespace

FolderHandle::~FolderHandle()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

FolderHandle::FolderHandle(FolderHandle &&other) noexcept : m_descriptor(other.m_descriptor)
{
    other.m_descriptor = -1;
}

FolderHandle &FolderHandle::operator=(FolderHandle &&other) noexcept
{
    // Without this test, assigning a handle to itself would close the descriptor it goes on
    // holding.
    if (this != &other) {
        if (m_descriptor >= 0)
            ::close(m_descriptor);
        m_descriptor = other.m_descriptor;
        other.m_descriptor = -1;
    }
    return *this;
}

FolderHandle FolderHandle::Open(const QByteArray &path, QString *error)
{
    // O_DIRECTORY makes the call fail on anything but a folder. A failure still returns a handle,
    // one whose isOpen is false.
    const int descriptor = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        Fail(error);
    return FolderHandle(descriptor);
}

FolderHandle FolderHandle::MakeAndOpen(const QByteArray &path, QString *error)
{
    // For "/a/b/c" this makes "/a" and "/a/b", then the whole path; the search starts at 1 to pass
    // over the leading slash. The results of mkdir are ignored because a folder that exists
    // already also counts as an error there; one that could not be made shows when Open fails.
    for (qsizetype slash = path.indexOf('/', 1); slash > 0; slash = path.indexOf('/', slash + 1))
        ::mkdir(path.left(slash).constData(), 0777);
    ::mkdir(path.constData(), 0777);
    return Open(path, error);
}

bool FolderHandle::list(std::vector<QByteArray> &names, QString *error) const
{
    // closedir closes the descriptor it was given, so the listing works on a duplicate. The
    // duplicate shares its read position with m_descriptor, and without the rewind a second
    // listing would start where the last one ended.
    const int copy = ::fcntl(m_descriptor, F_DUPFD_CLOEXEC, 0);
    if (copy < 0)
        return Fail(error);
    DIR *folder = ::fdopendir(copy);
    if (!folder) {
        ::close(copy);
        return Fail(error);
    }
    ::rewinddir(folder);
    // readdir returns null both at the end and on an error; only errno tells them apart, so it is
    // cleared before each call and saved before closedir can change it.
    errno = 0;
    while (const dirent *entry = ::readdir(folder)) {
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
            names.emplace_back(entry->d_name);
        errno = 0;
    }
    const int reason = errno;
    ::closedir(folder);
    return reason == 0 || Fail(error, reason);
}

EntryStamp FolderHandle::stat(const QByteArray &name, bool follow, QString *error) const
{
    struct stat info {};
    if (::fstatat(m_descriptor, name.constData(), &info, follow ? 0 : AT_SYMLINK_NOFOLLOW) != 0) {
        // A missing name is an answer and not an error: `error` stays untouched. Other failures
        // also return Kind::None, so only `error` tells the two apart. With `follow`, a link to
        // nothing counts as missing.
        if (errno != ENOENT)
            Fail(error);
        return {};
    }
    return FromStat(info);
}

FolderHandle FolderHandle::openFolder(const QByteArray &name, bool follow, QString *error) const
{
    const int descriptor = ::openat(m_descriptor, name.constData(),
                                    O_RDONLY | O_DIRECTORY | O_CLOEXEC | (follow ? 0 : O_NOFOLLOW));
    if (descriptor < 0)
        Fail(error);
    return FolderHandle(descriptor);
}

uint64_t FolderHandle::device() const
{
    if (m_device == 0)
        m_device = StampOf(m_descriptor).device;
    return m_device;
}

int FolderHandle::openFileToRead(const QByteArray &name, bool follow, EntryStamp &stamp, QString *error) const
{
    // O_NONBLOCK lets the open of a FIFO without a writer return at once, and O_NOCTTY keeps a
    // terminal from becoming the controlling one. The type is checked on the open descriptor, so
    // the file checked is the file read.
    const int descriptor = ::openat(m_descriptor, name.constData(),
                                    O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (follow ? 0 : O_NOFOLLOW));
    if (descriptor < 0) {
        Fail(error);
        return -1;
    }
    struct stat info {};
    const bool regular = ::fstat(descriptor, &info) == 0 && S_ISREG(info.st_mode);
    if (!regular) {
        Fail(error);
        // A mode of 0 means fstat itself failed and its reason stands. Otherwise nothing failed,
        // errno says nothing useful, and the text is replaced.
        if (error && info.st_mode != 0)
            *error = QStringLiteral("not a regular file");
        ::close(descriptor);
        return -1;
    }
    // O_NONBLOCK does nothing to a regular file: its reads wait for the disk all the same.
    stamp = FromStat(info);
    return descriptor;
}

int FolderHandle::createTemporary(QByteArray &name, QString *error) const
{
    static const char Letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    static std::mt19937 random{std::random_device{}()};
    // Letters holds 62 characters and a closing null, so sizeof is 63 and the last index to pick
    // is 61.
    std::uniform_int_distribution<int> pick(0, int(sizeof(Letters)) - 2);
    for (int tries = 0; tries < 100; ++tries) {
        name = TemporaryPrefix;
        for (int i = 0; i < SuffixLength; ++i)
            name += Letters[pick(random)];
        // O_EXCL fails with EEXIST when the name is taken, even by a link, and another name is
        // tried. Mode 0600 keeps the content to its owner until the final mode is set.
        const int descriptor = ::openat(m_descriptor, name.constData(),
                                        O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (descriptor >= 0)
            return descriptor;
        if (errno != EEXIST) {
            Fail(error);
            return -1;
        }
    }
    Fail(error, EEXIST);
    return -1;
}

bool FolderHandle::canRead(const QByteArray &name, QString *error) const
{
    // AT_EACCESS tests with the effective user, as opening the file would; the default is the real
    // user.
    return ::faccessat(m_descriptor, name.constData(), R_OK, AT_EACCESS) == 0 || Fail(error);
}

int FolderHandle::createUnnamed() const
{
    // O_EXCL must not be added here: with O_TMPFILE it would forbid naming the file later.
    return ::openat(m_descriptor, ".", O_WRONLY | O_TMPFILE | O_CLOEXEC, 0600);
}

bool FolderHandle::giveName(int unnamed, const QByteArray &name, QString *error) const
{
    // Through /proc, which needs no privilege (linking the descriptor itself does).
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(unnamed);
    // The /proc entry is itself a link; AT_SYMLINK_FOLLOW makes the new name point to the open
    // file and not to that entry.
    return ::linkat(AT_FDCWD, self.constData(), m_descriptor, name.constData(), AT_SYMLINK_FOLLOW) == 0 ||
           Fail(error);
}

bool FolderHandle::makeFolder(const QByteArray &name, QString *error) const
{
    return ::mkdirat(m_descriptor, name.constData(), 0777) == 0 || Fail(error);
}

bool FolderHandle::rename(const QByteArray &from, const QByteArray &to, QString *error) const
{
    return ::renameat(m_descriptor, from.constData(), m_descriptor, to.constData()) == 0 || Fail(error);
}

bool FolderHandle::remove(const QByteArray &name, QString *error) const
{
    if (::unlinkat(m_descriptor, name.constData(), 0) == 0)
        return true;
    // These two are what unlinking a folder can give. EPERM may also mean a file that must not be
    // deleted; openFolder then fails on it and gives the reason.
    if (errno != EISDIR && errno != EPERM)
        return Fail(error);
    // A link is not followed, so the removal cannot leave the tree. Each level keeps one
    // descriptor open while its entries go, and the first failure stops the work with part of the
    // tree already removed.
    const FolderHandle inside = openFolder(name, false, error);
    if (!inside.isOpen())
        return false;
    std::vector<QByteArray> names;
    if (!inside.list(names, error))
        return false;
    for (const QByteArray &entry : names) {
        if (!inside.remove(entry, error))
            return false;
    }
    return ::unlinkat(m_descriptor, name.constData(), AT_REMOVEDIR) == 0 || Fail(error);
}

bool FolderHandle::sync(QString *error) const
{
    // A folder that cannot be synced (some network file systems) has still taken the renames.
    return ::fsync(m_descriptor) == 0 || errno == EINVAL || Fail(error);
}

bool FolderHandle::syncFileSystem(QString *error) const
{
    return ::syncfs(m_descriptor) == 0 || Fail(error);
}

int64_t FolderHandle::timeGranularityNs() const
{
    constexpr long Fat = 0x4d44, Exfat = 0x2011bab0, Ntfs = 0x5346544e;
    struct statfs info {};
    // A file system that cannot be asked is treated like one not listed below: as keeping every
    // nanosecond.
    if (::fstatfs(m_descriptor, &info) != 0)
        return 1;
    switch (long(info.f_type)) {
    case Fat:
        return 2 * NsPerSecond;
    case Exfat:
        return 10000000;
    case Ntfs:
        return 100;
    default:
        return 1;
    }
}

bool IsTemporaryName(const QByteArray &name)
{
    const QByteArray prefix(TemporaryPrefix);
    // ".lumora-aB3x9Z" passes and ".lumora-notes" is too short, but any file named in this form
    // passes, whoever made it.
    if (name.size() != prefix.size() + SuffixLength || !name.startsWith(prefix))
        return false;
    for (const char c : name.mid(prefix.size())) {
        const bool letterOrDigit = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!letterOrDigit)
            return false;
    }
    return true;
}

EntryStamp StampOf(int descriptor)
{
    struct stat info {};
    if (::fstat(descriptor, &info) != 0)
        return {};
    return FromStat(info);
}

namespace {

bool WriteAll(int to, const char *data, std::size_t size, QString *error)
{
    // write may take fewer bytes than asked: after 10 of 16 the next call starts at data + 10. A
    // write of 0 bytes is reported as a full disk, since repeating it might never end.
    for (std::size_t done = 0; done < size;) {
        const ssize_t written = ::write(to, data + done, size - done);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return Fail(error, written == 0 ? ENOSPC : errno);
        done += std::size_t(written);
    }
    return true;
}

} // namespace

bool WriteBytes(int to, const QByteArray &bytes, QString *error)
{
    return WriteAll(to, bytes.constData(), std::size_t(bytes.size()), error);
}

namespace {

// The kernel's copy, without the bytes passing through this process; false where it cannot (or
// on any error: the copy goes on by reads and writes, which tell a read error from a write error).
bool CopyInKernel(int from, int to, int64_t &bytes)
{
    for (;;) {
        // With null offsets the call moves the read and write positions of both files, so after a
        // failure halfway the reads and writes in CopyBytes go on exactly where the kernel
        // stopped.
        const ssize_t copied = ::copy_file_range(from, nullptr, to, nullptr, std::size_t(1) << 30, 0);
        if (copied < 0 && errno == EINTR)
            continue;
        if (copied < 0)
            return false;
        if (copied == 0)
            return true;
        bytes += copied;
    }
}

} // namespace

bool CopyBytes(int from, int to, int64_t &bytes, bool &readFailed, QString *error)
{
    // `bytes` is only added to and `readFailed` only ever set, so the caller gives both their
    // start values.
    if (CopyInKernel(from, to, bytes))
        return true;
    static thread_local std::vector<char> buffer(256 * 1024);
    for (;;) {
        const ssize_t got = ::read(from, buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            readFailed = true;
            return Fail(error);
        }
        if (got == 0)
            return true;
        bytes += got;
        if (!WriteAll(to, buffer.data(), std::size_t(got), error))
            return false;
    }
}

void SetModeAndTime(int descriptor, unsigned mode, int64_t modifiedNs)
{
    ::fchmod(descriptor, mode & 07777);
    // Call this after the last write, which would move the time again. The access time is left
    // alone; 5000000250 becomes 5 seconds and 250 nanoseconds.
    const struct timespec times[2] = {{0, UTIME_OMIT},
                                      {time_t(modifiedNs / NsPerSecond), long(modifiedNs % NsPerSecond)}};
    ::futimens(descriptor, times);
}

void SetMode(int descriptor, unsigned mode)
{
    ::fchmod(descriptor, mode & 07777);
}

unsigned NewFileMode()
{
    // The mask can only be read by setting it, so it is set to 0 and put back. A mask of 022 gives
    // 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

bool CloseChecked(int descriptor, QString *error)
{
    // Some file systems report a failed write only here. The descriptor is gone even after an
    // error, so it must not be closed again.
    return ::close(descriptor) == 0 || Fail(error);
}

int RaiseOpenFileLimit()
{
    struct rlimit limit {};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0)
        return 0;
    // A soft limit of 1024 under a hard limit of 524288 becomes 524288. The result of setrlimit is
    // not checked, because the limit is read back and that value counts.
    if (limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = limit.rlim_max;
        if (limit.rlim_cur > 1048576)
            limit.rlim_cur = 1048576;
        ::setrlimit(RLIMIT_NOFILE, &limit);
        ::getrlimit(RLIMIT_NOFILE, &limit);
    }
    return limit.rlim_cur > 1048576 ? 1048576 : int(limit.rlim_cur);
}

QString ShownName(const QByteArray &name)
{
    QString shown;
    const auto *bytes = reinterpret_cast<const unsigned char *>(name.constData());
    const qsizetype size = name.size();
    for (qsizetype i = 0; i < size;) {
        const unsigned char lead = bytes[i];
        // The lead byte gives the length of the sequence; 0 marks bytes that cannot start one,
        // such as a continuation byte or 0xff.
        const int length = lead < 0x80                    ? 1
                           : lead >= 0xc2 && lead <= 0xdf ? 2
                           : lead >= 0xe0 && lead <= 0xef ? 3
                           : lead >= 0xf0 && lead <= 0xf4 ? 4
                                                          : 0;
        bool valid = length > 0 && i + length <= size;
        for (int k = 1; valid && k < length; ++k)
            valid = (bytes[i + k] & 0xc0) == 0x80;
        if (valid) {
            shown += QString::fromUtf8(name.constData() + i, length);
            i += length;
        } else {
            // Only the lead byte is escaped and decoding resumes at the next one, so the bytes c3
            // 28 show as "\xc3(" and the bracket is not lost.
            shown += QStringLiteral("\\x%1").arg(lead, 2, 16, QLatin1Char('0'));
            ++i;
        }
    }
    return shown;
}

} // namespace lumora
