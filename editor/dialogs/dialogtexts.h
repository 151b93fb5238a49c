#pragma once

#include "platform/messages.h"

#include <QString>

namespace lumora {

// The messages of the editor's dialogs and file actions, word for word as the author sees them.
// Lines are joined by a carriage return, as the editor's message boxes break them.

// Messages that name no title of their own carry the editor's.
QString EditorMessageTitle(); // "Lumora Programmer"

// The button properties dialog.
Message CaptionMissingMessage();
Message NoPathInformationQuestion();
Message NoCommandInformationQuestion();
Message CommandQuickInfoMessage();
Message ArgumentQuickInfoMessage();

// The text format dialog.
QString ColourInputTitle();            // "Set Color Value"
QString ColourInputPrompt(int colour); // 0 red, 1 green, 2 blue
Message ColourEntryInvalidMessage();

// Open and Exit (the texts of reading and saving come with the document).
Message SaveChangesQuestion();
Message ConfirmScrapQuestion();

// A message with the editor's title and an OK button.
Message EditorNote(const QString &text);

} // namespace lumora
