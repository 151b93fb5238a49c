#pragma once

#include <QStringList>

namespace lumora {

// lumotool make ANSWERS.json --into PROGRAMDIR: the wizard's Finish without a window. Prints one
// JSON object (file, copied, gap, gapReduced, messages); 0 written, 1 refused as the wizard
// refuses (the message on stderr), 2 a usage error or answers that do not parse.
int RunMake(const QStringList &arguments);

} // namespace lumora
