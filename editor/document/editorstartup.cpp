/*
 * Takes the menu's name from the editor's command line, and once the menu has been read lays the
 * document out and pulls back a button that lies off the window.
 */
#include "editor/document/editorstartup.h"

#include "editor/document/editordocument.h"
#include "editor/document/editorlayout.h"

namespace lumora {

const char16_t *const LowResolutionMessage = u"Your screen resolution is too low to run the Menu Editor.\r"
                                             u"It requires an 800 x 600 pixel screen or better.\r\r"
                                             u"Please adjust your display and retry.";

std::u16string EditorMenuName(const std::u16string &line)
{
    if (line.empty()) {
        return u"lumorun.ini";
    }
    // Both C:\menus\my.ini and C:my.ini give my.ini.
    const std::size_t separator = line.find_last_of(u"\\:/");
    return separator == std::u16string::npos ? line : line.substr(separator + 1);
}

std::vector<std::u16string> FinishStartup(EditorDocument &document)
{
    std::vector<std::u16string> messages;
    const EditorDocument::ChangeBatch batch(document);
    // LayOut does nothing while LoadingMenu is set, so the flag has to go first.
    document.setLoadingMenu(false);
    LayOut(document);
    if (ReadjustOffFormButtons(document)) {
        messages.push_back(ReadjustedMessage);
    }
    // Comes last, so that neither the layout nor the readjustment is left as a step to undo.
    document.clearHistory();
    return messages;
}

} // namespace lumora
