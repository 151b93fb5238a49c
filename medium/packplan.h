#pragma once

#include "medium/mediumplace.h"
#include "medium/sourcewalk.h"
#include "platform/outcome.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace lumora {

// A file that a medium needs and its author has not made: written by pack from `bytes`, or copied
// from `source`.
struct AddedFile {
    QString path; // below the medium root, "/" between folders, as it is to be named
    QByteArray bytes;
    QString source;
    bool executable = false;
};

// Not ok: the medium cannot be completed (no Windows player to put on it), and `error` says why; the
// plan still holds everything else.
struct PackPlan : Outcome {
    QString label;
    SourceWalk sources; // the medium's own files and folders; its problems stop the pack
    QList<AddedFile> added;
    QStringList startFiles; // read as the medium starts, placed first on an image (medium/startfiles)
    QStringList warnings;   // what the medium will lack, which does not stop the pack
};

// The volume label as a disc can hold it everywhere: capitals, digits and "_" (ISO 9660's
// d-characters; accents dropped, any other run of characters one "_"), at most 16 of them
// (what Joliet, and so Windows, shows), "LUMORA" when nothing is left.
QString FitVolumeLabel(const QString &wanted);
constexpr int LongestVolumeLabel = 16;

// The Windows player to put on a medium: the one this build made, else the installed one in
// share/lumora/windows/ beside the program's bin/. Empty when there is none.
QString FindWindowsPlayer();

// The Linux player to put on a medium, lumorun-x11: the one this build made, else the installed one
// in lib/lumora/ beside the program's bin/. Empty when there is none.
QString FindLinuxPlayer();

// What pack adds to the medium: autorun.inf (the Windows player of the program directory, the
// label, an icon when there is one), lumorun.exe and lumorun-x11 when the program directory lacks
// them, and the freedesktop autostart file that starts the medium's lumorun-x11, or where it
// cannot run an installed lumorun, on the program directory.
// `label`: as the author asked for it; empty takes the first menu's caption. The medium is walked
// here, once, so that an image and a folder are made of the same files and refuse the same ones.
PackPlan PlanPack(const MediumPlace &place, const QString &label);

} // namespace lumora
