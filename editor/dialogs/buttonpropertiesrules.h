#pragma once

#include "core/menudefinition.h"

#include <QString>
#include <QStringList>

namespace lumora {

class MessageService;

// What the button properties dialog shows and edits.
struct ButtonPropertyFields {
    QString caption;
    QString command;
    QString argument;
    QString description; // CR LF line breaks
    bool exitTicked = false;

    bool operator==(const ButtonPropertyFields &) const = default;
};

// The dialog's view of a button and the button it stores: the exit flag as StoredExitFlag keeps it.
ButtonPropertyFields PropertyFieldsOf(const MenuButton &button);
MenuButton ButtonOf(const ButtonPropertyFields &fields, int originalExitFlag);

// Where OK leaves the focus when it keeps the dialog open.
enum class OkFocus { None, CommandSelected, Command };

struct OkVerdict {
    bool store = false; // all checks passed: store the fields and close
    QString command;    // the command field as OK leaves it (slashes replaced)
    OkFocus focus = OkFocus::None;
};

// OK's checks in their order: the caption, characters the menu file cannot store, the slashes, the
// leading backslash, the empty command.
// The questions go through `messages`; their answers decide whether the dialog stays.
OkVerdict CheckButtonFields(const ButtonPropertyFields &fields, MessageService &messages);

// Every "/" becomes "\" unless the command is an internet address (begins with "htt" or "ftp").
QString WithBackslashes(const QString &command);

// The exit flag to store: the menu's own value survives while the box shows its state, so a flag
// other than 0 or 1 read from a file (shown ticked) is written back unchanged.
int StoredExitFlag(int original, bool ticked);

// The first "*.bmp" of a directory listing (any letter case), in sorted order; empty when none.
QString FirstBitmapName(const QStringList &fileNames);

} // namespace lumora
