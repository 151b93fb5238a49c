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

} // namespace

QStringList StartFiles(const MediumPlace &place)
{
    const QDir root(place.root);
    const QString program = root.relativeFilePath(place.programDir);
    const auto below = [&](const QString &native) { return root.relativeFilePath(native); };
    QStringList files;
    files << (place.autorun.isEmpty() ? QStringLiteral("autorun.inf") : below(place.autorun));
    const QString player = FindCaseInsensitive(place.programDir, QStringLiteral("lumorun.exe"));
    files << (player.isEmpty() ? QDir::cleanPath(program + QStringLiteral("/lumorun.exe")) : below(player));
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
