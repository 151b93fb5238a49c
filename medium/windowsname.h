#pragma once

#include <QString>

namespace lumora {

// Why Windows cannot use `name` as a file or folder name; empty when it can. Windows refuses
// the characters "<>|:*?\ and control characters, a name that ends in a dot or a space, and
// the names of its devices (CON, NUL, COM1 ...) whatever extension follows them.
QString WindowsNameFault(const QString &name);

} // namespace lumora
