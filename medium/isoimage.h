#pragma once

#include "medium/packplan.h"
#include "platform/outcome.h"

#include <QString>

#include <functional>

namespace lumora {

struct ImageResult : Outcome {
    qint64 bytes = 0; // of the image
    int files = 0;    // regular files in it
};

// Bytes written so far, of the whole image's.
using ImageProgress = std::function<void(qint64 written, qint64 total)>;

// Writes the medium at `root`, as the plan's walk found it, with the files of `plan` added as an
// ISO 9660 image with Joliet (the names Windows reads) and Rock Ridge (names, letter case, run
// bits for Linux); each of the three keeps every file's modification time. Every file is read as
// the walk saw it: one that cannot be read whole, or that changes before or while it is read,
// fails the image, naming it, as does a path that the Joliet tree cannot hold.
// The image goes to a temporary file beside `target` that takes the target's name only when it
// is complete: a full disk, an error or a kill leaves nothing under that name, and an interruption
// (SIGINT, SIGTERM, SIGHUP) not even the temporary file.
ImageResult WriteIsoImage(const QString &root, const PackPlan &plan, const QString &target,
                          const ImageProgress &progress);

} // namespace lumora
