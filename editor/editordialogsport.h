#pragma once

class QString;
class QWidget;

namespace lumora {

class EditorDocument;
struct EditorServices;

// The dialogs the settings window and the preview open: the button properties, the text format,
// and Open, Save and Exit. The program's are the real modal dialogs; a widget test answers them.
class EditorDialogsPort {
  public:
    virtual ~EditorDialogsPort() = default;
    virtual bool editButton(EditorDocument &document, int index, QWidget *parent) = 0;
    // `shownText`: what the preview's text area shows now, for the dialog's sample.
    virtual bool editTextFormat(EditorDocument &document, const QString &shownText, QWidget *parent) = 0;
    virtual bool open(EditorDocument &document, QWidget *parent) = 0; // true: another menu was read
    virtual void save(EditorDocument &document, QWidget *parent) = 0;
    virtual bool confirmExit(EditorDocument &document, QWidget *parent) = 0;
};

} // namespace lumora
