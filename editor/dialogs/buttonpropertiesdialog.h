#pragma once

#include "editor/dialogs/buttonpropertiesrules.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;

namespace lumora {

class MessageService;

// "Button Properties": edits one button's caption, command, argument, description and exit flag.
// OK runs its checks and closes only when they pass; Cancel keeps nothing.
class ButtonPropertiesDialog : public QDialog {
    Q_OBJECT

  public:
    ButtonPropertiesDialog(const ButtonPropertyFields &fields, MessageService &messages,
                           QWidget *parent = nullptr);

    ButtonPropertyFields fields() const;

  private:
    void setFields(const ButtonPropertyFields &fields);
    void checkAndAccept();
    void showQuickCommandCard();

    MessageService &m_messages;
    QLineEdit *m_caption = nullptr;
    QLineEdit *m_command = nullptr;
    QLineEdit *m_argument = nullptr;
    QPlainTextEdit *m_description = nullptr;
    QCheckBox *m_exit = nullptr;
};

} // namespace lumora
