/*
 * Opens the button and text format dialogs on the document and carries their values both ways.
 * Each function copies the stored record into the dialog's plain fields, runs the dialog modally,
 * and only after OK turns the fields back into a record for ChangeButton or ChangeTextLook. Cancel
 * returns false with the document untouched, because the dialogs work on copies. The small
 * converters at the top keep the two representations in step: a field added to one must be added
 * in both directions, or it is lost on OK.
 */
#include "editor/dialogs/editordialogs.h"

#include "authoring/textinput.h"
#include "editor/dialogs/buttonpropertiesdialog.h"
#include "editor/dialogs/dialogservices.h"
#include "editor/dialogs/textformatdialog.h"
#include "editor/document/editorcommands.h"
#include "editor/document/editordocument.h"
#include "platform/directorylisting.h"

namespace lumora {

namespace {

QString ToQt(const std::u16string &text)
{
    return QString::fromStdU16String(text);
}

// The dialogs' views of the document's records, field by field by name.
ButtonFields FieldsOf(const MenuButton &button)
{
    ButtonFields fields;
    fields.caption = ToQt(button.caption);
    fields.command = ToQt(button.command);
    fields.argument = ToQt(button.argument);
    fields.description = ToQt(button.description);
    fields.exitTicked = button.exitFlag != 0;
    return fields;
}

// The dialog knows only whether the exit box is ticked, while the record holds an integer, so the
// original number goes along for StoredExitFlag to work from both.
MenuButton ButtonOf(const ButtonFields &fields, int originalExitFlag)
{
    MenuButton button;
    button.caption = fields.caption.toStdU16String();
    button.command = fields.command.toStdU16String();
    button.exitFlag = StoredExitFlag(originalExitFlag, fields.exitTicked);
    button.argument = fields.argument.toStdU16String();
    button.description = fields.description.toStdU16String();
    return button;
}

TextFormatFields FieldsOf(const TextLook &look, const std::u16string &defaultText)
{
    TextFormatFields fields;
    fields.defaultText = ToQt(defaultText);
    fields.fontSize = look.points;
    fields.bold = look.bold;
    fields.italic = look.italic;
    fields.underline = look.underline;
    fields.red = look.red;
    fields.green = look.green;
    fields.blue = look.blue;
    return fields;
}

TextLook LookOf(const TextFormatFields &fields)
{
    TextLook look;
    look.points = fields.fontSize;
    look.bold = fields.bold;
    look.italic = fields.italic;
    look.underline = fields.underline;
    look.red = fields.red;
    look.green = fields.green;
    look.blue = fields.blue;
    return look;
}

} // namespace

bool EditButtonProperties(EditorDocument &document, int index, const EditorServices &services,
                          QWidget *parent)
{
    if (index < 0 || index >= EditorDocument::MaxButtonCount) {
        return false;
    }
    // Taken by value before the dialog runs, since its exit flag is needed again after OK.
    const MenuButton original = document.button(index);
    ButtonFields fields = FieldsOf(original);
    // The suggested bitmap name goes into the dialog's fields only, so an empty caption stays
    // empty in the document after Cancel.
    if (fields.caption.isEmpty()) {
        fields.caption = FirstBitmapName(ListMatchingFiles(ProgramDirectoryOf(services), "*.bmp"));
    }
    ButtonPropertiesDialog dialog(fields, MessagesOf(services), parent);
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    const ButtonFields stored = dialog.fields();
    ChangeButton(document, index, ButtonOf(stored, original.exitFlag));
    return true;
}

bool EditTextFormat(EditorDocument &document, const EditorServices &services, QWidget *parent)
{
    return EditTextFormat(document, services, parent, ToQt(document.defaultText()));
}

bool EditTextFormat(EditorDocument &document, const EditorServices &services, QWidget *parent,
                    const QString &shownText)
{
    // The dialog keeps a reference to the chosen input, so the fallback is declared first and
    // outlives it; it goes unused when the services bring their own.
    DialogTextInput inputBox(parent);
    TextInput &input = services.input ? *services.input : inputBox;
    TextFormatDialog dialog(FieldsOf(document.textFormat(), document.defaultText()), shownText,
                            MessagesOf(services), input, parent);
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    const TextFormatFields chosen = dialog.result();
    // A new default text, font or colour is what Save writes: a step, so leaving asks first.
    ChangeTextLook(document, LookOf(chosen), chosen.defaultText.toStdU16String());
    return true;
}

} // namespace lumora
