#pragma once

#include "core/menudefinition.h"

#include <string>

namespace lumora {

enum class Writer { Programmer, SetupWizard };

std::u16string WriterTitle(Writer writer);           // "Lumora Programmer", "Lumora Setup Wizard"
std::u16string HeaderLine(Writer writer);            // the title, " Menu Definition File. Version: ", 4.0.0
bool IsAcceptedHeader(const std::u16string &line);   // one of the two lines the player accepts

// The whole file as Windows-1252 bytes with CR LF line ends, closing empty lines included.
// Writing them to a file, and replacing the old one whole, is the front end's job.
std::string ComposeMenuDefinition(const MenuDefinition &menu, Writer writer);

} // namespace lumora
