/*
 * Chooses the note on a background's sharp twin by three tests in turn: whether there is a twin,
 * whether its size fits, and whether the screen's scale calls for it.
 */
#include "editor/sharppicturenote.h"

#include "core/sharppicture.h"

namespace lumora {

SharpPictureNote NoteOnSharpPicture(const QString &twinName, const QString &pictureName,
                                    std::optional<Size> twin, Size picture, double scale)
{
    if (!twin)
        return {};
    // Tested before the scale, so a twin of the wrong size is never noted as shown.
    if (!IsSharpPictureSize(picture, *twin)) {
        return {
            false,
            QStringLiteral("%1 is not twice the size of %2: no player shows it").arg(twinName, pictureName)};
    }
    if (UsesSharpPicture(scale))
        return {true, QStringLiteral("Shown: %1, the sharp picture for this screen's scale").arg(twinName)};
    return {false,
            QStringLiteral("Shown: %1; %2 on screens scaled to 150 % or more").arg(pictureName, twinName)};
}

} // namespace lumora
