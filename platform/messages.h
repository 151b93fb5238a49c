#pragma once

#include "core/messagetext.h"

#include <QString>

namespace lumora {

enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MessageAnswer { Ok, Cancel, Yes, No };

struct Message {
    QString title;
    QString text;
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = MessageButtons::Ok;
    bool operator==(const Message &) const = default;
};

// A message of the core, in a box with one OK button.
inline Message ToQt(const MessageText &message)
{
    return Message{QString::fromStdU16String(message.title), QString::fromStdU16String(message.text),
                   message.icon, MessageButtons::Ok};
}

// Every message box of the programs goes through this, so tests can read and answer them.
class MessageService {
  public:
    virtual ~MessageService() = default;
    virtual MessageAnswer show(const Message &message) = 0;
};

// The real thing: a modal QMessageBox.
class DialogMessageService : public MessageService {
  public:
    MessageAnswer show(const Message &message) override;
};

} // namespace lumora
