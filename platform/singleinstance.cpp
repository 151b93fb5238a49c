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

QString LockFileName(const QString &programName, const QString &programDirectory)
{
    const QByteArray hash =
        QCryptographicHash::hash(DirectoryIdentity(programDirectory).toUtf8(), QCryptographicHash::Sha1);
    return QStringLiteral("%1-%2.lock")
        .arg(SafeFileName(programName), QString::fromLatin1(hash.toHex().left(16)));
}

} // namespace

SingleInstance::SingleInstance(const QString &programName, const QString &programDirectory)
{
    const QByteArray path =
        QFile::encodeName(LockDirectory() + QLatin1Char('/') + LockFileName(programName, programDirectory));
    m_descriptor = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    // A folder where no lock can be made must not keep the menu from showing.
    m_first = m_descriptor < 0 || ::flock(m_descriptor, LOCK_EX | LOCK_NB) == 0;
}

SingleInstance::~SingleInstance()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

} // namespace lumora
