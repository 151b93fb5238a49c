#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace lumora {

// A file or a folder of a medium as it is to be packed. Paths are the file system's bytes, below
// the root, "/" between folders: a name that is not UTF-8 is kept as it is.
struct SourceEntry {
    QByteArray path; // where it lies on the medium (a link's own name)
    QByteArray real; // where its bytes are: the same, or where the link leads
    bool folder = false;
    std::uint32_t mode = 0; // permission bits
    std::int64_t size = 0;
    std::int64_t seconds = 0; // modification time
    std::int64_t nanoseconds = 0;
    std::uint64_t device = 0;
    std::uint64_t inode = 0;

    // True when `other` (a later look at the same file) holds what this one did.
    bool sameAs(const SourceEntry &other) const;
};

// Something of the medium that cannot be packed.
struct SourceProblem {
    QByteArray path; // below the root; empty for the root itself
    QString message; // naming the path
};

struct SourceWalk {
    SourceEntry root;              // the medium's root folder itself
    QList<SourceEntry> entries;    // each folder before what it holds, names in byte order
    QList<SourceProblem> problems; // what cannot be packed
    int files() const;             // regular files among the entries
};

// Walks the medium at `root` by descriptors, so that no depth is too deep. A link that leads to a
// regular file or a folder inside the medium is taken as what it names, under its own name; a link
// that leads outside the medium, leads nowhere or loops is a problem, as is anything that cannot be
// read. Pipes, sockets and devices have no place on a disc and are left out.
SourceWalk WalkMedium(const QString &root);

// Opens `path` (below the folder `base`, or absolute) component by component without following
// a link anywhere, and without waiting on a pipe. -1 with errno set when it cannot.
int OpenWithoutLinks(int base, const QByteArray &path, int flags);

// Opens the regular file `path` (links followed) to read it, without waiting on a pipe or a
// device put under its name; -1 with errno set when it is anything else.
int OpenRegularFile(const QString &path);

// The facts of an open regular file or folder (path and real left empty); nothing, with errno
// set, for anything else.
std::optional<SourceEntry> DescribeOpen(int descriptor);

} // namespace lumora
