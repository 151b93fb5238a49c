#pragma once
class QWidget;
namespace lumora {
class EditorDocument; class MessageService; class Shell; class ProgramLocation;
struct EditorServices {            // what the dialogs need from the program
    const ProgramLocation *location = nullptr;
    MessageService *messages = nullptr;
    Shell *shell = nullptr;
    int twipp = 15;
};
// Form3 for button `index`; true when OK stored the fields (the caller refreshes the preview).
bool EditButtonProperties(EditorDocument &document, int index, const EditorServices &services, QWidget *parent);
// Form6; true when OK applied the format (the document is then marked changed).
bool EditTextFormat(EditorDocument &document, const EditorServices &services, QWidget *parent);
// Open, Save and Exit of the settings window. open(): true when another menu was read (the caller lays out again).
class EditorFileActions {
public:
    EditorFileActions(EditorDocument &document, const EditorServices &services, QWidget *parent);
    bool open();
    void save();
    bool confirmExit(); // true: the program may end (asks "Confirm Scrap Modifications" when Dirty)
private:
    EditorDocument &m_document; EditorServices m_services; QWidget *m_parent;
};
}
