#include "editor/document/readeditormenu.h"

#include "core/menureader.h"
#include "core/programfolder.h"
#include "editor/document/editordocument.h"
#include "editor/document/editorlayout.h"

#include <climits>
#include <cmath>
#include <limits>

namespace lumora {

const char16_t *const MenuNotFoundMessage = u"INI File not found.";
const char16_t *const TooManyButtonsMessage =
    u"This menu holds more than 20 buttons. The editor shows the first 20;"
    u" saving it keeps only those.";

namespace {

// The reader leaves a field that its line does not convert as it was. Numbers that go through a
// control start out as values no line can give, so that such a control keeps its own value.
constexpr int Unread = INT_MIN;
const double UnreadReal = std::numeric_limits<double>::quiet_NaN();

MenuDefinition StartingFrom(const EditorDocument &document)
{
    MenuDefinition menu;
    menu.caption = document.caption();
    menu.bitmap = document.bitmap();
    menu.displayPos = Unread;
    menu.buttonGap = Unread;
    menu.buttonWide = Unread;
    menu.buttonHigh = Unread;
    menu.bTop = UnreadReal;
    menu.bLeft = UnreadReal;
    menu.alignVal = Unread;
    menu.mnx1 = Unread;
    menu.mny1 = Unread;
    menu.defText = document.defaultText();
    menu.look = document.textFormat();
    menu.textArea.left = Unread;
    menu.textArea.top = Unread;
    menu.textArea.right = Unread;
    menu.textArea.bottom = Unread;
    menu.animation = Unread;
    return menu;
}

// The value in twips when its line was read, else the one held.
int TwipsOr(int pixels, int held, int twipp)
{
    return pixels == Unread ? held : pixels * twipp;
}

void TakeTexts(EditorDocument &document, const MenuDefinition &menu)
{
    if (menu.caption != document.caption()) {
        document.setCaption(menu.caption);
    }
    // The bitmap box's change: the picture is marked for loading when the file is there.
    if (menu.bitmap != document.bitmap()) {
        document.setBitmap(menu.bitmap);
        const ProgramFolder *folder = document.folder();
        if (folder && folder->exists(menu.bitmap)) {
            document.setNoImage(true);
        }
    }
}

void TakeSettings(EditorDocument &document, const MenuDefinition &menu)
{
    // A value outside a control's range is not taken: the control keeps its own.
    if (menu.displayPos != Unread) {
        document.setDisplayPos(menu.displayPos);
    }
    if (menu.buttonGap != Unread) {
        document.setGap(menu.buttonGap);
    }
    if (menu.buttonWide != Unread) {
        document.setButtonWidth(menu.buttonWide);
    }
    if (menu.buttonHigh != Unread) {
        document.setButtonHeight(menu.buttonHigh);
    }
    const int twipp = document.twipp();
    const Point first = document.buttonPlace(0);
    const int top = std::isnan(menu.bTop) ? first.y : int(std::floor(menu.bTop)) * twipp;
    const int left = std::isnan(menu.bLeft) ? first.x : int(std::floor(menu.bLeft)) * twipp;
    document.setButtonPlace(0, {left, top});
    if (menu.alignVal != Unread) {
        document.setAlignFromMenu(menu.alignVal);
    }
    const Point minExit = document.minExit();
    document.setMinExit({TwipsOr(menu.mnx1, minExit.x, twipp), TwipsOr(menu.mny1, minExit.y, twipp)});
}

void TakeTextArea(EditorDocument &document, const MenuDefinition &menu)
{
    document.setDefaultText(menu.defText);
    document.setTextFormat(menu.look);
    const int twipp = document.twipp();
    const TextEdges &file = menu.textArea; // pixels
    TextEdges edges = document.textArea(); // twips
    edges.left = TwipsOr(file.left, edges.left, twipp);
    edges.top = TwipsOr(file.top, edges.top, twipp);
    edges.right = TwipsOr(file.right, edges.right, twipp);
    edges.bottom = TwipsOr(file.bottom, edges.bottom, twipp);
    document.setTextArea(edges);
}

void TakeButtons(EditorDocument &document, const MenuDefinition &menu)
{
    int count = 0;
    for (const MenuButton &button : menu.buttons) {
        if (count == MaxButtons) {
            break;
        }
        document.setButton(count, button);
        ++count;
    }
    // No records leave the number as it was: 0 is below the control's range.
    document.setButtonCount(count);
}

} // namespace

EditorRead ReadEditorMenu(EditorDocument &document)
{
    document.setLoadingMenu(true);
    const ProgramFolder *folder = document.folder();
    // A file that is there but cannot be read is treated as missing, so nothing is cleared.
    const std::optional<std::string> bytes =
        folder && folder->exists(document.menuFile()) ? folder->read(document.menuFile()) : std::nullopt;
    if (!bytes) {
        EditorRead result;
        result.messages.push_back(MenuNotFoundMessage);
        return result;
    }
    return ReadEditorMenuBytes(document, *bytes);
}

EditorRead ReadEditorMenuBytes(EditorDocument &document, std::string_view bytes)
{
    const EditorDocument::ChangeBatch batch(document);
    document.setLoadingMenu(true);
    document.clearHistory(); // the steps were those of another menu
    document.setFileName(document.menuFile());
    document.setEditedFile(document.menuFile());
    document.clearButtons();

    MenuDefinition menu = StartingFrom(document);
    const ReadReport report = ReadMenuDefinition(bytes, menu, LineBreak::CrLf);
    TakeTexts(document, menu);
    TakeSettings(document, menu);
    TakeTextArea(document, menu);
    if (menu.animation != Unread) {
        document.chooseAnimation(menu.animation);
    }
    TakeButtons(document, menu);
    LayOut(document); // does nothing while the menu is being read; the caller lays out

    EditorRead result;
    result.found = true;
    result.tooManyButtons = report.tooManyButtons;
    if (report.tooManyButtons) {
        result.messages.push_back(TooManyButtonsMessage);
    }
    return result;
}

} // namespace lumora
