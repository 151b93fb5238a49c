#include "platform/singleinstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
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

} // namespace

SingleInstance::SingleInstance(const QString &programName, const QString &programDirectory)
{
    lock(LockFileName(programName, DirectoryIdentity(programDirectory)));
}

SingleInstance::SingleInstance(const QString &programName, const ForFile &file)
{
    lock(LockFileName(programName, QStringLiteral("file ") + FileIdentity(file.path)));
}

QString FileIdentity(const QString &path)
{
    const QFileInfo info(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
    const QString folder = DirectoryIdentity(info.absolutePath());
    QString name = info.fileName();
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
    m_channel = lockPath.chopped(int(sizeof(".lock") - 1)) + QStringLiteral(".show");
    const QByteArray path = QFile::encodeName(lockPath);
    m_descriptor = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    // A folder where no lock can be made must not keep the program from showing.
    m_first = m_descriptor < 0 || ::flock(m_descriptor, LOCK_EX | LOCK_NB) == 0;
}

SingleInstance::~SingleInstance()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

} // namespace lumora
