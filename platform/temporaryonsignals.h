#pragma once

#include <QString>

namespace lumora {

// While it stands, SIGINT, SIGTERM and SIGHUP remove the temporary file `path` before the program
// ends as the signal would have ended it: an interrupted long write (an image of a gigabyte and
// more) leaves nothing behind. One at a time; the folder's descriptor is held so that the removal
// needs nothing but one system call.
class TemporaryOnSignals {
  public:
    explicit TemporaryOnSignals(const QString &path);
    ~TemporaryOnSignals();
    TemporaryOnSignals(const TemporaryOnSignals &) = delete;
    TemporaryOnSignals &operator=(const TemporaryOnSignals &) = delete;
};

} // namespace lumora
