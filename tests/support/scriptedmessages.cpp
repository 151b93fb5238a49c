/*
 * show() records each message, runs the hook, then takes the next scripted answer.
 */
#include "tests/support/scriptedmessages.h"

namespace lumora::test {

MessageAnswer ScriptedMessages::show(const Message &message)
{
    shown.append(message);
    // The hook finds the message already in `shown`, and since the answer is taken afterwards, it
    // can still queue one for this box with answerNext().
    if (whenShown) {
        whenShown(message);
    }
    if (!m_answers.isEmpty()) {
        return m_answers.takeFirst();
    }
    return message.buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::No;
}

QStringList ScriptedMessages::titles() const
{
    QStringList list;
    for (const Message &message : shown) {
        list.append(message.title);
    }
    return list;
}

QStringList ScriptedMessages::texts() const
{
    QStringList list;
    for (const Message &message : shown) {
        list.append(message.text);
    }
    return list;
}

} // namespace lumora::test
