/*
 * Runs the desktop's helper programs: queries wait for the answer within a time limit and report
 * every failure as an empty string, while open starts its helper detached and returns at once.
 */
#include "platform/desktopassociation.h"

#include <QProcess>
#include <QStringList>

namespace lumora {

namespace {

constexpr int QueryTimeoutMs = 5000;

// The first line the helper prints, or empty when it fails, is missing or takes too long.
QString QueryFirstLine(const QStringList &arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(QStringLiteral("xdg-mime"), arguments);
    // This is also false when the helper could not be started. After a kill, the second wait lets
    // the process end before QProcess is destroyed, so a query takes about six seconds at worst.
    if (!process.waitForFinished(QueryTimeoutMs)) {
        process.kill();
        process.waitForFinished(1000);
        return {};
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        return {};
    }
    const QString output = QString::fromLocal8Bit(process.readAllStandardOutput());
    return output.section(QLatin1Char('\n'), 0, 0).trimmed();
}

} // namespace

QString DesktopAssociation::mimeTypeOf(const QString &nativePath)
{
    return QueryFirstLine({QStringLiteral("query"), QStringLiteral("filetype"), nativePath});
}

QString DesktopAssociation::defaultApplicationFor(const QString &mimeType)
{
    if (mimeType.isEmpty()) {
        return {};
    }
    return QueryFirstLine({QStringLiteral("query"), QStringLiteral("default"), mimeType});
}

// True means only that xdg-open was started, not that an application opened the target.
bool DesktopAssociation::open(const QString &target, const QString &workingDirectory)
{
    return QProcess::startDetached(QStringLiteral("xdg-open"), {target}, workingDirectory);
}

} // namespace lumora
