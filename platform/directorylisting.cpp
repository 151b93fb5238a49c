#include "platform/directorylisting.h"

#include <QDir>
#include <QRegularExpression>

#include <algorithm>

namespace lumora {

bool ShownBefore(const QString &a, const QString &b)
{
    const int folded = a.compare(b, Qt::CaseInsensitive);
    return folded != 0 ? folded < 0 : a < b;
}

QStringList MatchingNames(const QStringList &fileNames, const QString &pattern)
{
    const QRegularExpression wildcard(QRegularExpression::wildcardToRegularExpression(pattern),
                                      QRegularExpression::CaseInsensitiveOption);
    QStringList matches;
    for (const QString &name : fileNames) {
        if (wildcard.match(name).hasMatch()) {
            matches.append(name);
        }
    }
    std::sort(matches.begin(), matches.end(), ShownBefore);
    return matches;
}

QStringList ListMatchingFiles(const QString &nativeDirectory, const QString &pattern)
{
    // Hidden files stay out, as they stay out of a file list on the media's own system.
    const QStringList names = QDir(nativeDirectory).entryList(QDir::Files);
    return MatchingNames(names, pattern);
}

QStringList ListMatchingFilesAndPrograms(const QString &nativeDirectory, const QString &pattern)
{
    QStringList names = ListMatchingFiles(nativeDirectory, pattern);
    for (const QFileInfo &file : QDir(nativeDirectory).entryInfoList(QDir::Files | QDir::Executable)) {
        if (!names.contains(file.fileName()))
            names.append(file.fileName());
    }
    std::sort(names.begin(), names.end(), ShownBefore);
    return names;
}

QStringList ListSubfolders(const QString &nativeDirectory)
{
    QStringList names = QDir(nativeDirectory).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    std::sort(names.begin(), names.end(), ShownBefore);
    return names;
}

} // namespace lumora
