/*
 * Makes folders in which saving must fail, for tests of write errors. Both classes mount a tmpfs
 * where they can and undo their work in the destructor. Mounting needs root, so tests ask ready()
 * first.
 */
#include "support_tinyfolder.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <unistd.h>

namespace lumora::test {

namespace {

bool Run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    return process.waitForFinished(10000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

bool Mount(const QString &path, const QString &options)
{
    return geteuid() == 0 && Run("mount", {"-t", "tmpfs", "-o", options, "tmpfs", path});
}

void Seed(const QString &path, const QByteArray &bytes)
{
    QFile file(QDir(path).filePath("lumorun.ini"));
    if (file.open(QIODevice::WriteOnly)) {
        file.write(bytes);
    }
}

} // namespace

WriteProtectedFolder::WriteProtectedFolder(const QString &path, const QByteArray &seed) : m_path(path)
{
    QDir().mkpath(path);
    if (Mount(path, "size=64k")) {
        m_mounted = true;
        Seed(path, seed);
        // The seed goes in before this remount, after which the folder takes no files. If the
        // remount fails, m_mounted still makes the destructor unmount.
        m_ready = Run("mount", {"-o", "remount,ro", path});
        return;
    }
    Seed(path, seed);
    // Root ignores permission bits, so as root with a failed mount the folder stays not ready.
    m_ready = geteuid() != 0 && QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner);
}

WriteProtectedFolder::~WriteProtectedFolder()
{
    if (m_mounted) {
        Run("umount", {m_path});
    } else {
        // Write permission comes back so that the folder's contents can be deleted.
        QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
}

TinyFolder::TinyFolder(const QString &path, int bytes) : m_path(path)
{
    QDir().mkpath(path);
    m_ready = Mount(path, QStringLiteral("size=%1").arg(bytes));
}

TinyFolder::~TinyFolder()
{
    if (m_ready) {
        Run("umount", {m_path});
    }
}

} // namespace lumora::test
