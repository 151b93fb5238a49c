#include "authoring/menufilewrite.h"

#include "platform/atomicfile.h"

#include <QDir>
#include <QFileInfo>

namespace lumora {

const char16_t *const UnableToWriteMessage = u"Unable to write, please check filename entered and try again";

namespace {

bool HoldsPath(const QString &name)
{
    return name.contains(u'/') || name.contains(u'\\') || name.contains(u':') || name == QLatin1String(".") ||
           name == QLatin1String("..");
}

} // namespace

QString PlainFilePath(const QString &folder, const QString &name)
{
    if (name.isEmpty() || HoldsPath(name))
        return {};
    const QDir dir(folder);
    if (QFileInfo(dir.filePath(name)).isFile())
        return dir.filePath(name);
    const QStringList entries = dir.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString &entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    }
    return dir.filePath(name);
}

MenuFileWrite WriteMenuFile(const QString &folder, const QString &name, std::string_view bytes)
{
    MenuFileWrite result;
    result.path = PlainFilePath(folder, name);
    if (result.path.isEmpty()) {
        result.error = QStringLiteral("not a plain file name");
        return result;
    }
    const WriteResult written = WriteFileAtomically(result.path, bytes);
    result.ok = written.ok;
    result.error = written.error;
    return result;
}

} // namespace lumora
