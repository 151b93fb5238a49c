#pragma once

#include "authoring/textinput.h"

#include <QList>
#include <QStringList>

namespace lumora::test {

// The text input of unit tests: answers from a list (an exhausted list cancels) and keeps what it
// was asked.
class ScriptedInput : public TextInput {
  public:
    explicit ScriptedInput(QStringList answers = {}) : answers(answers) {}

    QString ask(const QString &title, const QString &prompt, const QString &proposed) override
    {
        asked.append({title, prompt, proposed});
        return answers.isEmpty() ? QString() : answers.takeFirst();
    }

    struct Asked {
        QString title, prompt, proposed;
    };
    QList<Asked> asked;
    QStringList answers;
};

} // namespace lumora::test
