#pragma once

#include <QObject>

class QWidget;

namespace lumora {

class EditorDocument;

// Ctrl+Z undoes the author's last step, Ctrl+Shift+Z and Ctrl+Y redo the step undone, in each
// window given to addWindow(). A text box whose typing is a step of the document leaves the keys
// to its window (its own undo would make a new step of the undo); other boxes keep their own.
class UndoKeys : public QObject {
    Q_OBJECT
  public:
    explicit UndoKeys(EditorDocument &document, QObject *parent = nullptr);

    void addWindow(QWidget *window);
    void leaveKeysToWindow(QWidget *box);

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    EditorDocument &m_document;
};

} // namespace lumora
