/*
 * Lists the files and folders of a medium, following links by hand so that none leads out of it.
 * WalkMedium opens the root and hands it to Walker, whose walkFolder and take call each other down
 * the tree; take gives a link to LinkResolver and opens what it finds. Each entry is described
 * from its open descriptor, not from its name, so the facts belong to the file that was opened.
 * What cannot be read or followed becomes a problem in the result, and the walk goes on with the
 * next entry. The functions that return descriptors report failure as -1 with errno.
 */
#include "medium/sourcewalk.h"

#include "platform/descriptor.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace lumora {

namespace {

constexpr int MostLinkHops = 40; // as the kernel allows on one path
// What opens a file of the medium: never through a link, never waiting for a writer of a pipe,
// never making a terminal the program's own.
constexpr int QuietOpen = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;

// Empty parts are dropped, so leading, doubled and trailing slashes do not matter: "/a//b/" gives
// a and b, and an empty path gives no parts.
QList<QByteArray> Components(const QByteArray &path)
{
    QList<QByteArray> parts = path.split('/');
    parts.removeAll(QByteArray());
    return parts;
}

QByteArray Joined(const QList<QByteArray> &parts)
{
    return parts.join('/');
}

// An empty folder stands for the root, whose entries get no slash in front.
QByteArray Below(const QByteArray &folder, const QByteArray &name)
{
    return folder.isEmpty() ? name : folder + '/' + name;
}

QString Shown(const QByteArray &path)
{
    return QFile::decodeName(path);
}

QString Reason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// The folder of the first `count` components of `parts` below `base`, opened only to look into
// it; -1 with errno set when one of them is no folder or a link.
int OpenFolderChain(int base, const QList<QByteArray> &parts, qsizetype count)
{
    // Works on a duplicate, so that the loop can close each folder it leaves while `base` stays
    // open. With a count of 0 the caller still gets a descriptor of its own to close.
    int folder = ::fcntl(base, F_DUPFD_CLOEXEC, 0);
    for (qsizetype i = 0; i < count && folder >= 0; ++i) {
        const int next =
            ::openat(folder, parts[i].constData(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        // close may change errno, so the error of openat is kept across it.
        const int error = errno;
        ::close(folder);
        folder = next;
        errno = error;
    }
    return folder;
}

// What following a link came to. `problem` is empty on success; `real` is then the path below the
// root without any links, empty for the root itself, and `info` describes what lies there.
struct Resolved {
    QByteArray real;
    struct stat info {};
    QString problem;
};

// Where the link `name` of the folder `folder` (both below the root) leads, followed through
// every further link, within the medium only.
class LinkResolver {
  public:
    LinkResolver(int root, QByteArray rootReal) : m_root(root), m_rootReal(std::move(rootReal)) {}

    // `done` holds the folders already reached, free of links, and `pending` the parts still to
    // take. For the link x in a/b that says ../c/d, `pending` becomes "..", c, d; ".." shortens
    // `done` to a, and the result is a/c/d.
    Resolved resolve(const QByteArray &folder, const QByteArray &name) const
    {
        const QString shown = Shown(Below(folder, name));
        QList<QByteArray> done = Components(folder);
        QList<QByteArray> pending{name};
        Resolved resolved;
        int hops = 0;
        QByteArray text; // what the link says, for the author
        while (!pending.isEmpty()) {
            const QByteArray part = pending.takeFirst();
            if (part == ".")
                continue;
            if (part == "..") {
                // With nothing left to remove, ".." would climb above the root.
                if (done.isEmpty())
                    return failed(
                        QStringLiteral("%1: the link leads outside the medium (%2)").arg(shown, Shown(text)));
                done.removeLast();
                continue;
            }
            // Opened afresh from the root for each part. As `done` has no links in it, one that
            // turns up there since is refused, not followed.
            const Descriptor parent(OpenFolderChain(m_root, done, done.size()));
            if (parent.get() < 0 ||
                ::fstatat(parent.get(), part.constData(), &resolved.info, AT_SYMLINK_NOFOLLOW) != 0) {
                if (errno == ENOENT || errno == ENOTDIR)
                    return failed(QStringLiteral("%1: the link leads nowhere (%2)").arg(shown, Shown(text)));
                return failed(QStringLiteral("%1 cannot be followed: %2").arg(shown, Reason(errno)));
            }
            if (S_ISLNK(resolved.info.st_mode)) {
                // The 41st link ends the search; without a limit a link to itself would be
                // followed for ever.
                if (++hops > MostLinkHops)
                    return failed(QStringLiteral("%1: the link loops (%2)").arg(shown, Shown(text)));
                char target[4096];
                const ssize_t length = ::readlinkat(parent.get(), part.constData(), target, sizeof target);
                if (length <= 0 || std::size_t(length) >= sizeof target)
                    return failed(QStringLiteral("%1 cannot be followed: %2").arg(shown, Reason(errno)));
                text = QByteArray(target, qsizetype(length));
                if (text.startsWith('/')) {
                    const std::optional<QByteArray> inside = insideRoot(text);
                    if (!inside) {
                        return failed(QStringLiteral("%1: the link leads outside the medium (%2)")
                                          .arg(shown, Shown(text)));
                    }
                    // An absolute target starts again at the root, so the folders reached so far
                    // no longer count.
                    done.clear();
                    pending = Components(*inside) + pending;
                } else {
                    // The target's parts go in front of those left over, because they stand in the
                    // place of the link.
                    pending = Components(text) + pending;
                }
                continue;
            }
            // Only a folder can have further parts below it.
            if (!pending.isEmpty() && !S_ISDIR(resolved.info.st_mode))
                return failed(QStringLiteral("%1: the link leads nowhere (%2)").arg(shown, Shown(text)));
            done.append(part);
        }
        // What the last step reached, looked at again: a link to ".." ends on a folder above.
        const Descriptor parent(OpenFolderChain(m_root, done, std::max<qsizetype>(done.size() - 1, 0)));
        // The root has no name in a folder of the medium, so it is looked at as "." of itself.
        const char *last = done.isEmpty() ? "." : done.last().constData();
        if (parent.get() < 0 || ::fstatat(parent.get(), last, &resolved.info, AT_SYMLINK_NOFOLLOW) != 0)
            return failed(QStringLiteral("%1 cannot be followed: %2").arg(shown, Reason(errno)));
        resolved.real = Joined(done);
        return resolved;
    }

  private:
    static Resolved failed(const QString &problem)
    {
        Resolved resolved;
        resolved.problem = problem;
        return resolved;
    }

    // An absolute link's target below the root, when it lies there.
    std::optional<QByteArray> insideRoot(const QByteArray &absolute) const
    {
        // Tries the path as the link says it, then with all its links resolved, for a medium
        // reached by another name. A path such as /mnt/cd/../x passes the first test as ../x, and
        // the caller then refuses the "..".
        for (const QByteArray &path :
             {absolute, QFile::encodeName(QFileInfo(QFile::decodeName(absolute)).canonicalFilePath())}) {
            if (path == m_rootReal)
                return QByteArray();
            // The slash keeps /mnt/cd2 from being taken for something inside /mnt/cd.
            if (path.startsWith(m_rootReal + '/'))
                return path.mid(m_rootReal.size() + 1);
        }
        return std::nullopt;
    }

    int m_root;
    QByteArray m_rootReal;
};

// Walks depth first and appends to `m_out`. `m_open` is a stack of the folders from the root to
// the current one, known by device and inode, by which a loop is noticed.
class Walker {
  public:
    Walker(int root, const QByteArray &rootReal, SourceWalk &out)
        : m_root(root), m_links(root, rootReal), m_out(out)
    {
    }

    // `path` is where the folder appears on the medium, `real` where it lies without links. The
    // two differ below a linked folder.
    void walkFolder(int folder, const QByteArray &path, const QByteArray &real)
    {
        for (const QByteArray &name : names(folder, path))
            take(folder, path, real, name);
    }

    // Puts the root on the stack before the walk, so that a link back to the root is seen as a
    // loop.
    void enter(const SourceEntry &folder) { m_open.emplace_back(folder.device, folder.inode); }

  private:
    QList<QByteArray> names(int folder, const QByteArray &path)
    {
        QList<QByteArray> found;
        // closedir closes the descriptor it was given, so the listing gets a duplicate and
        // `folder` stays open for opening the entries.
        DIR *listing = ::fdopendir(::fcntl(folder, F_DUPFD_CLOEXEC, 0));
        if (!listing) {
            problem(path, errno);
            return found;
        }
        // readdir returns null both at the end and on an error, and only errno tells them apart.
        // It is cleared before each call, since other work may have set it.
        errno = 0;
        while (const dirent *entry = ::readdir(listing)) {
            const QByteArray name(entry->d_name);
            if (name != "." && name != "..")
                found.append(name);
            errno = 0;
        }
        if (errno != 0)
            problem(path, errno);
        ::closedir(listing);
        // Sorted by bytes, so that the same medium gives the same order on any file system. Names
        // read before an error are kept.
        std::sort(found.begin(), found.end());
        return found;
    }

    void problem(const QByteArray &path, int error)
    {
        m_out.problems.append(
            {path,
             QStringLiteral("%1 cannot be read: %2").arg(Shown(path.isEmpty() ? "." : path), Reason(error))});
    }

    // One entry `name` of the folder open as `folder`, which lies at `folderPath` on the medium and
    // at `folderReal` on the disk.
    void take(int folder, const QByteArray &folderPath, const QByteArray &folderReal, const QByteArray &name)
    {
        const QByteArray path = Below(folderPath, name);
        const QByteArray real = Below(folderReal, name);
        struct stat info {};
        if (::fstatat(folder, name.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0)
            return problem(path, errno);
        QByteArray where = real;
        if (S_ISLNK(info.st_mode)) {
            const Resolved resolved = m_links.resolve(folderReal, name);
            if (!resolved.problem.isEmpty()) {
                m_out.problems.append({path, resolved.problem});
                return;
            }
            where = resolved.real;
            info = resolved.info;
        }
        if (!S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode))
            return; // a pipe, a socket or a device
        const int flags = S_ISDIR(info.st_mode) ? O_RDONLY | O_DIRECTORY | QuietOpen : O_RDONLY | QuietOpen;
        // An entry that is no link is opened by name in its open folder. A link's target lies
        // elsewhere, so it is opened from the root by its resolved path, and a link put there
        // meanwhile is refused.
        const Descriptor opened(where == real ? ::openat(folder, name.constData(), flags)
                                              : OpenWithoutLinks(m_root, where, flags));
        if (opened.get() < 0)
            return problem(path, errno);
        std::optional<SourceEntry> entry = DescribeOpen(opened.get());
        if (!entry)
            return problem(path, errno);
        if (entry->folder != S_ISDIR(info.st_mode))
            return problem(path, EAGAIN); // swapped for something else since it was looked at
        entry->path = path;
        entry->real = where;
        const auto key = std::make_pair(entry->device, entry->inode);
        // Only the folders around this one count. A folder that is reached twice side by side, say
        // by itself and through a link, is listed both times with its contents.
        if (entry->folder && std::find(m_open.begin(), m_open.end(), key) != m_open.end()) {
            m_out.problems.append(
                {path,
                 QStringLiteral("%1: the link loops: it leads to a folder that holds it").arg(Shown(path))});
            return;
        }
        // A folder is listed before what it holds.
        m_out.entries.append(*entry);
        if (entry->folder) {
            m_open.push_back(key);
            walkFolder(opened.get(), path, where);
            m_open.pop_back();
        }
    }

    int m_root;
    LinkResolver m_links;
    SourceWalk &m_out;
    std::vector<std::pair<std::uint64_t, std::uint64_t>> m_open; // the folders being walked
};

} // namespace

// Tells whether a file is still the one seen earlier and unchanged, by identity, size and
// modification time. Path and permissions are not compared.
bool SourceEntry::sameAs(const SourceEntry &other) const
{
    return device == other.device && inode == other.inode && size == other.size && seconds == other.seconds &&
           nanoseconds == other.nanoseconds;
}

int SourceWalk::files() const
{
    return int(std::count_if(entries.begin(), entries.end(), [](const SourceEntry &e) { return !e.folder; }));
}

// Opens a path with a link allowed in none of its parts, the last included. An absolute path
// starts at "/", any other at `base`; an empty one opens the starting folder itself.
int OpenWithoutLinks(int base, const QByteArray &path, int flags)
{
    const QList<QByteArray> parts = Components(path);
    Descriptor start(path.startsWith('/') ? ::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC) : -1);
    const Descriptor folder(OpenFolderChain(start.get() >= 0 ? start.get() : base, parts,
                                            std::max<qsizetype>(parts.size() - 1, 0)));
    if (folder.get() < 0)
        return -1;
    return ::openat(folder.get(), parts.isEmpty() ? "." : parts.last().constData(), flags | QuietOpen);
}

// Follows links, unlike the walk, and hands the descriptor to the caller to close. O_NONBLOCK
// keeps the open from waiting on a pipe, which DescribeOpen then turns down.
int OpenRegularFile(const QString &path)
{
    const int descriptor =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0)
        return -1;
    const std::optional<SourceEntry> entry = DescribeOpen(descriptor);
    if (!entry || entry->folder) {
        // Saved before close, which could change errno; a folder is reported as EISDIR.
        const int error = entry ? EISDIR : errno;
        ::close(descriptor);
        errno = error;
        return -1;
    }
    return descriptor;
}

