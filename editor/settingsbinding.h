#pragma once

#include "editor/gesturewatch.h"

#include <QObject>

namespace lumora {

class Editor;

// The settings window's controls and the menu being edited: each control's change goes to the
// document as the author's step (editorcommands.h), which lays the menu out where the window
// says so; showDocument() sets the controls from the document, which the editor runs on every
// change of the document.
class SettingsBinding : public QObject {
    Q_OBJECT
  public:
    explicit SettingsBinding(Editor &editor);

    void showDocument();
    void animationStarted(); // the list is disabled while the animation plays

  private:
    void connectBars();
    void connectBoxes();
    void connectOptions();
    void connectButtons();
    void refusePathCharacter(bool bitmapBox);
    void bitmapChanged(const QString &text);
    void activateSettings();

    Editor &m_editor;
    GestureWatch m_gestures;
};

} // namespace lumora
