#pragma once

#include <QString>

class QWidget;

namespace lumora {

// A one-line question with a proposed answer (the editor's input box), so tests can answer it.
class TextInput {
  public:
    virtual ~TextInput() = default;
    // The answer as typed; an empty text when the box was cancelled.
    virtual QString ask(const QString &title, const QString &prompt, const QString &proposed) = 0;
};

// The real thing: a modal QInputDialog.
class DialogTextInput : public TextInput {
  public:
    explicit DialogTextInput(QWidget *parent) : m_parent(parent) {}
    QString ask(const QString &title, const QString &prompt, const QString &proposed) override;

  private:
    QWidget *m_parent;
};

} // namespace lumora
