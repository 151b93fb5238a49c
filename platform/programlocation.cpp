/*
 * Translates between native paths and the DOS paths that menus use, both anchored at a medium root
 * found by climbing from the program directory. The factories end in the three-argument
 * ForDirectory, which stores the cleaned directory, the root and the drive. Towards DOS, the
 * folders below that root follow the drive; the way back splits the DOS path and matches its
 * components one by one against the names on the disk.
 */
#include "platform/programlocation.h"

#include "core/dospath.h"
#include "core/namecase.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>
#include <QStringList>

namespace lumora {

namespace {

const QLatin1String StartupInfoFile("autorun.inf");

std::u16string Text(const QString &text)
{
    return text.toStdU16String();
}

QString CleanAbsolute(const QString &path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

QString FindMediumRoot(const QString &directory)
{
    // The start directory is tested before its parents, so the nearest match wins: with
    // autorun.inf in both /media/cd and /media/cd/menu, a program in /media/cd/menu/bin gets
    // /media/cd/menu. cdUp fails at the top and ends the loop.
    QDir dir(directory);
    while (true) {
        if (HoldsStartupInfo(dir.path())) {
            return dir.path();
        }
        if (!dir.cdUp()) {
            break;
        }
    }
    // Without a start-up file the mount point serves as root. An unknown volume falls back to /,
    // which ForDirectory turns into drive C.
    const QString volumeRoot = QStorageInfo(directory).rootPath();
    return volumeRoot.isEmpty() ? QStringLiteral("/") : CleanAbsolute(volumeRoot);
}

QString JoinNative(const QString &base, const QString &name)
{
    return base.endsWith(QLatin1Char('/')) ? base + name : base + QLatin1Char('/') + name;
}

// The entry of `directory` called `name`, the exact spelling first, then any letter case.
QString FindEntry(const QString &directory, const QString &name, const FolderNames &names)
{
    // This probe spares a listing and lets the exact name win over a sibling that differs only in
    // case.
    if (QFileInfo::exists(JoinNative(directory, name))) {
        return name;
    }
    const QStringList entries = names.of(directory);
    for (const QString &entry : entries) {
        if (SameNameIgnoringCase(Text(entry), Text(name))) {
            return entry;
        }
    }
    return {};
}

struct Lookup {
    QString path;
    bool complete = true; // every component was found
};

// Walks `components` below `base`; after the first missing one the rest keep their spelling.
Lookup WalkCaseInsensitive(const QString &base, const QStringList &components, const FolderNames &names)
{
    Lookup result{base, true};
    for (const QString &component : components) {
        // With only menu below /media/cd, the components MENU, new and A.bmp give
        // /media/cd/menu/new/A.bmp and complete = false: once new is missing, A.bmp is appended
        // without a lookup.
        const QString entry = result.complete ? FindEntry(result.path, component, names) : QString();
        if (entry.isEmpty()) {
            result.complete = false;
        }
        result.path = JoinNative(result.path, entry.isEmpty() ? component : entry);
    }
    return result;
}

QStringList Strings(const std::vector<std::u16string> &texts)
{
    QStringList strings;
    for (const std::u16string &text : texts)
        strings.append(QString::fromStdU16String(text));
    return strings;
}

// The program directory's folders below the medium root (a backslash is part of a name here).
std::vector<std::u16string> FoldersBelow(const QString &root, const QString &directory)
{
    // /media/cd/menu/art below /media/cd gives menu and art; the root itself gives a single dot,
    // which must not become a folder.
    const QString below = QDir(root).relativeFilePath(directory);
    std::vector<std::u16string> folders;
    if (below != QLatin1String(".")) {
        for (const QString &folder : below.split(QLatin1Char('/'), Qt::SkipEmptyParts))
            folders.push_back(Text(folder));
    }
    return folders;
}

QChar DriveFromEnvironment(QChar fallback)
{
    const QString value = qEnvironmentVariable("LUMORA_DRIVE").trimmed();
    // Only the first character counts, so "e:" gives E. The ASCII limit is needed because isLetter
    // accepts letters of other scripts.
    if (value.isEmpty() || !value.at(0).isLetter() || value.at(0).unicode() > 0x7f) {
        return fallback;
    }
    return value.at(0).toUpper();
}

} // namespace

QStringList FolderNames::of(const QString &folder) const
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

const FolderNames &DiskFolderNames()
{
    static const FolderNames disk;
    return disk;
}

bool HoldsStartupInfo(const QString &directory)
{
    // The usual spellings are looked up by name first: on a disc a listing reads the whole folder
    // from the drive, where a lookup is mostly answered from what mounting it read already.
    for (const QString &spelling : {QString(StartupInfoFile), QString(StartupInfoFile).toUpper()}) {
        if (QFileInfo(JoinNative(directory, spelling)).isFile())
            return true;
    }
    // Reached for mixed spellings such as AutoRun.inf; a folder of that name does not count in
    // either test.
    const QStringList files = QDir(directory).entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : files) {
        if (SameNameIgnoringCase(Text(name), u"autorun.inf")) {
            return true;
        }
    }
    return false;
}

ProgramLocation ProgramLocation::FromEnvironment()
{
    // An empty variable counts as unset; the fallback needs the QCoreApplication object to exist
    // already.
    QString directory = qEnvironmentVariable("LUMORA_PROGRAM_DIR");
    if (directory.isEmpty()) {
        directory = QCoreApplication::applicationDirPath();
    }
    return ForProgramDirectory(directory);
}

ProgramLocation ProgramLocation::ForProgramDirectory(const QString &nativeDirectory)
{
    ProgramLocation location = ForDirectory(nativeDirectory);
    // Applied last, so the environment overrides the drive found; a direct call of ForDirectory
    // does not read it.
    location.m_drive = DriveFromEnvironment(location.m_drive);
    return location;
}

ProgramLocation ProgramLocation::ForDirectory(const QString &nativeDirectory)
{
    const QString directory = CleanAbsolute(nativeDirectory);
    const QString root = FindMediumRoot(directory);
    const QChar drive = root == QLatin1String("/") ? QLatin1Char('C') : QLatin1Char('D');
    return ForDirectory(directory, root, drive);
}

ProgramLocation ProgramLocation::ForDirectory(const QString &nativeDirectory, const QString &mediumRoot,
                                              QChar drive)
{
    ProgramLocation location;
    location.m_directory = CleanAbsolute(nativeDirectory);
    location.m_root = CleanAbsolute(mediumRoot);
    location.m_drive = drive.toUpper();
    return location;
}

QString ProgramLocation::dosPathOf(const QString &name) const
{
    const QString directory = dosDirectory();
    return directory.endsWith(u'\\') ? directory + name : directory + u'\\' + name;
}

QString ProgramLocation::dosDirectory() const
{
    return QString::fromStdU16String(DosDirectory(m_drive.unicode(), FoldersBelow(m_root, m_directory)));
}

bool ProgramLocation::hasDosForm() const
{
    return !QDir(m_root).relativeFilePath(m_directory).contains(QLatin1Char('\\'));
}

QString ProgramLocation::nativePath(const QString &dosPath, const FolderNames &names) const
{
    const std::optional<DosPathParts> parts =
        SplitDosPath(Text(dosPath), m_drive.unicode(), FoldersBelow(m_root, m_directory));
    if (!parts)
        return {};
    // The walk's complete flag is dropped below, so a non-empty result does not prove that
    // anything exists there.
    const QString base = parts->base == DosPathBase::SystemRoot ? QStringLiteral("/") : m_root;
    return WalkCaseInsensitive(base, Strings(parts->components), names).path;
}

bool ProgramLocation::fileExists(const QString &dosPath) const
{
    const QString native = nativePath(dosPath);
    return !native.isEmpty() && QFileInfo(native).isFile();
}

QString FindCaseInsensitive(const QString &base, const QString &relative, const FolderNames &names)
{
    // Unlike in nativePath, a missing component discards the path. An empty `relative` has no
    // components and yields `base` unchanged.
    const Lookup lookup =
        WalkCaseInsensitive(base, relative.split(QLatin1Char('/'), Qt::SkipEmptyParts), names);
    return lookup.complete ? lookup.path : QString();
}

} // namespace lumora
