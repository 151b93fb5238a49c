/*
 * Translates between native paths and DOS paths with a drive letter, for picking folders. The
 * constructor settles whether the program lies on a medium, and dosPath and nativePath both branch
 * on that: paths below the medium root use its drive, others use C: over the root file system.
 * Subfolder listing, the drive check and the starting folder of a drive are built on these two.
 * The folder remembered for each drive is the state that changes after construction.
 */
#include "authoring/drivemapping.h"

#include "platform/directorylisting.h"

#include <QDir>
#include <QFileInfo>

namespace lumora {

namespace {

constexpr QChar SystemDrive = QLatin1Char('C');

QChar DriveFromEnvironment(QChar fallback)
{
    const QString value = qEnvironmentVariable("LUMORA_DRIVE").trimmed();
    // LUMORA_DRIVE counts by its first character, so "e:" and "E" both give E; an unset value, or
    // one that starts with anything but an ASCII letter, leaves the fallback.
    if (value.isEmpty() || !value.at(0).isLetter() || value.at(0).unicode() > 0x7f) {
        return fallback;
    }
    return value.at(0).toUpper();
}

bool HoldsStartupInformation(const QString &directory)
{
    return !FindCaseInsensitive(directory, QStringLiteral("autorun.inf")).isEmpty();
}

// "a/b" below `root`, or nothing when `path` does not lie there.
std::optional<QString> Below(const QString &root, const QString &path)
{
    if (path == root) {
        return QString();
    }
    // The added slash keeps /media/cd2 from passing as below /media/cd; a root of / already ends
    // in one.
    const QString prefix = root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/');
    if (!path.startsWith(prefix)) {
        return std::nullopt;
    }
    return path.mid(prefix.size());
}

} // namespace

// A medium root of / does not count as a medium, since C: already stands for the root file system.
DriveMapping::DriveMapping(const ProgramLocation &location)
    : m_location(location), m_onMedium(location.mediumRoot() != QLatin1String("/") &&
                                       HoldsStartupInformation(location.mediumRoot()))
{
}

DriveMapping DriveMapping::ForProgramDirectory(const QString &nativeDirectory)
{
    // The first location finds the medium root and the default letter; the second is built from
    // these with the letter from the environment.
    const ProgramLocation found = ProgramLocation::ForDirectory(nativeDirectory);
    return DriveMapping(ProgramLocation::ForDirectory(found.nativeDirectory(), found.mediumRoot(),
                                                      DriveFromEnvironment(found.drive())));
}

QStringList DriveMapping::drives() const
{
    QStringList list{RootOf(SystemDrive).left(2)};
    if (m_onMedium && mediumDrive() != SystemDrive) {
        list.append(RootOf(mediumDrive()).left(2));
        list.sort();
    }
    return list;
}

QChar DriveMapping::programDrive() const
{
    return DriveOf(programDirectory());
}

QString DriveMapping::programDirectory() const
{
    return dosPath(m_location.nativeDirectory());
}

QString DriveMapping::dosPath(const QString &nativePath) const
{
    const QString path = QDir::cleanPath(QFileInfo(nativePath).absoluteFilePath());
    std::optional<QString> below;
    QChar drive = SystemDrive;
    if (m_onMedium) {
        below = Below(m_location.mediumRoot(), path);
        drive = mediumDrive();
    }
    // A folder outside the medium falls back to C:. With a medium root of /media/cd on D:,
    // /media/cd/install becomes D:\install and /home/ann/pics becomes C:\home\ann\pics.
    if (!below) {
        below = Below(QStringLiteral("/"), path);
        drive = SystemDrive;
    }
    if (!below || below->contains(QLatin1Char('\\'))) {
        return {};
    }
    QString rest = *below;
    rest.replace(QLatin1Char('/'), QLatin1Char('\\'));
    return RootOf(drive) + rest;
}

QString DriveMapping::nativePath(const QString &dosPath) const
{
    const QChar drive = DriveOf(dosPath);
    if (drive.isNull()) {
        return {};
    }
    if (drive == SystemDrive && !(m_onMedium && mediumDrive() == SystemDrive)) {
        // ProgramLocation maps C: to the root file system unless C: is the medium itself.
        const ProgramLocation system =
            ProgramLocation::ForDirectory(QStringLiteral("/"), QStringLiteral("/"), SystemDrive);
        return system.nativePath(dosPath);
    }
    if (!m_onMedium || drive != mediumDrive()) {
        return {};
    }
    return m_location.nativePath(dosPath);
}

QStringList DriveMapping::subfolders(const QString &dosPath) const
{
    QStringList names = ListSubfolders(nativePath(dosPath));
    names.removeIf([](const QString &name) { return name.contains(u'\\'); });
    return names;
}

QString DriveMapping::Joined(const QString &dosFolder, const QString &name)
{
    return dosFolder.endsWith(u'\\') ? dosFolder + name : dosFolder + u'\\' + name;
}

QString DriveMapping::RootOf(QChar drive)
{
    return QString(drive.toUpper()) + QLatin1String(":\\");
}

QChar DriveMapping::DriveOf(const QString &dosPath)
{
    if (dosPath.size() < 2 || dosPath.at(1) != QLatin1Char(':') || !dosPath.at(0).isLetter() ||
        dosPath.at(0).unicode() > 0x7f) {
        return {};
    }
    return dosPath.at(0).toUpper();
}

bool DriveMapping::answers(QChar drive) const
{
    const QString root = nativePath(RootOf(drive));
    if (root.isEmpty()) {
        return false;
    }
    const QFileInfo info(root);
    // On POSIX a directory needs execute permission to be entered, besides read permission to be
    // listed.
    return info.isDir() && info.isReadable() && info.isExecutable();
}

QString DriveMapping::currentDirectory(QChar drive) const
{
    // setCurrentDirectory stores its keys through DriveOf, which gives upper case, so the letter
    // must be converted before the search.
    const QChar letter = drive.toUpper();
    if (const auto found = m_current.constFind(letter); found != m_current.constEnd()) {
        return *found;
    }
    const QString program = programDirectory();
    return DriveOf(program) == letter ? program : RootOf(letter);
}

void DriveMapping::setCurrentDirectory(const QString &dosPath)
{
    // A path without a drive letter is ignored, and a later folder on the same drive replaces the
    // earlier one.
    const QChar drive = DriveOf(dosPath);
    if (!drive.isNull()) {
        m_current.insert(drive, dosPath);
    }
}

Message DeviceUnavailableMessage()
{
    return Message{QStringLiteral("Device didn't respond!"), QStringLiteral("Device unavailable."),
                   MessageIcon::Stop, MessageButtons::Ok};
}

} // namespace lumora
