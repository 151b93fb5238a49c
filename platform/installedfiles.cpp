#include "platform/installedfiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace lumora {

QString FindInstalledFile(const QString &relative)
{
    const QDir programFolder(QCoreApplication::applicationDirPath());
    const QString candidates[] = {
        programFolder.filePath(QFileInfo(relative).fileName()),
        // The path from bin/ to share/lumora/ of the installation, set by the build.
        programFolder.filePath(QStringLiteral(LUMORA_DATA_FROM_BIN "/") + relative),
    };
    for (const QString &candidate : candidates) {
        if (QFileInfo(candidate).isFile())
            return QDir::cleanPath(candidate);
    }
    return {};
}

} // namespace lumora
