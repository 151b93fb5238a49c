#pragma once

#include "authoring/menufilewrite.h"
#include "core/menudefinition.h"

#include <QString>

#include <optional>
#include <string>

namespace lumora {

class EditorDocument;

extern const char16_t *const SaveErrorPrefix;  // "An Error Ocurred while saving: "
extern const char16_t *const MenuSavedMessage; // "Menu Saved"

// Why a menu could not be composed: a number and a description of ours.
struct ComposeError {
    int number = 0;
    std::u16string description;
};
// "An Error Ocurred while saving: " + number + ": " + description.
std::u16string ComposeErrorMessage(const ComposeError &error);

// Save's view of the document as the menu file's values (pixels).
MenuDefinition EditorMenuDefinition(const EditorDocument &document);

// The bytes Save writes, or the reason they cannot be composed: a value the file's notation
// cannot carry back (a whole number beyond 16 bits, a line longer than a reader takes).
struct ComposedMenu {
    std::string bytes;
    std::optional<ComposeError> error;
};
ComposedMenu ComposeEditorMenu(const EditorDocument &document);

// The name Save writes to: "lumorun.ini" with "Default" ticked, else the file name box.
std::u16string SaveFileName(const EditorDocument &document);

// Save: compose, write to SaveFileName in `folder`, clear Dirty when written. The one message
// to show (OK button): the composing error, UnableToWriteMessage or MenuSavedMessage.
struct SaveOutcome {
    bool saved = false;
    std::u16string message;
    QString path;       // the file written or tried
    QString writeError; // the system's reason for a failed write
};
SaveOutcome SaveEditorMenu(EditorDocument &document, const QString &folder);

} // namespace lumora
