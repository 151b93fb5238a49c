#include "platform/menufilesave.h"

#include <QSaveFile>

namespace lumora {

bool SaveMenuDefinition(const MenuDefinition &menu, Writer writer, const QString &path)
{
    const std::string bytes = ComposeMenuDefinition(menu, writer);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    if (file.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size())) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace lumora
