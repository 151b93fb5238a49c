#pragma once

#include <QString>

namespace lumora {

// The seven paragraphs of the settings window's information panel, separated by CR LF CR LF.
QString InformationText();

} // namespace lumora
