#pragma once

#include <string>

namespace lumora {

enum class Writer { Programmer, SetupWizard };

std::u16string WriterTitle(Writer writer);         // "Lumora Programmer", "Lumora Setup Wizard"
std::u16string HeaderLine(Writer writer);          // the title, " Menu Definition File. Version: ", 4.0.0
bool IsAcceptedHeader(const std::u16string &line); // one of the two lines the player accepts

} // namespace lumora
