#pragma once

#include <QString>

namespace lumora {

// The editor keeps its texts with CR LF line breaks; Qt's text boxes and labels break lines with
// a line feed alone.
QString BoxText(QString menuText); // CR LF (or a lone CR) to LF
QString MenuText(QString boxText); // LF to CR LF

} // namespace lumora
