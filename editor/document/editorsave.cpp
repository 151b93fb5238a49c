/*
 * Turns the editor's document into the bytes of a menu file and writes them to a folder.
 * EditorMenuDefinition converts the document's twips to pixels, ComposeEditorMenu checks those
 * values and yields bytes only when they pass, and SaveEditorMenu writes the bytes and then
 * updates the document. A failed check or write ends the save early with a message, before the
 * dirty mark or the edited file's name is touched.
 */
#include "editor/document/editorsave.h"

#include "core/linebreaks.h"
#include "core/menuwriter.h"
#include "editor/document/editordocument.h"
#include "platform/folderfiles.h"

#include <QFileInfo>

#include <cmath>

namespace lumora {

const char16_t *const SaveErrorPrefix = u"An Error Ocurred while saving: ";
const char16_t *const MenuSavedMessage = u"Menu Saved";

namespace {

// The readers take whole numbers of 16 bits and lines of at most 64 KiB; a value beyond either
// would not come back as it was written.
constexpr int WholeMin = -32768;
constexpr int WholeMax = 32767;
constexpr std::size_t MaxLine = std::size_t(64) * 1024;
// These numbers reach the author: ComposeErrorMessage puts them between the prefix and the
// description.
constexpr int NumberOutOfRange = 1;
constexpr int LineTooLong = 2;

// Twips to whole pixels, rounded down (towards minus infinity, as the old Int() does).
int PixelsDown(int twips, int twipp)
{
    // Integer division would round towards zero: at 15 twips a pixel, -1 twip must give pixel -1,
    // not 0. twipp must not be 0.
    return int(std::floor(double(twips) / twipp));
}

std::u16string Number(int value)
{
    std::u16string text;
    // std::to_string gives only ASCII digits and a minus sign, so widening each char yields valid
    // UTF-16.
    for (const char c : std::to_string(value)) {
        text.push_back(char16_t(c));
    }
    return text;
}

std::optional<ComposeError> CheckWhole(int value, const std::u16string &what)
{
    // Both ends are allowed: 32767 passes, 32768 is refused and quoted in the description.
    if (value >= WholeMin && value <= WholeMax) {
        return std::nullopt;
    }
    return ComposeError{NumberOutOfRange, what + u" (" + Number(value) +
                                              u" pixels) lies outside what a menu"
                                              u" file holds (-32768 to 32767)"};
}

std::optional<ComposeError> CheckLine(const std::u16string &text, const std::u16string &what)
{
    if (text.size() <= MaxLine) {
        return std::nullopt;
    }
    return ComposeError{LineTooLong, what + u" is longer than a menu file line can hold (65536 characters)"};
}

std::optional<ComposeError> CheckNumbers(const MenuDefinition &menu)
{
    // The table's order decides which error is reported when several values are out of range. The
    // first button's place is a real, so its floor is tested: 32767.5 passes as 32767.
    const std::pair<int, const char16_t *> numbers[] = {
        {int(std::floor(menu.bTop)), u"The first button's top"},
        {int(std::floor(menu.bLeft)), u"The first button's left"},
        {menu.mnx1, u"The minimise/exit control's left"},
        {menu.mny1, u"The minimise/exit control's top"},
        {menu.textArea.left, u"The text area's left"},
        {menu.textArea.top, u"The text area's top"},
        {menu.textArea.right, u"The text area's right"},
        {menu.textArea.bottom, u"The text area's bottom"},
    };
    for (const auto &[value, what] : numbers) {
        if (std::optional<ComposeError> error = CheckWhole(value, what)) {
            return error;
        }
    }
    return std::nullopt;
}

std::optional<ComposeError> CheckTexts(const MenuDefinition &menu)
{
    // Texts that may hold line breaks are measured in encoded form, whose length can differ from
    // the raw text's.
    std::vector<std::pair<std::u16string, std::u16string>> texts = {
        {menu.caption, u"The menu caption"},
        {menu.bitmap, u"The bitmap name"},
        {EncodeLineBreaks(menu.defText), u"The default text"},
    };
    for (std::size_t i = 0; i < menu.buttons.size(); ++i) {
        const MenuButton &b = menu.buttons[i];
        // Counted from 1 for the author: index 0 is reported as "Button 1's caption".
        const std::u16string which = u"Button " + Number(int(i) + 1) + u"'s ";
        texts.push_back({b.caption, which + u"caption"});
        texts.push_back({b.command, which + u"command"});
        texts.push_back({b.argument, which + u"argument"});
        texts.push_back({EncodeLineBreaks(b.description), which + u"description"});
    }
    for (const auto &[text, what] : texts) {
        if (std::optional<ComposeError> error = CheckLine(text, what)) {
            return error;
        }
    }
    return std::nullopt;
}

} // namespace

std::u16string ComposeErrorMessage(const ComposeError &error)
{
    return SaveErrorPrefix + Number(error.number) + u": " + error.description;
}

MenuDefinition EditorMenuDefinition(const EditorDocument &document)
{
    const int twipp = document.twipp();
    MenuDefinition menu = document.menu();
    // Records past the button count are left out of the save; if there are fewer, default ones
    // fill up. Only this local copy changes.
    menu.buttons.resize(std::size_t(document.buttonCount()));
    // The first button's place as a real: 127 twips at 15 twips a pixel is 8.466667.
    menu.bTop = double(document.buttonPlace(0).y) / twipp;
    menu.bLeft = double(document.buttonPlace(0).x) / twipp;
    // Unlike the first button's place, these lose their fraction: 127 twips at 15 twips a pixel
    // becomes 8.
    menu.mnx1 = PixelsDown(document.minExit().x, twipp);
    menu.mny1 = PixelsDown(document.minExit().y, twipp);
    const TextEdges &area = document.textArea();
    menu.textArea.left = PixelsDown(area.left, twipp);
    menu.textArea.top = PixelsDown(area.top, twipp);
    menu.textArea.right = PixelsDown(area.right, twipp);
    menu.textArea.bottom = PixelsDown(area.bottom, twipp);
    menu.animation = document.animation().value_or(0);
    return menu;
}

ComposedMenu ComposeEditorMenu(const EditorDocument &document)
{
    const MenuDefinition menu = EditorMenuDefinition(document);
    ComposedMenu composed;
    composed.error = CheckNumbers(menu);
    // The first error found is kept, so one problem is reported per save and bytes stays empty.
    if (!composed.error) {
        composed.error = CheckTexts(menu);
    }
    if (!composed.error) {
        composed.bytes = ComposeMenuDefinition(menu, Writer::Programmer);
    }
    return composed;
}

std::u16string SaveFileName(const EditorDocument &document)
{
    return document.useDefault() ? u"lumorun.ini" : document.fileName();
}

SaveOutcome SaveEditorMenu(EditorDocument &document, const QString &folder)
{
    SaveOutcome outcome;
    const ComposedMenu composed = ComposeEditorMenu(document);
    // Returning here, before WriteMenuFile, leaves a file already on disk as it was.
    if (composed.error) {
        outcome.message = ComposeErrorMessage(*composed.error);
        return outcome;
    }
    // A file of that name in another letter case is the one replaced, as on the file systems
    // menus come from. A name that holds a path names no file of the program directory.
    const MenuFileWrite written =
        WriteMenuFile(folder, QString::fromStdU16String(SaveFileName(document)), composed.bytes);
    // Set before the result is tested, so a failed write also tells which file was tried.
    outcome.path = written.path;
    if (!written.ok) {
        outcome.message = UnableToWriteMessage;
        outcome.writeError = written.error;
        return outcome;
    }
    document.clearDirty();
    // Taken from the path written, not from SaveFileName: if "MENU.INI" replaced an existing
    // "menu.ini", the document must name the latter.
    document.setEditedFile(QFileInfo(written.path).fileName().toStdU16String());
    outcome.saved = true;
    outcome.message = MenuSavedMessage;
    return outcome;
}

} // namespace lumora
