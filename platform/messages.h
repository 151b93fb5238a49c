#pragma once

#include <QString>

namespace lumora {

enum class MessageIcon { None, Stop, Exclamation, Information, Question };
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MessageAnswer { Ok, Cancel, Yes, No };

struct Message {
    QString title;
    QString text;
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = MessageButtons::Ok;
    bool operator==(const Message &) const = default;
};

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
