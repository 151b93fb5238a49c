/*
 * Checks a menu's file name first for its prefix, then for its extension, and asks the user before
 * replacing it. An empty name fails the first test too, and Yes makes it "lumo.ini".
 */
#include "wizard/model/finishname.h"

namespace lumora::wizard {

namespace {

bool AgreesToChange(MessageService &messages)
{
    return messages.show(NameMaskQuestion()) == MessageAnswer::Yes;
}

QString MaskedName(const QString &name)
{
    // "games.txt" becomes "lumogame.ini": only the first four characters survive.
    return QStringLiteral("lumo") + name.left(4) + QStringLiteral(".ini");
}

} // namespace

Message NameMaskQuestion()
{
    return Message{
        QStringLiteral("Lumora Setup Wizard"),
        QStringLiteral("Please note that the INI must conform to a \"lumo*.ini\" mask for normal "
                       "submenus. Your current entry does not conform to this mask, would you like "
                       "the Wizard to change it?"),
        MessageIcon::None, MessageButtons::YesNo};
}

QString TestMenuFileName(QString name, MessageService &messages)
{
    if (name.left(4).toLower() != QLatin1String("lumo") && AgreesToChange(messages)) {
        name = MaskedName(name);
    }
    // This tests the name as the first question left it. A Yes there already added ".ini", so a
    // second question comes only after a No or when the prefix was right.
    if (name.right(4).toLower() != QLatin1String(".ini") && AgreesToChange(messages)) {
        name = MaskedName(name);
    }
    return name;
}

} // namespace lumora::wizard
