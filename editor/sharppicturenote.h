#pragma once

#include "core/geometry.h"

#include <QString>

#include <optional>

namespace lumora {

// What the settings window tells of a background's sharp twin ("back@2x.bmp"): whether the
// preview draws it at this screen's scale, and a sentence for the bitmap box. Empty when the
// background has no twin.
struct SharpPictureNote {
    bool shown = false;
    QString text;
};

// `twin`: the twin's size, or nothing when there is none; `picture`: the background's size.
SharpPictureNote NoteOnSharpPicture(const QString &twinName, const QString &pictureName,
                                    std::optional<Size> twin, Size picture, double scale);

} // namespace lumora
