#include "editor/dialogs/editordialogs.h"

#include "core/codepage1252.h"
#include "editor/dialogs/dialogservices.h"
#include "editor/dialogs/dialogtexts.h"
#include "editor/dialogs/openmenudialog.h"
#include "editor/dialogs/savedmenucheck.h"
#include "editor/document/editordocument.h"
#include "editor/document/editorlayout.h"
#include "editor/document/editorsave.h"
#include "editor/document/readeditormenu.h"
#include "platform/directorylisting.h"

namespace lumora {

EditorFileActions::EditorFileActions(EditorDocument &document, const EditorServices &services,
                                     QWidget *parent)
    : m_document(document), m_services(services), m_parent(parent)
{
}

bool EditorFileActions::open()
{
    MessageService &messages = MessagesOf(m_services);
    if (m_document.dirty() && messages.show(SaveChangesQuestion()) == MessageAnswer::Yes) {
        save(); // a failed save still goes on to the list
    }
    const std::u16string remembered = m_document.menuFile();
    const QString directory = ProgramDirectoryOf(m_services);
    OpenMenuDialog dialog(ListMatchingFiles(directory, QStringLiteral("lumo*.ini")),
                          QString::fromStdU16String(remembered), m_parent);
    dialog.exec();

    bool read = false;
    if (const QString chosen = dialog.chosenName(); !chosen.isEmpty()) {
        m_document.setMenuFile(chosen.toStdU16String());
        const EditorRead result = ReadEditorMenu(m_document);
        for (const std::u16string &text : result.messages) {
            messages.show(EditorNote(QString::fromStdU16String(text)));
        }
        read = result.found;
    } else {
        m_document.setMenuFile(remembered);
    }
    m_document.setLoadingMenu(false);
    if (m_services.layOut) {
        m_services.layOut();
    } else {
        LayOut(m_document);
    }
    // Whether a menu was read or not, what is shown counts as saved, with nothing to undo.
    m_document.clearHistory();
    return read;
}

namespace {

// A file name goes through the code page as the menu's texts do: what it cannot hold becomes "?",
// so the name on disk is the one a button's command names after the same conversion.
void NameInCodePage(EditorDocument &document)
{
    const std::u16string &name = document.fileName();
    const std::u16string converted = DecodeWindows1252(EncodeWindows1252(name));
    if (converted != name) {
        document.setFileName(converted);
    }
}

} // namespace

void EditorFileActions::save()
{
    NameInCodePage(m_document);
    const SaveOutcome outcome = SaveEditorMenu(m_document, ProgramDirectoryOf(m_services));
    if (!outcome.message.empty()) {
        MessagesOf(m_services).show(EditorNote(QString::fromStdU16String(outcome.message)));
    }
    if (outcome.saved) {
        if (const std::optional<Message> problems = SavedMenuProblemsMessage(outcome.path)) {
            MessagesOf(m_services).show(*problems);
        }
    }
}

bool EditorFileActions::confirmExit()
{
    if (!m_document.dirty()) {
        return true;
    }
    return MessagesOf(m_services).show(ConfirmScrapQuestion()) == MessageAnswer::Yes;
}

} // namespace lumora
