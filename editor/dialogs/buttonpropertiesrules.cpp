#include "editor/dialogs/buttonpropertiesrules.h"

#include "authoring/storabletext.h"
#include "editor/dialogs/dialogtexts.h"
#include "platform/directorylisting.h"

namespace lumora {

ButtonPropertyFields PropertyFieldsOf(const MenuButton &button)
{
    ButtonPropertyFields fields;
    fields.caption = QString::fromStdU16String(button.caption);
    fields.command = QString::fromStdU16String(button.command);
    fields.argument = QString::fromStdU16String(button.argument);
    fields.description = QString::fromStdU16String(button.description);
    fields.exitTicked = button.exitFlag != 0;
    return fields;
}

MenuButton ButtonOf(const ButtonPropertyFields &fields, int originalExitFlag)
{
    MenuButton button;
    button.caption = fields.caption.toStdU16String();
    button.command = fields.command.toStdU16String();
    button.exitFlag = StoredExitFlag(originalExitFlag, fields.exitTicked);
    button.argument = fields.argument.toStdU16String();
    button.description = fields.description.toStdU16String();
    return button;
}

QString WithBackslashes(const QString &command)
{
    const QString scheme = command.left(3).toLower();
    if (scheme == QLatin1String("htt") || scheme == QLatin1String("ftp")) {
        return command;
    }
    QString result = command;
    result.replace(QLatin1Char('/'), QLatin1Char('\\'));
    return result;
}

OkVerdict CheckButtonFields(const ButtonPropertyFields &fields, MessageService &messages)
{
    OkVerdict verdict;
    verdict.command = fields.command;
    if (fields.caption.isEmpty()) {
        messages.show(CaptionMissingMessage());
        return verdict;
    }
    // A character the menu file cannot store would be saved as "?": named here, where it was typed.
    const std::pair<const char *, const QString *> texts[] = {{"caption", &fields.caption},
                                                              {"command", &fields.command},
                                                              {"argument", &fields.argument},
                                                              {"description", &fields.description}};
    for (const auto &[field, text] : texts) {
        if (const QString outside = UnstorableCharacters(*text); !outside.isEmpty()) {
            messages.show(EditorNote(UnstorableTextMessage(QLatin1String(field), outside)));
            return verdict;
        }
    }
    verdict.command = WithBackslashes(fields.command);
    if (!verdict.command.isEmpty() && !verdict.command.startsWith(QLatin1Char('\\'))) {
        if (messages.show(NoPathInformationQuestion()) != MessageAnswer::Yes) {
            verdict.focus = OkFocus::CommandSelected;
            return verdict;
        }
    }
    if (verdict.command.isEmpty()) {
        if (messages.show(NoCommandInformationQuestion()) != MessageAnswer::Yes) {
            verdict.focus = OkFocus::Command;
            return verdict;
        }
    }
    verdict.store = true;
    return verdict;
}

// A stored 5 stays 5 while ticked and becomes 0 when unticked; a stored 0 becomes 1 when ticked.
int StoredExitFlag(int original, bool ticked)
{
    if (ticked == (original != 0)) {
        return original;
    }
    return ticked ? 1 : 0;
}

QString FirstBitmapName(const QStringList &fileNames)
{
    const QStringList bitmaps = MatchingNames(fileNames, QStringLiteral("*.bmp"));
    return bitmaps.isEmpty() ? QString() : bitmaps.first();
}

} // namespace lumora
