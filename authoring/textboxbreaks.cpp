/*
 * Converts line breaks between menu texts and Qt's text boxes.
 */
#include "authoring/textboxbreaks.h"

namespace lumora {

QString BoxText(QString menuText)
{
    // Pairs go first; otherwise each CR LF would become two breaks.
    menuText.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    menuText.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return menuText;
}

QString MenuText(QString boxText)
{
    // Reduced to LF first, so that an existing CR LF does not become CR CR LF.
    return BoxText(std::move(boxText)).replace(QLatin1Char('\n'), QLatin1String("\r\n"));
}

} // namespace lumora
