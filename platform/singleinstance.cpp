/*
 * Decides whether this process is the first copy for a given scope by taking a kernel lock on a
 * file. Program name, user number and a hash of the directory or file identity make up the file
 * name, so equal scopes meet at one lock and one request channel. The open descriptor carries the
 * lock until the object is destroyed. The display identities are separate texts, compared for
 * equality.
 */
#include "platform/singleinstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStandardPaths>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace lumora {

namespace {

QString LockDirectory()
{
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return runtime.isEmpty() ? QDir::tempPath() : runtime;
}

// The same directory reached through a link or spelled with "." must give the same lock.
QString DirectoryIdentity(const QString &directory)
{
    const QFileInfo info(directory);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

QString SafeFileName(const QString &name)
{
    QString safe;
    for (const QChar c : name) {
        // The range test comes first because isLetterOrNumber accepts other scripts; "My Menu"
        // becomes "My_Menu", and no slash or percent sign survives.
        const bool plain = c.unicode() < 0x80 && (c.isLetterOrNumber() || c == QLatin1Char('-'));
        safe += plain ? c : QLatin1Char('_');
    }
    return safe;
}

// The user's number is in the name too: the runtime directory is the user's own, but the
// temporary folder it falls back to is shared.
QString LockFileName(const QString &programName, const QString &scope)
{
    const QByteArray hash = QCryptographicHash::hash(scope.toUtf8(), QCryptographicHash::Sha1);
    return QStringLiteral("%1-%2-%3.lock")
        .arg(SafeFileName(programName))
        .arg(::getuid())
        .arg(QString::fromLatin1(hash.toHex().left(16)));
}

QString X11Identity(const QString &display)
{
    // The last colon splits host from number, as a host may hold colons itself. ":1.0" and
    // "unix:1" both give "x11::1"; "localhost:10.0" gives "x11:localhost:10".
    const qsizetype colon = display.lastIndexOf(QLatin1Char(':'));
    if (colon < 0)
        return QStringLiteral("x11:") + display;
    QString host = display.left(colon);
    if (host == QLatin1String("unix"))
        host.clear();
    QString number = display.mid(colon + 1);
    if (const qsizetype dot = number.indexOf(QLatin1Char('.')); dot >= 0)
        number.truncate(dot); // the screen of a display is the same display
    return QStringLiteral("x11:%1:%2").arg(host, number);
}

} // namespace

SingleInstance::SingleInstance(const QString &programName, const QString &programDirectory)
{
    lock(LockFileName(programName, DirectoryIdentity(programDirectory)));
}

SingleInstance::SingleInstance(const QString &programName, const ForFile &file)
{
    // The prefix keeps a file's scope apart from a directory's, which is a bare path.
    lock(LockFileName(programName, QStringLiteral("file ") + FileIdentity(file.path)));
}

QString FileIdentity(const QString &path)
{
    const QFileInfo info(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
    const QString folder = DirectoryIdentity(info.absolutePath());
    QString name = info.fileName();
    // The exact name wins, so Menu.ini and menu.ini side by side keep separate identities.
    // Otherwise MENU.INI takes the spelling of a menu.ini found there.
    if (QFileInfo::exists(folder + QLatin1Char('/') + name)) {
        return folder + QLatin1Char('/') + name;
    }
    const QStringList held = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &entry : held) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0) {
            name = entry;
            break;
        }
    }
    return folder + QLatin1Char('/') + name;
}

void SingleInstance::lock(const QString &fileName)
{
    const QString lockPath = LockDirectory() + QLatin1Char('/') + fileName;
    // sizeof counts the terminating null, hence the minus one: five characters go. The channel is
    // set before locking, so a later copy knows it too.
    m_channel = lockPath.chopped(int(sizeof(".lock") - 1)) + QStringLiteral(".show");
    const QByteArray path = QFile::encodeName(lockPath);
    // O_CLOEXEC matters because flock belongs to the open file: a started program inheriting the
    // descriptor would hold the lock after this process ends. LOCK_NB makes a later copy fail at
    // once instead of waiting.
    m_descriptor = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    // A folder where no lock can be made must not keep the program from showing.
    m_first = m_descriptor < 0 || ::flock(m_descriptor, LOCK_EX | LOCK_NB) == 0;
}

SingleInstance::~SingleInstance()
{
    // Closing releases the lock. The file stays: were it removed, a copy holding the old file open
    // and one creating a new file could both be first.
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

QString DisplayIdentity(const QString &platformName, const QString &x11Display, const QString &waylandDisplay)
{
    if (platformName == QLatin1String("xcb"))
        return X11Identity(x11Display);
    if (platformName.startsWith(QLatin1String("wayland")))
        return QStringLiteral("wayland:") +
               (waylandDisplay.isEmpty() ? QStringLiteral("wayland-0") : waylandDisplay);
    return platformName;
}

QString DisplayIdentity()
{
    // Needs a constructed QGuiApplication, which determines the platform name.
    return DisplayIdentity(QGuiApplication::platformName(), qEnvironmentVariable("DISPLAY"),
                           qEnvironmentVariable("WAYLAND_DISPLAY"));
}

} // namespace lumora
