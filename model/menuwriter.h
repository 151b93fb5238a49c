#pragma once

#include "model/menudefinition.h"

#include <QByteArray>

class QIODevice;

namespace lumora {

enum class Writer { Programmer, SetupWizard };

QString WriterTitle(Writer writer);      // "Lumora Programmer", "Lumora Setup Wizard"
QString HeaderLine(Writer writer);       // the title, " Menu Definition File. Version: ", 4.0.0
bool IsAcceptedHeader(const QString &line); // one of the two lines the player accepts

// The whole file as Windows-1252 bytes with CR LF line ends, closing empty lines included.
QByteArray ComposeMenuDefinition(const MenuDefinition &menu, Writer writer);
bool WriteMenuDefinition(const MenuDefinition &menu, Writer writer, QIODevice &device);
// Replaces the file whole: the old one stays intact until the new one is complete.
bool SaveMenuDefinition(const MenuDefinition &menu, Writer writer, const QString &path);

} // namespace lumora
