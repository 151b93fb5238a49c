/*
 * Translates between native paths and DOS paths, with C: for the root file system and a second
 * letter for the medium's root. The medium's root and letter live in m_location, which dosPath,
 * nativePath and drives consult, so a successful chooseMediumRoot changes the answers of them all.
 * m_current remembers the folder last set for each drive letter. Typed text becomes a native path
 * in nativeOfTyped and returns through dosPath, so it ends in the same form as a picked folder.
 */
#include "authoring/drivemapping.h"

#include "platform/directorylisting.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace lumora {

namespace {

constexpr QChar SystemDrive = QLatin1Char('C');

// Only the first character after trimming counts: "e:\cd" gives E, while an empty value, "7" or
// "é" gives the fallback.
QChar DriveFromEnvironment(QChar fallback)
{
    const QString value = qEnvironmentVariable("LUMORA_DRIVE").trimmed();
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
    // The slash belongs to the prefix; without it "/cd2/menu" would pass as lying below "/cd".
    const QString prefix = root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/');
    if (!path.startsWith(prefix)) {
        return std::nullopt;
    }
    return path.mid(prefix.size());
}

} // namespace

DriveMapping::DriveMapping(const ProgramLocation &location)
    : DriveMapping(location, HoldsStartupInformation(location.mediumRoot())
                                 ? MediumRootFrom::StartupInformation
                                 : MediumRootFrom::Author)
{
}

DriveMapping::DriveMapping(const ProgramLocation &location, MediumRootFrom from)
    : m_location(location), m_rootFrom(from)
{
}

DriveMapping DriveMapping::ForProgramDirectory(const QString &nativeDirectory)
{
    const ProgramLocation found = ProgramLocation::ForDirectory(nativeDirectory);
    QString root = found.mediumRoot();
    MediumRootFrom from = MediumRootFrom::StartupInformation;
    if (root == QLatin1String("/") || !HoldsStartupInformation(root)) {
        // A medium being made has no autorun.inf yet: its program directory is a folder of the
        // medium's root, as the player needs it.
        root = QDir::cleanPath(found.nativeDirectory() + QStringLiteral("/.."));
        from = MediumRootFrom::ProgramParent;
    }
    // A medium rooted at "/" is the same tree as C:, so it takes that letter and LUMORA_DRIVE is
    // not asked.
    const QChar drive = root == QLatin1String("/") ? SystemDrive : DriveFromEnvironment(QLatin1Char('D'));
    return DriveMapping(ProgramLocation::ForDirectory(found.nativeDirectory(), root, drive), from);
}

bool DriveMapping::hasMediumDrive() const
{
    return mediumRoot() != QLatin1String("/");
}

bool DriveMapping::chooseMediumRoot(const QString &nativeRoot, QString *whyNot)
{
    const QString root = QDir::cleanPath(QFileInfo(nativeRoot).absoluteFilePath());
    const QString program = m_location.nativeDirectory();
    const std::optional<QString> below = Below(root, program);
    // An empty rest means that the chosen root is the program directory itself. For the program in
    // "/cd/menu", the root "/cd" leaves "menu" and is accepted; "/cd/menu" leaves nothing and is
    // refused. A refusal changes no member.
    if (!QFileInfo(root).isDir() || !below || below->isEmpty()) {
        if (whyNot) {
            *whyNot = QStringLiteral("The root of the CD must be a folder above the program directory "
                                     "(%1).")
                          .arg(program);
        }
        return false;
    }
    // The medium keeps its letter when its root moves. If the old root was "/", there was no
    // separate letter to keep, so the environment is asked again.
    const QChar drive = root == QLatin1String("/")
                            ? SystemDrive
                            : (hasMediumDrive() ? mediumDrive() : DriveFromEnvironment(u'D'));
    // The remembered folder lay below the old root. It has to go before m_location is replaced,
    // while mediumDrive() still gives the old letter.
    m_current.remove(mediumDrive());
    m_location = ProgramLocation::ForDirectory(program, root, drive);
    m_rootFrom = MediumRootFrom::Author;
    return true;
}

bool DriveMapping::onMediumDrive(const QString &dosPath) const
{
    return DriveOf(dosPath) == mediumDrive();
}

