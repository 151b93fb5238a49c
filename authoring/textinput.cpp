/*
 * Asks through Qt's modal input box; accepting an empty line and cancelling both give an empty
 * text.
 */
#include "authoring/textinput.h"

#include <QInputDialog>
#include <QLineEdit>

namespace lumora {

QString DialogTextInput::ask(const QString &title, const QString &prompt, const QString &proposed)
{
    bool ok = false;
    const QString answer = QInputDialog::getText(m_parent, title, prompt, QLineEdit::Normal, proposed, &ok);
    return ok ? answer : QString();
}

} // namespace lumora
