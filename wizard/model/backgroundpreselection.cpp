/*
 * Proposes a start-up background by going through the list once and stopping at the first name
 * that fits.
 */
#include "wizard/model/backgroundpreselection.h"

namespace lumora::wizard {

int PreselectedBackground(const QStringList &bitmaps)
{
    for (int i = 0; i < bitmaps.size(); ++i) {
        // Only the start counts: "Backdrop.bmp" fits, "MyLogo.bmp" does not.
        const QString start = bitmaps.at(i).left(4).toLower();
        if (start == QLatin1String("logo") || start == QLatin1String("back") ||
            start == QLatin1String("main")) {
            return i;
        }
    }
    return bitmaps.isEmpty() ? -1 : 0;
}

} // namespace lumora::wizard