QStringList DriveMapping::drives() const
{
    // left(2) cuts "C:\" down to "C:", the form of a list entry.
    QStringList list{RootOf(SystemDrive).left(2)};
    if (hasMediumDrive() && mediumDrive() != SystemDrive) {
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

// Tries the medium first and falls back to C:. With the medium root "/cd" on D:, "/cd/menu/a.bmp"
// leaves "menu/a.bmp" and becomes "D:\menu\a.bmp", while "/home/ann" becomes "C:\home\ann". A
// relative path is taken from the process's working directory, not from the program directory.
QString DriveMapping::dosPath(const QString &nativePath) const
{
    const QString path = QDir::cleanPath(QFileInfo(nativePath).absoluteFilePath());
    std::optional<QString> below;
    QChar drive = SystemDrive;
    if (hasMediumDrive()) {
        below = Below(m_location.mediumRoot(), path);
        drive = mediumDrive();
    }
    if (!below) {
        below = Below(QStringLiteral("/"), path);
        drive = SystemDrive;
    }
    // Checked before the slashes are turned round: afterwards a backslash within a name could not
    // be told from a separator.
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
    if (drive == SystemDrive && !(hasMediumDrive() && mediumDrive() == SystemDrive)) {
        // ProgramLocation maps C: to the root file system unless C: is the medium itself.
        const ProgramLocation system =
            ProgramLocation::ForDirectory(QStringLiteral("/"), QStringLiteral("/"), SystemDrive);
        return system.nativePath(dosPath);
    }
    if (!hasMediumDrive() || drive != mediumDrive()) {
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
    // A drive root already ends in a backslash, and a second one must not be added.
    return dosFolder.endsWith(u'\\') ? dosFolder + name : dosFolder + u'\\' + name;
}

QString DriveMapping::RootOf(QChar drive)
{
    return QString(drive.toUpper()) + QLatin1String(":\\");
}

QChar DriveMapping::DriveOf(const QString &dosPath)
{
    // isLetter also accepts letters such as "é", so the code limit is needed to keep drive letters
    // within ASCII.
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
    // Listing a folder takes read permission and reaching its entries takes execute permission, so
    // both are required.
    return info.isDir() && info.isReadable() && info.isExecutable();
}

QString DriveMapping::currentDirectory(QChar drive) const
{
    // The keys of m_current come from DriveOf and are upper case; a lower-case letter would miss
    // them.
    const QChar letter = drive.toUpper();
    if (const auto found = m_current.constFind(letter); found != m_current.constEnd()) {
        return *found;
    }
    const QString program = programDirectory();
    return DriveOf(program) == letter ? program : RootOf(letter);
}

// Stores the path as given, without checking that the folder exists; a path without a drive letter
// is ignored.
void DriveMapping::setCurrentDirectory(const QString &dosPath)
{
    const QChar drive = DriveOf(dosPath);
    if (!drive.isNull()) {
        m_current.insert(drive, dosPath);
    }
}

DriveMapping::TypedPlace DriveMapping::typedPlace(const QString &typed) const
{
    const QString native = nativeOfTyped(typed);
    const QFileInfo info(native);
    if (native.isEmpty() || !info.exists()) {
        return {};
    }
    TypedPlace place;
    place.folder = dosPath(info.isDir() ? info.absoluteFilePath() : info.absolutePath());
    place.fileName = info.isDir() ? QString() : info.fileName();
    // An existing place can still lack a DOS form, when a folder name holds a backslash; it then
    // counts as not found, though fileName may be set.
    place.found = !place.folder.isEmpty();
    return place;
}

// A typed path in native form: file addresses and "~" as a file manager gives them, DOS paths
// looked up as the player looks them up, a relative path from the program directory.
QString DriveMapping::nativeOfTyped(const QString &typed) const
{
    // The order of the tests below matters, since each form is recognised by how the text begins
    // and whatever is left over counts as relative to the program directory. "~ann" is such a
    // leftover: only "~" and "~/" stand for the home folder.
    QString text = typed.trimmed();
    // The length test keeps a lone quote from serving as both the opening and the closing one.
    if (text.size() >= 2 && text.startsWith(u'"') && text.endsWith(u'"')) {
        text = text.mid(1, text.size() - 2);
    }
    if (text.isEmpty()) {
        return {};
    }
    if (text.startsWith(QLatin1String("file:"))) {
        return QUrl(text).toLocalFile();
    }
    if (text == QLatin1String("~") || text.startsWith(QLatin1String("~/"))) {
        return QDir::homePath() + text.mid(1);
    }
    if (text.startsWith(u'/')) {
        return text;
    }
    if (!DriveOf(text).isNull()) {
        return nativePath(text);
    }
    // Must precede the test for a single backslash, which a network path would also pass.
    if (text.startsWith(QLatin1String("\\\\"))) {
        return {}; // a network path names no folder here
    }
    if (text.startsWith(u'\\')) {
        // RootOf already ends in a backslash, so the typed one is dropped: with the medium on D:,
        // "\install" becomes "D:\install".
        return nativePath(RootOf(mediumDrive()) + text.mid(1));
    }
    return nativePath(Joined(programDirectory(), text));
}

Message DeviceUnavailableMessage()
{
    return Message{QStringLiteral("Device didn't respond!"), QStringLiteral("Device unavailable."),
                   MessageIcon::Stop, MessageButtons::Ok};
}

} // namespace lumora
