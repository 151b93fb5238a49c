#pragma once

#include <QString>

namespace lumora {

// What pack puts on a medium for a path below its root. A link is packed as what it names, and
// only where it stays inside the medium; anything but a regular file or a folder is left out.
enum class EntryOnMedium {
    File,
    Folder,
    Missing,        // nothing there
    Outside,        // reached through a link that leads out of the medium
    NotFileOrFolder // a FIFO, a device or a socket
};

EntryOnMedium JudgeEntry(const QString &root, const QString &nativePath);

// For the author, after the name of what is not on the medium: " (it is reached through a link
// that leads outside the medium)"; empty for a file or a folder.
QString WhyNotOnMedium(EntryOnMedium entry);

// A regular file of the medium as pack puts it there.
bool IsMediumFile(const QString &root, const QString &nativePath);

// `path` is `folder` or lies below it (both absolute, clean).
bool LiesWithin(const QString &path, const QString &folder);

} // namespace lumora
