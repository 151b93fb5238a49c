#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lumora {

class EditorDocument;

extern const char16_t *const MenuNotFoundMessage; // "INI File not found."
// Ours: a menu of more than 20 records (no editor writes one) keeps its first 20.
extern const char16_t *const TooManyButtonsMessage;

struct EditorRead {
    bool found = false; // false: nothing was read ("INI File not found.")
    bool tooManyButtons = false;
    std::vector<std::u16string> messages; // to show in this order, each with an OK button
};

// ReadEditorMenu: the document's menu file from its folder into the settings and the tables.
// Leaves LoadingMenu set; the caller clears it and lays out.
EditorRead ReadEditorMenu(EditorDocument &document);

// The reading steps on bytes already at hand (the file was found).
EditorRead ReadEditorMenuBytes(EditorDocument &document, std::string_view bytes);

} // namespace lumora
