#include "platform/shellposix.h"

#include "platform/commandlinesplit.h"
#include "platform/desktopassociation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <utility>

namespace lumora {

namespace {

// "http" for "http://host/"; a single letter before the colon is a drive, not a scheme.
QString AddressScheme(const QString &file)
{
    static const QRegularExpression scheme(QStringLiteral("^([A-Za-z][A-Za-z0-9+.-]+):"));
    const QRegularExpressionMatch match = scheme.match(file);
    return match.hasMatch() ? match.captured(1).toLower() : QString();
}

bool IsBareName(const QString &file)
{
    return !file.contains(QLatin1Char('\\')) && !file.contains(QLatin1Char('/')) &&
           !file.contains(QLatin1Char(':'));
}

int OpenWithAssociation(const QString &target, const QString &mimeType, const QString &workingDirectory)
{
    if (DesktopAssociation::defaultApplicationFor(mimeType).isEmpty()) {
        return ShellNoAssociation;
    }
    return DesktopAssociation::open(target, workingDirectory) ? ShellSuccess : ShellStartFailed;
}

// Media from Windows (FAT, ISO 9660 without Rock Ridge) mark every file executable, so the bit alone
// does not make a program: only what the system can run directly, a binary or a script, is started.
bool IsRunnableProgram(const QFileInfo &info)
{
    if (!info.isFile() || !info.isExecutable())
        return false;
    QFile file(info.filePath());
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray start = file.read(4);
    return start == QByteArrayLiteral("\x7f"
                                      "ELF") ||
           start.startsWith("#!");
}

int StartProgram(const QString &program, const QString &parameters, const QString &workingDirectory)
{
    const bool started =
        QProcess::startDetached(program, SplitWindowsCommandLine(parameters), workingDirectory);
    return started ? ShellSuccess : ShellStartFailed;
}

} // namespace

PosixShell::PosixShell(ProgramLocation location) : m_location(std::move(location)) {}

int PosixShell::execute(const QString &file, const QString &parameters, const QString &directory)
{
    const QString scheme = AddressScheme(file);
    if (!scheme.isEmpty()) {
        // Schemes ignore letter case, but xdg-open looks up the handler as spelled.
        const QString address = scheme + file.mid(scheme.size());
        return OpenWithAssociation(address, QStringLiteral("x-scheme-handler/") + scheme, QString());
    }
    const QString target = locate(file);
    if (target.isEmpty()) {
        return ShellFileNotFound;
    }
    const QFileInfo info(target);
    const QString workDir = workingDirectory(directory, target);
    if (info.isDir()) {
        return OpenWithAssociation(target, QStringLiteral("inode/directory"), workDir);
    }
    if (IsRunnableProgram(info)) {
        return StartProgram(target, parameters, workDir);
    }
    return OpenWithAssociation(target, DesktopAssociation::mimeTypeOf(target), workDir);
}

// The native path of what `file` names, or empty when nothing is there.
QString PosixShell::locate(const QString &file) const
{
    if (file.isEmpty()) {
        return {};
    }
    QString native = m_location.nativePath(file);
    if (!native.isEmpty() && QFileInfo::exists(native)) {
        return native;
    }
    if (IsBareName(file)) {
        return QStandardPaths::findExecutable(file);
    }
    if (file.startsWith(QLatin1Char('/')) && QFileInfo::exists(file)) {
        return QDir::cleanPath(file);
    }
    return {};
}

// The given directory when it exists, else the one that holds the target.
QString PosixShell::workingDirectory(const QString &directory, const QString &target) const
{
    if (!directory.isEmpty()) {
        QString native = m_location.nativePath(directory);
        if (!native.isEmpty() && QFileInfo(native).isDir()) {
            return native;
        }
    }
    return QFileInfo(target).absolutePath();
}

} // namespace lumora
