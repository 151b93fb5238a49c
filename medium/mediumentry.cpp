/*
 * Judges a path by where its canonical form lies, so links are resolved before the path is
 * compared with the root.
 */
#include "medium/mediumentry.h"

#include <QFileInfo>

namespace lumora {

bool LiesWithin(const QString &path, const QString &folder)
{
    // The added slash keeps /m/disc2 from counting as within /m/disc. "/" is tested apart because
    // "//" starts no clean path.
    return path == folder || folder == QLatin1String("/") || path.startsWith(folder + u'/');
}

EntryOnMedium JudgeEntry(const QString &root, const QString &nativePath)
{
    const QFileInfo entry(nativePath);
    // exists() follows links, so a dangling link ends up as Missing and not as Outside.
    if (!entry.exists())
        return EntryOnMedium::Missing;
    const QString canonicalRoot = QFileInfo(root).canonicalFilePath();
    // An empty canonical root must not reach LiesWithin: with the slash added it would match every
    // absolute path.
    if (canonicalRoot.isEmpty() || !LiesWithin(entry.canonicalFilePath(), canonicalRoot))
        return EntryOnMedium::Outside;
    if (entry.isFile())
        return EntryOnMedium::File;
    return entry.isDir() ? EntryOnMedium::Folder : EntryOnMedium::NotFileOrFolder;
}

QString WhyNotOnMedium(EntryOnMedium entry)
{
    switch (entry) {
    case EntryOnMedium::Outside:
        return QStringLiteral(" (it is reached through a link that leads outside the medium)");
    case EntryOnMedium::NotFileOrFolder:
        return QStringLiteral(" (it is a FIFO, a device or a socket, not a file or a folder)");
    case EntryOnMedium::File:
    case EntryOnMedium::Folder:
    case EntryOnMedium::Missing:
        break;
    }
    return {};
}

bool IsMediumFile(const QString &root, const QString &nativePath)
{
    return !nativePath.isEmpty() && JudgeEntry(root, nativePath) == EntryOnMedium::File;
}

} // namespace lumora
