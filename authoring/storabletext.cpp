/*
 * Picks out the characters that Windows-1252 lacks and words the message that names them.
 */
#include "authoring/storabletext.h"

#include "core/codepage1252.h"

#include <QStringList>

namespace lumora {

QString UnstorableCharacters(const QString &text)
{
    const QString outside = QString::fromStdU16String(CharactersOutsideWindows1252(text.toStdU16String()));
    QStringList each;
    for (qsizetype i = 0; i < outside.size(); ++i) {
        // A character beyond U+FFFF takes two UTF-16 units that must stay together; length - 1
        // here plus the loop's ++i then moves on by two.
        const qsizetype length = outside.at(i).isHighSurrogate() && i + 1 < outside.size() ? 2 : 1;
        each.append(outside.mid(i, length));
        i += length - 1;
    }
    return each.join(QLatin1Char(' '));
}

QString UnstorableTextMessage(const QString &field, const QString &characters)
{
    return QStringLiteral("The %1 holds characters that a menu file cannot store: %2\n"
                          "They would be written as \"?\". Please replace them.")
        .arg(field, characters);
}

} // namespace lumora
