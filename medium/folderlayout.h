#pragma once

#include "medium/packplan.h"

#include <QString>
#include <QStringList>

namespace lumora {

struct LayoutResult {
    bool ok = false;
    QString error;
    qint64 bytes = 0;   // copied or written
    int files = 0;      // files of the medium in the folder, copied or already there
    QStringList copied; // below the folder, what this run copied or wrote
};

// Lays the medium at `root` out in `folder` (a stick's mount point) with the files of `plan`
// added: copies what is missing there or older, keeps the times and run bits, and writes each
// file whole under a temporary name first, so a full stick leaves no cut file behind.
LayoutResult LayOutMedium(const QString &root, const PackPlan &plan, const QString &folder);

} // namespace lumora
