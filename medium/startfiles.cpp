#include "medium/startfiles.h"

#include "core/menudefinition.h"
#include "core/menureader.h"
#include "platform/programlocation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace lumora {

namespace {

// More than any menu file holds: the header, the settings and twenty buttons.
constexpr qint64 MenuBytesRead = 1024 * 1024;

QString BackgroundOf(const QString &menuPath)
{
    QFile file(menuPath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.read(MenuBytesRead);
    MenuDefinition menu;
    ReadMenuDefinition(std::string_view(bytes.constData(), std::size_t(bytes.size())), menu, LineBreak::Cr);
    return QString::fromStdU16String(menu.bitmap).replace(u'\\', u'/');
}

// The desktop's autostart file of the medium: the first of its names that the root holds, else the
// one pack writes.
QString AutostartFile(const MediumPlace &place)
{
    for (const char *name : AutostartNames) {
        const QString found = FindCaseInsensitive(place.root, QLatin1String(name));
        if (!found.isEmpty() && QFileInfo(found).isFile())
            return QDir(place.root).relativeFilePath(found);
    }
    return QLatin1String(AutostartNames[0]);
}

} // namespace

QStringList StartFiles(const MediumPlace &place)
{
    const QDir root(place.root);
    const QString program = root.relativeFilePath(place.programDir);
    const auto below = [&](const QString &native) { return root.relativeFilePath(native); };
    const auto player = [&](const QString &name) {
        const QString found = FindCaseInsensitive(place.programDir, name);
        return found.isEmpty() ? QDir::cleanPath(program + u'/' + name) : below(found);
    };
    QStringList files;
    files << AutostartFile(place) << player(QStringLiteral("lumorun-x11"));
    files << (place.autorun.isEmpty() ? QStringLiteral("autorun.inf") : below(place.autorun));
    files << player(QStringLiteral("lumorun.exe"));
    const QString menu = FindCaseInsensitive(place.programDir, QStringLiteral("lumorun.ini"));
    // Only a regular file is read: a pipe in its place would never end.
    if (!menu.isEmpty() && QFileInfo(menu).isFile()) {
        files << below(menu);
        const QString name = BackgroundOf(menu);
        const QString background = name.isEmpty() ? QString() : FindCaseInsensitive(place.programDir, name);
        if (!background.isEmpty() && QFileInfo(background).isFile())
            files << below(background);
    }
    const QString sound = FindCaseInsensitive(place.programDir, QStringLiteral("start.wav"));
    if (!sound.isEmpty())
        files << below(sound);
    files.removeDuplicates();
    return files;
}

} // namespace lumora
