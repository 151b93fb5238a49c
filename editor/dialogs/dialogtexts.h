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
QString ColourInputTitle();                // "Set Color Value"
QString ColourInputPrompt(int colour);     // 0 red, 1 green, 2 blue
Message ColourEntryInvalidMessage();

// Open, Save and Exit.
Message SaveChangesQuestion();
Message MenuFileNotFoundMessage();
Message SaveComposeErrorMessage(int number, const QString &description);
Message SaveWriteFailedMessage();
Message MenuSavedMessage();
Message ConfirmScrapQuestion();

} // namespace lumora
