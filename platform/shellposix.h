#pragma once

#include "platform/programlocation.h"
#include "platform/shell.h"

namespace lumora {

// Opens DOS paths of the medium (or native absolute paths, or programs found on PATH) and web
// addresses through the desktop's associations; starts executable files directly. No text of a
// menu is ever read by a shell interpreter.
class PosixShell : public Shell {
  public:
    explicit PosixShell(ProgramLocation location);
    int execute(const QString &file, const QString &parameters, const QString &directory) override;

  private:
    QString locate(const QString &file) const;
    QString workingDirectory(const QString &directory, const QString &target) const;

    ProgramLocation m_location;
};

} // namespace lumora
