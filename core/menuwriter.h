#pragma once

#include "core/menudefinition.h"
#include "core/menuheader.h"

#include <string>

namespace lumora {

// The whole file as Windows-1252 bytes with CR LF line ends, closing empty lines included.
// Writing them to a file, and replacing the old one whole, is the front end's job.
std::string ComposeMenuDefinition(const MenuDefinition &menu, Writer writer);

} // namespace lumora
