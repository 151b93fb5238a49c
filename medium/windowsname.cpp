#include "medium/windowsname.h"

#include <QStringList>

namespace lumora {

namespace {

const QString Forbidden = QStringLiteral("\"<>|:*?\\");

QString CharacterFault(const QString &name)
{
    for (const QChar c : name) {
        if (c.unicode() < 0x20)
            return QStringLiteral("it holds a control character (U+%1)")
                .arg(uint(c.unicode()), 4, 16, QChar(u'0'));
        if (Forbidden.contains(c))
            return QStringLiteral("it holds the character %1").arg(c);
    }
    return {};
}

bool IsDeviceName(const QString &name)
{
    static const QStringList devices{"CON", "PRN", "AUX", "NUL"};
    // The part before the first dot names the device, spaces before the dot ignored: "nul .txt".
    const QString stem = name.section(u'.', 0, 0).trimmed().toUpper();
    if (devices.contains(stem))
        return true;
    if (stem.size() != 4 || !(stem.startsWith(QLatin1String("COM")) || stem.startsWith(QLatin1String("LPT"))))
        return false;
    const QChar digit = stem[3];
    return (digit >= u'0' && digit <= u'9') || digit == u'\u00B9' || digit == u'\u00B2' || digit == u'\u00B3';
}

} // namespace

QString WindowsNameFault(const QString &name)
{
    if (const QString fault = CharacterFault(name); !fault.isEmpty())
        return fault;
    if (name.endsWith(u'.') && name != QLatin1String(".") && name != QLatin1String(".."))
        return QStringLiteral("it ends in a dot, which Windows drops");
    if (name.endsWith(u' '))
        return QStringLiteral("it ends in a space, which Windows drops");
    if (IsDeviceName(name))
        return QStringLiteral("%1 is the name of a Windows device").arg(name.section(u'.', 0, 0).trimmed());
    return {};
}

} // namespace lumora