// Leaves `path` and `real` for the caller to fill in, as a descriptor does not know its name.
// Other kinds than files and folders fail with EINVAL.
std::optional<SourceEntry> DescribeOpen(int descriptor)
{
    struct stat info {};
    if (::fstat(descriptor, &info) != 0)
        return std::nullopt;
    if (!S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode)) {
        errno = EINVAL;
        return std::nullopt;
    }
    SourceEntry entry;
    entry.folder = S_ISDIR(info.st_mode);
    // Keeps the permission bits with set-user-ID, set-group-ID and sticky, and drops the file
    // type: 0100644 becomes 0644.
    entry.mode = std::uint32_t(info.st_mode & 07777);
    entry.size = entry.folder ? 0 : std::int64_t(info.st_size);
    entry.seconds = std::int64_t(info.st_mtim.tv_sec);
    entry.nanoseconds = std::int64_t(info.st_mtim.tv_nsec);
    entry.device = std::uint64_t(info.st_dev);
    entry.inode = std::uint64_t(info.st_ino);
    return entry;
}

// The root itself may be given as a link. If it cannot be opened or described, the result holds
// that one problem and no entries.
SourceWalk WalkMedium(const QString &root)
{
    SourceWalk walk;
    const Descriptor folder(::open(QFile::encodeName(root).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    std::optional<SourceEntry> described = folder.get() >= 0 ? DescribeOpen(folder.get()) : std::nullopt;
    if (!described) {
        walk.problems.append({{}, QStringLiteral("%1 cannot be read: %2").arg(root, Reason(errno))});
        return walk;
    }
    walk.root = *described;
    // The resolver compares absolute link targets with this path, so it has to be the canonical
    // one.
    Walker walker(folder.get(), QFile::encodeName(QFileInfo(root).canonicalFilePath()), walk);
    walker.enter(walk.root);
    walker.walkFolder(folder.get(), {}, {});
    return walk;
}

} // namespace lumora
