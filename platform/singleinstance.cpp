#include "platform/singleinstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>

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
    const QByteArray hash = QCryptographicHash::hash(DirectoryIdentity(programDirectory).toUtf8(),
                                                     QCryptographicHash::Sha1);
    return QStringLiteral("%1-%2.lock")
        .arg(SafeFileName(programName), QString::fromLatin1(hash.toHex().left(16)));
}

} // namespace

SingleInstance::SingleInstance(const QString &programName, const QString &programDirectory)
    : m_lock(std::make_unique<QLockFile>(LockDirectory() + QLatin1Char('/') +
                                         LockFileName(programName, programDirectory)))
{
    // Only a lock whose process has died is stale; a long-running copy keeps its lock.
    m_lock->setStaleLockTime(0);
    m_first = m_lock->tryLock(0);
}

SingleInstance::~SingleInstance() = default;

} // namespace lumora
