#pragma once

#include <QString>
#include <QStringList>

namespace lumora {

// The names of `fileNames` that match a wildcard pattern ("lumo*.ini") without regard to letter
// case, sorted as a directory listing is shown: by name ignoring case, then by exact spelling,
// so the order does not depend on the file system.
QStringList MatchingNames(const QStringList &fileNames, const QString &pattern);

// The order a listing is shown in: by name ignoring case, then by exact spelling.
bool ShownBefore(const QString &a, const QString &b);

// The regular, not hidden files of a native directory that match `pattern`, in the order above.
QStringList ListMatchingFiles(const QString &nativeDirectory, const QString &pattern);

// The same, and the files that may be run whatever their name: a program of a medium's Linux
// side has no extension for a pattern to match.
QStringList ListMatchingFilesAndPrograms(const QString &nativeDirectory, const QString &pattern);

// The sub-folders of a native directory, in the order above.
QStringList ListSubfolders(const QString &nativeDirectory);

} // namespace lumora
