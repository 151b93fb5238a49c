#pragma once
#include <functional>
class QString;
class QWidget;
namespace lumora {
class EditorDocument;
class MessageService;
class Shell;
class ProgramLocation;
class TextInput;
struct EditorServices { // what the dialogs need from the program
    const ProgramLocation *location = nullptr;
    MessageService *messages = nullptr;
    Shell *shell = nullptr;
    int twipp = 15;
    // The input box of "Set Color Value"; null: a real QInputDialog.
    TextInput *input = nullptr;
    // The settings window's layout (the document's and the preview's), run by Open after a read
    // or a cancel and before Dirty is cleared; null: the document's own layout.
    std::function<void()> layOut;
};
// Form3 for button `index`; true when OK stored the fields (the caller refreshes the preview).
bool EditButtonProperties(EditorDocument &document, int index, const EditorServices &services,
                          QWidget *parent);
// Form6; true when OK applied the format (a step when it changed anything).
bool EditTextFormat(EditorDocument &document, const EditorServices &services, QWidget *parent);
// The same, with the sample showing `shownText`, what the preview's text area shows right now
// (the form above shows the default text, which the text area shows while the mouse is on it).
bool EditTextFormat(EditorDocument &document, const EditorServices &services, QWidget *parent,
                    const QString &shownText);
// Open, Save and Exit of the settings window. open(): true when another menu was read (the caller lays out
// again). open() runs services.layOut (or the document's own layout) itself, then clears Dirty and the undo
// steps: the caller only shows the result, since one more layout would mark the menu as changed again.
class EditorFileActions {
  public:
    EditorFileActions(EditorDocument &document, const EditorServices &services, QWidget *parent);
    bool open();
    void save();
    bool confirmExit(); // true: the program may end (asks "Confirm Scrap Modifications" when Dirty)
  private:
    EditorDocument &m_document;
    EditorServices m_services;
    QWidget *m_parent;
};
} // namespace lumora
