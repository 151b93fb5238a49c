#pragma once

#include <QString>

namespace lumora {

// A menu file holds Windows-1252 text: any other character would be written as "?". The editor and
// the wizard name such characters where they are typed, before anything is written.

// The characters of `text` a menu file cannot hold, each once and set apart by spaces ("ā Ω");
// empty when all of it can be written.
QString UnstorableCharacters(const QString &text);

// "The caption of button 2 holds characters that a menu file cannot store: ā Ω ..." for the
// field as the user knows it.
QString UnstorableTextMessage(const QString &field, const QString &characters);

} // namespace lumora
