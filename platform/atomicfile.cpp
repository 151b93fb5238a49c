#include "platform/atomicfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lumora {

namespace {

constexpr int SuffixLength = 6; // what mkostemp puts in place of "XXXXXX"
const char *const TemporaryPrefix = ".lumora-";

// FNV-1a over the name's bytes: the same name gives the same digits on every run and machine.
quint32 NameDigest(const QByteArray &name)
{
    quint32 hash = 2166136261u;
    for (const char c : name) {
        hash ^= quint8(c);
        hash *= 16777619u;
    }
    return hash;
}

QString Reason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// A link is followed to the file it names, so the link itself stays a link.
QString FinalPath(const QString &path, AtomicFile::Links links)
{
    if (links == AtomicFile::Links::Replace)
        return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    QString final = QFileInfo(path).absoluteFilePath();
    for (int hops = 0; hops < 40 && QFileInfo(final).isSymLink(); ++hops) {
        const QString target = QFileInfo(final).symLinkTarget();
        if (target.isEmpty())
            break;
        final = target;
    }
    return QDir::cleanPath(final);
}

// The old file's permissions, or those a new file gets from the user's mask (also in place of a
// link that is replaced).
mode_t ModeFor(const QByteArray &path)
{
    struct stat old {};
    if (::lstat(path.constData(), &old) == 0 && S_ISREG(old.st_mode))
        return old.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

bool WriteAll(int descriptor, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            if (written == 0)
                errno = ENOSPC;
            return false;
        }
        bytes.remove_prefix(std::size_t(written));
    }
    return true;
}

bool SyncAll(int descriptor)
{
    while (::fsync(descriptor) != 0) {
        if (errno != EINTR)
            return false;
    }
    return true;
}

// The rename is kept by the disk once its folder is written out; a folder that cannot be synced
// (some network file systems) has still taken the rename.
void SyncFolder(const QString &folder)
{
    const int descriptor = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return;
    ::fsync(descriptor);
    ::close(descriptor);
}

// Removes one leftover unless a running save holds its lock; never a link or a folder.
bool RemoveIfAbandoned(const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    const int descriptor = ::open(native.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0)
        return false;
    struct stat info {};
    bool removed = false;
    if (::fstat(descriptor, &info) == 0 && S_ISREG(info.st_mode) &&
        ::flock(descriptor, LOCK_EX | LOCK_NB) == 0)
        removed = ::unlink(native.constData()) == 0;
    ::close(descriptor);
    return removed;
}

// Why a file cannot be put in place of `path`, as an error number; 0 when it can.
int RefusalFor(const QString &path, AtomicFile::Links links)
{
    switch (KindOfWriteTarget(path, links)) {
    case WriteTarget::Folder:
        return EISDIR;
    case WriteTarget::NotAFile:
        return ENOTSUP;
    default:
        return 0;
    }
}

// The leftovers beside the file that is written, a link there not followed again.
int RemoveLeftoversOf(const QString &finalPath)
{
    const QFileInfo target(finalPath);
    const QDir folder = target.absoluteDir();
    const QString name = target.fileName();
    // Every entry is compared as text: a name filter would read "[" or "*" in a file name.
    const QStringList entries = folder.entryList(QDir::Files | QDir::Hidden | QDir::System);
    int removed = 0;
    for (const QString &entry : entries) {
        if (IsTemporaryOf(name, entry) && RemoveIfAbandoned(folder.filePath(entry)))
            ++removed;
    }
    return removed;
}

} // namespace

AtomicFile::AtomicFile(const QString &path, Links links) : m_path(FinalPath(path, links)), m_links(links) {}

AtomicFile::~AtomicFile()
{
    cancel();
}

bool AtomicFile::fail(int reason)
{
    m_error = reason == ENOTSUP ? QStringLiteral("it is not a regular file") : Reason(reason);
    cancel();
    return false;
}

bool AtomicFile::begin()
{
    cancel();
    m_error.clear();
    if (const int refusal = RefusalFor(m_path, m_links); refusal != 0)
        return fail(refusal);
    const QFileInfo target(m_path);
    if (target.isSymLink() && m_links == Links::Replace) {
        // The link goes; what it names is neither read nor written.
    } else if (target.exists() && !target.isWritable()) {
        return fail(EACCES);
    }
    RemoveLeftoversOf(m_path);

    QByteArray name = QFile::encodeName(target.absolutePath() + u'/' + TemporaryStem(target.fileName())) +
                      QByteArray(SuffixLength, 'X');
    const int descriptor = ::mkostemp(name.data(), O_CLOEXEC);
    if (descriptor < 0)
        return fail(errno);
    m_descriptor = descriptor;
    m_written = false;
    m_temporary = QFile::decodeName(name);
    // Held until the rename: a save that runs meanwhile leaves this file alone.
    ::flock(m_descriptor, LOCK_EX);
    if (::fchmod(m_descriptor, ModeFor(QFile::encodeName(m_path))) != 0)
        return fail(errno);
    return true;
}

