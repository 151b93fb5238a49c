#include "editor/dialogs/editordialogs.h"

#include "authoring/textinput.h"
#include "editor/dialogs/buttonpropertiesdialog.h"
#include "editor/dialogs/dialogservices.h"
#include "editor/dialogs/textformatdialog.h"
#include "editor/document/editordocument.h"
#include "platform/directorylisting.h"

namespace lumora {

namespace {

QString ToQt(const std::u16string &text)
{
    return QString::fromStdU16String(text);
}

ButtonFields FieldsOf(const ButtonEntry &entry)
{
    return {ToQt(entry.caption), ToQt(entry.command), ToQt(entry.argument), ToQt(entry.description),
            entry.exitFlag != 0};
}

TextFormatFields FieldsOf(const EditorDocument &document)
{
    const TextFormat &format = document.textFormat();
    return {ToQt(document.defaultText()),
            format.size,
            format.bold,
            format.italic,
            format.underline,
            format.red,
            format.green,
            format.blue};
}

} // namespace

bool EditButtonProperties(EditorDocument &document, int index, const EditorServices &services,
                          QWidget *parent)
{
    if (index < 0 || index >= EditorDocument::MaxButtonCount) {
        return false;
    }
    const ButtonEntry original = document.button(index);
    ButtonFields fields = FieldsOf(original);
    if (fields.caption.isEmpty()) {
        fields.caption = FirstBitmapName(ListMatchingFiles(ProgramDirectoryOf(services), "*.bmp"));
    }
    ButtonPropertiesDialog dialog(fields, MessagesOf(services), parent);
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    const ButtonFields stored = dialog.fields();
    document.setButton(index, {stored.caption.toStdU16String(), stored.command.toStdU16String(),
                               StoredExitFlag(original.exitFlag, stored.exitTicked),
                               stored.argument.toStdU16String(), stored.description.toStdU16String()});
    return true;
}

bool EditTextFormat(EditorDocument &document, const EditorServices &services, QWidget *parent)
{
    return EditTextFormat(document, services, parent, ToQt(document.defaultText()));
}

bool EditTextFormat(EditorDocument &document, const EditorServices &services, QWidget *parent,
                    const QString &shownText)
{
    DialogTextInput inputBox(parent);
    TextInput &input = services.input ? *services.input : inputBox;
    TextFormatDialog dialog(FieldsOf(document), shownText, MessagesOf(services), input, parent);
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    const TextFormatFields chosen = dialog.result();
    // A new default text, font or colour is what Save writes: the document marks the menu as
    // changed, so leaving asks first.
    document.applyTextLook({chosen.fontSize, chosen.bold, chosen.italic, chosen.underline, chosen.red,
                            chosen.green, chosen.blue},
                           chosen.defaultText.toStdU16String());
    return true;
}

} // namespace lumora
