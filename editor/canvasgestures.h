#pragma once

#include "editor/document/buttondrag.h"
#include "editor/document/minexitdrag.h"
#include "editor/document/textareadrag.h"
#include "editor/document/textareahandles.h"
#include "editor/editorsay.h"

#include <QObject>
#include <QPoint>

namespace lumora {

class EditorDialogsPort;
class EditorDocument;
class PreviewWindow;

// The author's mouse on the preview: each element's events go to its gesture tool, and what the
// tool says is done to the document, which the preview follows by itself; the text area's text
// is the gestures' own. CurButt is the button of the last click.
class CanvasGestures : public QObject {
    Q_OBJECT
  public:
    CanvasGestures(EditorDocument &document, PreviewWindow &preview, EditorDialogsPort &dialogs,
                   EditorSay say);

    int curButt() const { return m_curButt; }
    const ButtonDrag &buttonDrag() const { return m_buttons; }

  private:
    void connectButtons();
    void connectTextArea();
    void connectHandles();
    void connectMinExit();
    void connectBackground();

    void buttonMoved(int index, QPoint pixels);
    void buttonClicked(int index);
    void textAreaPressed(Qt::MouseButton button, QPoint pixels);
    void textAreaMoved(QPoint pixels);
    void editTextFormat();
    void handleMoved(QPoint pixels);
    void minExitPressed(Qt::MouseButton button, QPoint pixels);
    void minExitMoved(QPoint pixels);
    void select(bool selected);
    void showText(const std::u16string &text);
    void showDefaultText();

    EditorDocument &m_document;
    PreviewWindow &m_preview;
    EditorDialogsPort &m_dialogs;
    EditorSay m_say;
    ButtonDrag m_buttons;
    TextAreaDrag m_textArea;
    HandleDrag m_handles;
    MinExitDrag m_minExit;
    int m_curButt = 0;
    // The gesture under way on the buttons, the text area (or a handle) and the control, whose
    // moves merge into one step.
    int m_buttonGesture = 0;
    int m_areaGesture = 0;
    int m_minExitGesture = 0;
};

} // namespace lumora
