#pragma once

#include "platform/messages.h"

#include <QList>
#include <QStringList>

#include <functional>
#include <utility>

namespace lumora::test {

// The message service of unit tests: answers message boxes from a script and keeps every message
// it was shown. An exhausted script answers Ok to an Ok box and No to a question.
class ScriptedMessages : public MessageService {
  public:
    explicit ScriptedMessages(QList<MessageAnswer> answers = {}) : m_answers(std::move(answers)) {}

    MessageAnswer show(const Message &message) override;

    void answerNext(MessageAnswer answer) { m_answers.append(answer); }
    QStringList titles() const;
    QStringList texts() const;

    QList<Message> shown;
    std::function<void(const Message &)> whenShown; // looks at the program while a box is up

  private:
    QList<MessageAnswer> m_answers;
};

} // namespace lumora::test
