/*
 * Lists the names in a native directory in one fixed order. QDir reads the entries, the core
 * matches and compares them as UTF-16 text, and each list is sorted here before it is returned. A
 * directory that cannot be read gives an empty list.
 */
#include "platform/directorylisting.h"

#include "core/namecase.h"

#include <QDir>

#include <algorithm>

namespace lumora {

namespace {

// Has a single signature, so std::sort can take it by name; ShownBefore is overloaded and would be
// ambiguous there.
bool ShownBeforeText(const QString &a, const QString &b)
{
    return ShownBefore(a.toStdU16String(), b.toStdU16String());
}

} // namespace

bool ShownBefore(const QString &a, const QString &b)
{
    return ShownBeforeText(a, b);
}

QStringList MatchingNames(const QStringList &fileNames, const QString &pattern)
{
    const std::u16string wildcard = pattern.toStdU16String();
    QStringList matches;
    for (const QString &name : fileNames) {
        if (MatchesWildcard(name.toStdU16String(), wildcard)) {
            matches.append(name);
        }
    }
    std::sort(matches.begin(), matches.end(), ShownBeforeText);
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
        // A program that also matches the pattern is already in the list and must not appear
        // twice.
        if (!names.contains(file.fileName()))
            names.append(file.fileName());
    }
    // The programs were appended after the sorted matches, so the whole list is sorted again.
    std::sort(names.begin(), names.end(), ShownBeforeText);
    return names;
}

QStringList ListSubfolders(const QString &nativeDirectory)
{
    QStringList names = QDir(nativeDirectory).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    std::sort(names.begin(), names.end(), ShownBeforeText);
    return names;
}

} // namespace lumora
