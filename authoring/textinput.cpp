#include "authoring/textinput.h"

#include "authoring/textboxbreaks.h"

#include <QInputDialog>
#include <QLineEdit>

namespace lumora {

QString DialogTextInput::ask(const QString &title, const QString &prompt, const QString &proposed)
{
    bool ok = false;
    // The prompts break their lines with carriage returns, which a Qt label does not break at.
    const QString answer =
        QInputDialog::getText(m_parent, title, BoxText(prompt), QLineEdit::Normal, proposed, &ok);
    return ok ? answer : QString();
}

} // namespace lumora
