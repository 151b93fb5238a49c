#pragma once

#include "core/menuwriter.h"

#include <QString>

namespace lumora {

// Replaces the file whole: the old one stays intact until the new one is complete.
bool SaveMenuDefinition(const MenuDefinition &menu, Writer writer, const QString &path);

} // namespace lumora
