#pragma once

#include "platform/messages.h"

#include <QString>

namespace lumora::wizard {

// The question put when a menu's file name does not fit the sub-menu mask, Yes and No.
Message NameMaskQuestion();

// The file name after the test run when its box loses the focus: a name whose first four
// characters are not "lumo", and then one whose last four are not ".ini" (any letter case), is
// offered "lumo" + its first four characters + ".ini"; the user's No keeps it as typed.
QString TestMenuFileName(QString name, MessageService &messages);

} // namespace lumora::wizard
