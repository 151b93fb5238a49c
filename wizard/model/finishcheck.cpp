/*
 * Decides whether the wizard's texts can go into the menu file and words the refusal if not.
 * RefuseTypedText checks the text of one stage, while RefuseAnswers goes through all the answers
 * and reports the first problem it meets. Both take the field's name from FieldOfStage and test
 * the characters in RefuseText, so they judge a text alike. An empty result means accepted
 * throughout.
 */
#include "wizard/model/finishcheck.h"

#include "authoring/storabletext.h"

namespace lumora::wizard {

namespace {

const char *const NothingWritten = "\nNo menu was written.";

// The name of what a stage asks for, as the stage's panel names it.
QString FieldOfStage(int stage, int buttNo)
{
    switch (stage) {
    case 1:
        return QStringLiteral("background's name");
    case 3:
        return QStringLiteral("menu caption");
    case 4:
        return QStringLiteral("caption of button %1").arg(buttNo);
    case 5:
        return QStringLiteral("command of button %1").arg(buttNo);
    case 6:
        return QStringLiteral("description of button %1").arg(buttNo);
    case 11:
        return QStringLiteral("default text");
    default:
        break;
    }
    // No name means the stage has no text to check, and RefuseTypedText accepts it. A new stage
    // with stored text needs a case above, or its text passes unchecked.
    return {};
}

QString RefuseText(const QString &field, const QString &text)
{
    const QString outside = UnstorableCharacters(text);
    return outside.isEmpty() ? QString() : UnstorableTextMessage(field, outside);
}

} // namespace

QString RefuseTypedText(int stage, int buttNo, const QString &text)
{
    const QString field = FieldOfStage(stage, buttNo);
    return field.isEmpty() ? QString() : RefuseText(field, text);
}

QString RefuseAnswers(const FinishAnswers &answers)
{
    // Tested on its own, because the loop below would simply pass over an empty list.
    if (answers.buttons.empty()) {
        return QStringLiteral("The menu has no button; a menu has 1 to 20 buttons.\n"
                              "Go back to \"Buttons - Add New\" and add one.") +
               QLatin1String(NothingWritten);
    }
    QString refusal = RefuseText(FieldOfStage(3, 0), answers.caption);
    if (refusal.isEmpty())
        refusal = RefuseText(FieldOfStage(1, 0), answers.background);
    // The condition on refusal keeps the first message; later buttons would otherwise overwrite
    // it.
    for (std::size_t i = 0; i < answers.buttons.size() && refusal.isEmpty(); ++i) {
        const MenuButton &button = answers.buttons[i];
        const int number = int(i) + 1;
        if (button.caption.empty()) {
            // The one arg call fills both places where the number stands.
            refusal =
                QStringLiteral("Button %1 has no caption: the player would end the menu's buttons there.\n"
                               "Go back to \"Button %1 - Caption\" and type one.")
                    .arg(number);
            break;
        }
        refusal = RefuseText(FieldOfStage(4, number), QString::fromStdU16String(button.caption));
        if (refusal.isEmpty())
            refusal = RefuseText(FieldOfStage(5, number), QString::fromStdU16String(button.command));
        if (refusal.isEmpty())
            refusal = RefuseText(FieldOfStage(6, number), QString::fromStdU16String(button.description));
    }
    if (refusal.isEmpty())
        refusal = RefuseText(FieldOfStage(11, 0), answers.defaultText);
    // The closing line is added only to a real refusal, as text after an empty result would turn
    // acceptance into refusal.
    return refusal.isEmpty() ? refusal : refusal + QLatin1String(NothingWritten);
}

} // namespace lumora::wizard
