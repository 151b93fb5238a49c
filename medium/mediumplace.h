#pragma once

#include "platform/programlocation.h"

#include <QString>

#include <optional>

namespace lumora {

// A medium on the author's disk: its root (the folder autorun.inf lies in) and the program
// directory (the folder of lumorun.ini), with the drive the player would see it as.
struct MediumPlace {
    QString named;      // the folder as the author named it
    QString root;       // native, absolute
    QString programDir; // native, absolute
    QString autorun;    // the native path of autorun.inf; empty when the root has none

    ProgramLocation location() const;
    // How a path below the root is shown to the author: from the folder as named.
    QString shown(const QString &nativePath) const;
};

// `folder` is a medium's root or its program directory. Nothing (and in `whyNot` the reason) when
// it is neither, or when the player could not run there.
std::optional<MediumPlace> LocateMedium(const QString &folder, QString *whyNot = nullptr);

// The medium that a menu of `programDir` belongs to, as the editor sees it on saving: the nearest
// folder above holding autorun.inf, else the program directory's parent.
MediumPlace MediumOfProgramDirectory(const QString &programDir);

} // namespace lumora
