#include "platform/programlocation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>
#include <QStringList>

namespace lumora {

namespace {

const QLatin1String StartupInfoFile("autorun.inf");

QString CleanAbsolute(const QString &path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

QString FindMediumRoot(const QString &directory)
{
    QDir dir(directory);
    while (true) {
        if (HoldsStartupInfo(dir.path())) {
            return dir.path();
        }
        if (!dir.cdUp()) {
            break;
        }
    }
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
    if (QFileInfo::exists(JoinNative(directory, name))) {
        return name;
    }
    const QStringList entries = names.of(directory);
    for (const QString &entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0) {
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
        const QString entry = result.complete ? FindEntry(result.path, component, names) : QString();
        if (entry.isEmpty()) {
            result.complete = false;
        }
        result.path = JoinNative(result.path, entry.isEmpty() ? component : entry);
    }
    return result;
}

// Applies "." and ".." without ever leaving the drive's root, as a path on a drive cannot.
QStringList ResolveDots(const QStringList &components)
{
    QStringList resolved;
    for (const QString &component : components) {
        if (component.isEmpty() || component == QLatin1String(".")) {
            continue;
        }
        if (component == QLatin1String("..")) {
            if (!resolved.isEmpty()) {
                resolved.removeLast();
            }
            continue;
        }
        resolved.append(component);
    }
    return resolved;
}

QStringList SplitDosComponents(const QString &path)
{
    QString unified = path;
    unified.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return unified.split(QLatin1Char('/'), Qt::SkipEmptyParts);
}

bool HasDrive(const QString &dosPath)
{
    return dosPath.size() >= 2 && dosPath.at(1) == QLatin1Char(':') && dosPath.at(0).isLetter();
}

bool StartsWithSeparator(const QString &path)
{
    return path.startsWith(QLatin1Char('\\')) || path.startsWith(QLatin1Char('/'));
}

QChar DriveFromEnvironment(QChar fallback)
{
    const QString value = qEnvironmentVariable("LUMORA_DRIVE").trimmed();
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
    const QStringList files = QDir(directory).entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : files) {
        if (name.compare(StartupInfoFile, Qt::CaseInsensitive) == 0) {
            return true;
        }
    }
    return false;
}

ProgramLocation ProgramLocation::FromEnvironment()
{
    QString directory = qEnvironmentVariable("LUMORA_PROGRAM_DIR");
    if (directory.isEmpty()) {
        directory = QCoreApplication::applicationDirPath();
    }
    return ForProgramDirectory(directory);
}

ProgramLocation ProgramLocation::ForProgramDirectory(const QString &nativeDirectory)
{
    ProgramLocation location = ForDirectory(nativeDirectory);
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
    QString below = QDir(m_root).relativeFilePath(m_directory);
    if (below == QLatin1String(".")) {
        below.clear();
    }
    below.replace(QLatin1Char('/'), QLatin1Char('\\'));
    return QString(m_drive) + QLatin1String(":\\") + below;
}

bool ProgramLocation::hasDosForm() const
{
    return !QDir(m_root).relativeFilePath(m_directory).contains(QLatin1Char('\\'));
}

QString ProgramLocation::nativePath(const QString &dosPath, const FolderNames &names) const
{
    QString rest = dosPath;
    QString base = m_root;
    QStringList components;
    if (HasDrive(dosPath)) {
        const QChar drive = dosPath.at(0).toUpper();
        if (drive == m_drive) {
            base = m_root;
        } else if (drive == QLatin1Char('C')) {
            base = QStringLiteral("/");
        } else {
            return {};
        }
        rest = dosPath.mid(2);
    } else if (!StartsWithSeparator(dosPath)) {
        // A relative path starts in the program directory, which lies on the medium.
        const QString below = QDir(m_root).relativeFilePath(m_directory);
        if (below != QLatin1String(".")) {
            components = below.split(QLatin1Char('/'), Qt::SkipEmptyParts);
        }
    }
    components += SplitDosComponents(rest);
    return WalkCaseInsensitive(base, ResolveDots(components), names).path;
}

bool ProgramLocation::fileExists(const QString &dosPath) const
{
    const QString native = nativePath(dosPath);
    return !native.isEmpty() && QFileInfo(native).isFile();
}

QString FindCaseInsensitive(const QString &base, const QString &relative, const FolderNames &names)
{
    const Lookup lookup =
        WalkCaseInsensitive(base, relative.split(QLatin1Char('/'), Qt::SkipEmptyParts), names);
    return lookup.complete ? lookup.path : QString();
}

} // namespace lumora
