#pragma once

#include "medium/packplan.h"
#include "platform/outcome.h"

#include <QString>
#include <QStringList>

#include <cstdint>

namespace lumora {

// What decides whether a file in the folder already is the medium's.
struct FileStamp {
    int64_t size = 0;
    int64_t modifiedNs = 0;
};

// True when the folder's file is taken for the medium's: as big, and modified at the same time
// to the nanosecond, or to the `granularityNs` the folder's file system keeps (FAT: 2 s).
// A file on the stick that is newer or older is not the medium's.
bool IsSameFile(const FileStamp &medium, const FileStamp &there, int64_t granularityNs);

struct LayoutOptions {
    bool removeLeftovers = false; // what the folder holds that the medium does not
};

struct LayoutResult : Outcome {
    qint64 bytes = 0;     // copied or written
    int files = 0;        // files of the medium in the folder, copied or already there
    QStringList copied;   // below the folder, what this run copied or wrote
    QStringList replaced; // of those, what took the place of a different file (or a link) there
    QStringList
        leftovers;       // what the folder holds that the medium does not, left alone (a folder ends in "/")
    QStringList removed; // the same, removed with removeLeftovers
};

// Makes `folder` (a stick's mount point) hold exactly the files of the medium at `root` with those
// of `plan` added: each file is copied unless the folder's has the same size and time (then it
// is left), with its time and run bits, names byte for byte. Nothing is written through a link
// found in the folder: the link is replaced. The medium is read whole before anything is
// written; each file goes to a temporary name first and takes its name only once it is on the
// disk, so a full stick or a power cut leaves the old file or the new one, never a cut one. A file
// of the medium that changed since it was first read fails the layout.
LayoutResult LayOutMedium(const QString &root, const PackPlan &plan, const QString &folder,
                          const LayoutOptions &options = {});

} // namespace lumora
