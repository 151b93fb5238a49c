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

} // namespace

bool EditButtonProperties(EditorDocument &document, int index, const EditorServices &services,
                          QWidget *parent)
{
    if (index < 0 || index >= EditorDocument::MaxButtonCount) {
        return false;
    }
    const MenuButton original = document.button(index);
    ButtonPropertyFields fields = PropertyFieldsOf(original);
    if (fields.caption.isEmpty()) {
        fields.caption = FirstBitmapName(ListMatchingFiles(ProgramDirectoryOf(services), "*.bmp"));
    }
    ButtonPropertiesDialog dialog(fields, MessagesOf(services), parent);
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    const ButtonPropertyFields stored = dialog.fields();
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
    DialogTextInput inputBox(parent);
    TextInput &input = services.input ? *services.input : inputBox;
    TextFormatDialog dialog(TextFormatFields{ToQt(document.defaultText()), document.textFormat()}, shownText,
                            MessagesOf(services), input, parent);
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    const TextFormatFields chosen = dialog.result();
    // A new default text, font or colour is what Save writes: a step, so leaving asks first.
    ChangeTextLook(document, chosen.look, chosen.defaultText.toStdU16String());
    return true;
}

} // namespace lumora