bool AtomicFile::write(std::string_view bytes)
{
    if (m_descriptor < 0)
        return fail(EBADF);
    return WriteAll(m_descriptor, bytes) || fail(errno);
}

bool AtomicFile::writeOut()
{
    if (m_descriptor < 0)
        return fail(EBADF);
    // Every byte on the disk before the name changes: a short write or a full disk found only
    // while writing out must cost the new file, never the old one.
    if (!m_written && !SyncAll(m_descriptor))
        return fail(errno);
    m_written = true;
    return true;
}

bool AtomicFile::commit()
{
    if (!writeOut())
        return false;
    // A device or a pipe put under the name meanwhile is not replaced either.
    if (const int refusal = RefusalFor(m_path, m_links); refusal != 0)
        return fail(refusal);
    if (::rename(QFile::encodeName(m_temporary).constData(), QFile::encodeName(m_path).constData()) != 0)
        return fail(errno);
    ::close(m_descriptor);
    m_descriptor = -1;
    m_temporary.clear();
    SyncFolder(QFileInfo(m_path).absolutePath());
    return true;
}

void AtomicFile::cancel()
{
    if (m_descriptor < 0)
        return;
    ::unlink(QFile::encodeName(m_temporary).constData());
    ::close(m_descriptor);
    m_descriptor = -1;
    m_temporary.clear();
}

Outcome WriteFileAtomically(const QString &path, std::string_view bytes, AtomicFile::Links links)
{
    AtomicFile file(path, links);
    if (file.begin() && file.write(bytes) && file.commit())
        return Succeeded();
    return Failed(file.errorString());
}

Outcome WriteFileAtomically(const QString &path, const QByteArray &bytes, AtomicFile::Links links)
{
    return WriteFileAtomically(path, std::string_view(bytes.constData(), std::size_t(bytes.size())), links);
}

WriteTarget KindOfWriteTarget(const QString &path, AtomicFile::Links links)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat info {};
    if (links == AtomicFile::Links::Replace && ::lstat(native.constData(), &info) == 0 &&
        S_ISLNK(info.st_mode))
        return WriteTarget::File; // the link goes, whatever it names
    if (::stat(native.constData(), &info) != 0)
        return WriteTarget::Absent;
    if (S_ISREG(info.st_mode))
        return WriteTarget::File;
    return S_ISDIR(info.st_mode) ? WriteTarget::Folder : WriteTarget::NotAFile;
}

QString TemporaryStem(const QString &fileName)
{
    return QLatin1String(TemporaryPrefix) +
           QStringLiteral("%1").arg(NameDigest(QFile::encodeName(fileName)), 8, 16, QLatin1Char('0')) + u'-';
}

bool IsTemporaryOf(const QString &fileName, const QString &entry)
{
    const QString prefix = TemporaryStem(fileName);
    if (fileName.isEmpty() || entry.size() != prefix.size() + SuffixLength || !entry.startsWith(prefix))
        return false;
    for (const QChar c : entry.right(SuffixLength)) {
        const bool letterOrDigit = c.unicode() < 0x80 && c.isLetterOrNumber();
        if (!letterOrDigit)
            return false;
    }
    return true;
}

int RemoveLeftoverTemporaries(const QString &path)
{
    return RemoveLeftoversOf(FinalPath(path, AtomicFile::Links::Follow));
}

Outcome WriteStreamAtomically(const QString &path, QIODevice &from, qint64 *bytes, AtomicFile::Links links)
{
    AtomicFile to(path, links);
    if (!to.begin())
        return Failed(to.errorString());
    if (Outcome written = WriteStream(to, from, bytes); !written.ok)
        return written;
    if (!to.commit())
        return Failed(to.errorString());
    return Succeeded();
}

Outcome WriteStream(AtomicFile &to, QIODevice &from, qint64 *bytes)
{
    constexpr qint64 Chunk = 1024 * 1024;
    while (!from.atEnd()) {
        const QByteArray chunk = from.read(Chunk);
        if (chunk.isEmpty())
            return Failed(from.errorString().isEmpty()
                              ? QStringLiteral("the file to copy could not be read whole")
                              : from.errorString());
        if (!to.write(std::string_view(chunk.constData(), std::size_t(chunk.size()))))
            return Failed(to.errorString());
        if (bytes)
            *bytes += chunk.size();
    }
    return Succeeded();
}

} // namespace lumora
