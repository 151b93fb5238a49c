#pragma once

#include "core/shellresult.h"

#include <QString>

namespace lumora {

// Opens a target with the program associated with it, or starts it when it is a program.
// `file` and `directory` are DOS-form strings as the player composes them (or web addresses);
// `parameters` is a Windows command line for a started program.
class Shell {
  public:
    virtual ~Shell() = default;
    virtual int execute(const QString &file, const QString &parameters, const QString &directory) = 0;
};

} // namespace lumora
