#pragma once

#include <QString>

namespace lumora {

// A file the programs are installed with, such as "help/lumorun.html": beside the running
// executable first (the build tree, a copied program), then in the shared data folder of the
// prefix the executable lies in (share/lumora/ beside bin/). Empty when neither holds it.
QString FindInstalledFile(const QString &relative);

} // namespace lumora
