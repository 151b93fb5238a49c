/*
 * Holds the state of one edited menu and tells the views what changed. Setters store their value
 * and call notify(), which emits changed() at once or, while a ChangeBatch lives, gathers the
 * changes into m_pending for one signal. Unsaved changes are tracked in two places, the mark
 * m_marked and the undo stack, and dirty() is true when either reports one. Steps enter through
 * push() and are replayed by undo() and redo(), which drop the mark and leave the answer to the
 * stack.
 */
#include "editor/document/editordocument.h"

namespace lumora {

namespace {

// The preview as the editor builds it, before a menu or a layout changes it (twips).
constexpr Point StartFirstButton{120, 120};
constexpr TextEdges StartTextArea{2400, 120, 6000, 1920};
constexpr Size StartWindow{9600, 7200};

const std::u16string StartCaption = u"Blank Button";
const std::u16string UntitledCaption = u"(Untitled)";

// Both ends count as inside: 100 passes for 0..100, 101 does not.
bool InRange(int value, int low, int high)
{
    return value >= low && value <= high;
}

bool ValidIndex(int index)
{
    return InRange(index, 0, MaxButtons - 1);
}

// Edges at left 2400 and right 6000 give a width of 3600. A right edge left of the left one gives
// a negative width, which setTextArea() tests for.
Rect RectOf(const TextEdges &edges)
{
    return {edges.left, edges.top, edges.right - edges.left, edges.bottom - edges.top};
}

} // namespace

TextLook StartLook()
{
    TextLook look;
    look.points = 9;
    return look;
}

namespace {

MenuDefinition StartMenu()
{
    MenuDefinition menu;
    menu.bitmap = u"logo.bmp";
    menu.buttonGap = 5;
    menu.buttonWide = 100;
    menu.buttonHigh = 25;
    menu.look = StartLook();
    // The table is filled to MaxButtons whatever the button count is, because button() and
    // setButton() index it after checking no more than ValidIndex().
    menu.buttons.assign(MaxButtons, MenuButton{StartCaption, {}, 0, {}, {}});
    return menu;
}

} // namespace

// A zero or negative twipp falls back to 15. The preview buttons then start at 100 * 15 = 1500 by
// 25 * 15 = 375 twips.
EditorDocument::EditorDocument(int twipp, QObject *parent)
    : QObject(parent), m_twipp(twipp > 0 ? twipp : 15), m_menuFile(u"lumorun.ini"),
      m_fileName(u"lumorun.ini"), m_menu(StartMenu()), m_textArea(StartTextArea),
      m_shownTextArea(RectOf(StartTextArea)), m_windowSize(StartWindow)
{
    m_places[0] = StartFirstButton;
    m_targets[0] = StartFirstButton;
    m_buttonSize = {m_menu.buttonWide * m_twipp, m_menu.buttonHigh * m_twipp};
}

// The stack empties itself as it goes and says so; whoever listened may be gone already.
EditorDocument::~EditorDocument()
{
    // m_undo is destroyed after this body has run, so the block is still in force when it empties
    // itself.
    m_undo.blockSignals(true);
}

void EditorDocument::notify(const DocumentChange &change)
{
    // The kinds of change add up in m_pending; m_changePending tells the end of the batch that
    // there is something to send.
    if (m_batchDepth > 0) {
        m_pending |= change;
        m_changePending = true;
        return;
    }
    emit changed(change);
}

// A change of what Save writes marks the menu as changed, but not while a menu is being read:
// what a read brings is the menu as it stands on disk.
void EditorDocument::contentChanged(bool differs)
{
    if (differs && !m_loadingMenu && m_applying == 0) {
        m_marked = true;
    }
}

EditorDocument::ChangeBatch::ChangeBatch(EditorDocument &document) : m_document(document)
{
    ++m_document.m_batchDepth;
}

EditorDocument::ChangeBatch::~ChangeBatch()
{
    // Batches may nest, and the outermost one sends. The pending state is copied and reset before
    // the signal, so a slot that changes the document in reply starts from an empty record.
    if (--m_document.m_batchDepth == 0 && m_document.m_changePending) {
        m_document.m_changePending = false;
        const DocumentChange change = m_document.m_pending;
        m_document.m_pending = DocumentChange{};
        emit m_document.changed(change);
    }
}

void EditorDocument::setMenuFile(const std::u16string &name)
{
    m_menuFile = name;
    notify(DocumentChange::Of(DocumentChange::File));
}

void EditorDocument::setEditedFile(const std::u16string &name)
{
    m_editedFile = name;
    notify(DocumentChange::Of(DocumentChange::File));
}

void EditorDocument::setFileName(const std::u16string &name)
{
    m_fileName = name;
    notify(DocumentChange::Of(DocumentChange::File));
}

void EditorDocument::setUseDefault(bool on)
{
    m_useDefault = on;
    notify(DocumentChange::Of(DocumentChange::File));
}

// A refused value sends no signal. An accepted one is stored and announced even when it equals the
// value held, so true means in range, not different.
bool EditorDocument::setRanged(int &setting, int value, int low, int high)
{
    if (!InRange(value, low, high)) {
        return false;
    }
    setting = value;
    notify(DocumentChange::Of(DocumentChange::Settings));
    return true;
}

bool EditorDocument::setButtonCount(int count)
{
    return setRanged(m_buttonCount, count, MinButtonCount, MaxButtonCount);
}

bool EditorDocument::setGap(int pixels)
{
    return setRanged(m_menu.buttonGap, pixels, MinGap, MaxGap);
}

bool EditorDocument::setButtonWidth(int pixels)
{
    return setRanged(m_menu.buttonWide, pixels, MinButtonWidth, MaxButtonWidth);
}

bool EditorDocument::setButtonHeight(int pixels)
{
    return setRanged(m_menu.buttonHigh, pixels, MinButtonHeight, MaxButtonHeight);
}

void EditorDocument::setBitmap(const std::u16string &name)
{
    m_menu.bitmap = name;
    notify(DocumentChange::Of(DocumentChange::Settings));
}

void EditorDocument::setCaption(const std::u16string &caption)
{
    // The comparison has to come before the assignment; after it the two would be equal and
    // nothing would be marked.
    contentChanged(caption != m_menu.caption);
    m_menu.caption = caption;
    notify(DocumentChange::Of(DocumentChange::Settings));
}

bool EditorDocument::setDisplayPos(int option)
{
    return setRanged(m_menu.displayPos, option, 0, PlaceOptions - 1);
}

void EditorDocument::chooseAlign(int option)
{
    setAlign(option, option == 0 ? 0 : 1);
}

void EditorDocument::setAlignFromMenu(int alignVal)
{
    // The number is kept as read while the option shown is reduced to 0 or 1: an alignVal of 3
    // stays 3 and shows option 1.
    setAlign(alignVal, alignVal == 0 ? 0 : 1);
}

void EditorDocument::setAlign(int alignVal, std::optional<int> option)
{
    m_menu.alignVal = alignVal;
    m_alignOption = option;
    notify(DocumentChange::Of(DocumentChange::Settings));
}

bool EditorDocument::chooseAnimation(int index)
{
    if (!InRange(index, 0, AnimationEntries - 1)) {
        return false;
    }
    // setAnimation() does not mark, since it also puts back an earlier entry; the author's own
    // choice is marked here.
    mark();
    setAnimation(index);
    return true;
}

void EditorDocument::setAnimation(std::optional<int> index)
{
    if (index && !InRange(*index, 0, AnimationEntries - 1)) {
        return;
    }
    m_animation = index;
    // Entries above 7 count again from 1, and m_loadOrd tells the two runs apart: index 7 gives 7
    // and 0, index 8 gives 1 and 1, index 14 gives 7 and 1. No entry gives 0 and 0.
    m_animr = index ? (*index > 7 ? *index - 7 : *index) : 0;
    m_loadOrd = index && *index >= 8 ? 1 : 0;
    notify(DocumentChange::Of(DocumentChange::Settings));
}

void EditorDocument::setDefaultText(const std::u16string &text)
{
    m_menu.defText = text;
    notify(DocumentChange::Of(DocumentChange::TextArea));
}

void EditorDocument::setTextFormat(const TextLook &format)
{
    m_menu.look = format;
    notify(DocumentChange::Of(DocumentChange::TextArea));
}

void EditorDocument::setTextArea(const TextEdges &edges)
{
    contentChanged(!(edges == m_textArea));
    m_textArea = edges;
    const Rect rect = RectOf(edges);
    // Left 500 and right 300 make a width of -200: m_textArea holds those edges while the shown
    // rectangle keeps its last value. A width or height of zero is accepted.
    if (rect.width >= 0 && rect.height >= 0) {
        m_shownTextArea = rect;
    }
    notify(DocumentChange::Of(DocumentChange::TextArea));
}

void EditorDocument::setTextAreaSelected(bool selected)
{
    m_textAreaSelected = selected;
    notify(DocumentChange::Of(DocumentChange::TextArea));
}

void EditorDocument::setMinExit(Point twips)
{
    contentChanged(!(twips == m_minExit));
    m_minExit = twips;
    notify(DocumentChange::Of(DocumentChange::MinExit));
}

const MenuButton &EditorDocument::button(int index) const
{
    // Static, so that the reference returned for a bad index stays valid after the call.
    static const MenuButton none;
    return ValidIndex(index) ? m_menu.buttons[size_t(index)] : none;
}

void EditorDocument::setButton(int index, const MenuButton &entry)
{
    if (!ValidIndex(index)) {
        return;
    }
    m_menu.buttons[size_t(index)] = entry;
    notify(DocumentChange::OfButton(index));
}

Point EditorDocument::buttonPlace(int index) const
{
    return ValidIndex(index) ? m_places[index] : Point{};
}

void EditorDocument::setButtonPlace(int index, Point twips)
{
    if (!ValidIndex(index)) {
        return;
    }
    m_places[index] = twips;
    notify(DocumentChange::OfButton(index));
}

void EditorDocument::moveShownButtons(Point offsetTwips)
{
    // The places move but the targets do not; those change through setTarget().
    for (int i = 0; i < m_shownButtons; ++i) {
        m_places[i] = m_places[i] + offsetTwips;
    }
    notify(DocumentChange::OfAllButtons());
}

void EditorDocument::setButtonSize(Size twips)
{
    m_buttonSize = twips;
    notify(DocumentChange::OfAllButtons());
}

void EditorDocument::setShownButtons(int count)
{
    // Zero is valid and hides all buttons. A count out of range keeps the old one, yet the signal
    // still goes out.
    m_shownButtons = InRange(count, 0, MaxButtons) ? count : m_shownButtons;
    notify(DocumentChange::OfAllButtons());
}

Point EditorDocument::target(int index) const
{
    return ValidIndex(index) ? m_targets[index] : Point{};
}

void EditorDocument::setTarget(int index, Point twips)
{
    if (!ValidIndex(index)) {
        return;
    }
    m_targets[index] = twips;
    notify(DocumentChange::OfButton(index));
}

void EditorDocument::setWindowSize(Size twips)
{
    m_windowSize = twips;
    notify(DocumentChange::Of(DocumentChange::Picture));
}

void EditorDocument::setWindowPlace(Point twips)
{
    m_windowPlace = twips;
    notify(DocumentChange::Of(DocumentChange::Settings));
}

void EditorDocument::setScreen(Size twips)
{
    m_screen = twips;
    notify(DocumentChange::Of(DocumentChange::Settings));
}

void EditorDocument::applyTextLook(const TextLook &format, const std::u16string &defaultText)
{
    // Worked out before the members are overwritten, for the same reason as in setCaption().
    const bool differs = format != m_menu.look || defaultText != m_menu.defText;
    m_menu.look = format;
    m_menu.defText = defaultText;
    if (differs) {
        mark();
    }
    notify(DocumentChange::Of(DocumentChange::TextArea));
}

void EditorDocument::noteButtonClick()
{
    markDirty();
}

void EditorDocument::noteHandlePress()
{
    markDirty();
}

void EditorDocument::mark()
{
    // While an Applying object lives, the change belongs to a step, and a mark would keep the menu
    // dirty even with the stack back at its clean state.
    if (m_applying == 0) {
        m_marked = true;
    }
}

void EditorDocument::markDirty()
{
    mark();
    notify(DocumentChange::Of(DocumentChange::Settings));
}

void EditorDocument::clearDirty()
{
    // Both halves of dirty() must be reset; either one alone would still report a change.
    m_marked = false;
    m_undo.setClean();
    notify(DocumentChange::Of(DocumentChange::Settings));
}

// While a menu is being read a change is applied but is no step: what a read brings is the
// file itself. The step and the stack's new state reach the views as one change.
void EditorDocument::push(QUndoCommand *step)
{
    // Takes ownership of the step: it is deleted here during a read, and otherwise belongs to the
    // stack, which runs its redo() and may merge and delete it at once. The caller must not use
    // the pointer afterwards.
    const ChangeBatch batch(*this);
    if (m_loadingMenu) {
        step->redo();
        delete step;
        return;
    }
    m_undo.push(step);
    notify(DocumentChange::Of(DocumentChange::Settings));
}

// After an undo or a redo the stack alone says whether the menu differs from the file: every
// change Save would write is a step.
void EditorDocument::undo()
{
    // With nothing to undo the mark is kept, because no step was taken back that could settle the
    // question.
    if (!m_undo.canUndo()) {
        return;
    }
    const ChangeBatch batch(*this);
    m_undo.undo();
    // Cleared after the step has run, so a mark set while it ran goes too.
    m_marked = false;
    notify(DocumentChange::Of(DocumentChange::Settings));
}

void EditorDocument::redo()
{
    if (!m_undo.canRedo()) {
        return;
    }
    const ChangeBatch batch(*this);
    m_undo.redo();
    m_marked = false;
    notify(DocumentChange::Of(DocumentChange::Settings));
}

void EditorDocument::clearHistory()
{
    // Clearing also returns the stack to its clean state, so with the mark gone dirty() is false.
    // The menu's values stay as they are.
    m_undo.clear();
    m_marked = false;
    notify(DocumentChange::Of(DocumentChange::Settings));
}

void EditorDocument::setLoadingMenu(bool loading)
{
    // While this is set, push() applies steps without recording them and contentChanged() marks
    // nothing, so it has to be reset once the read ends.
    m_loadingMenu = loading;
    notify(DocumentChange::Of(DocumentChange::Settings));
}

void EditorDocument::setNoImage(bool noImage)
{
    m_noImage = noImage;
    notify(DocumentChange::Of(DocumentChange::Picture));
}

void EditorDocument::clearButtons()
{
    // Entries are reset in place, which keeps the table at its full length. Places, targets and
    // the number of shown buttons are left alone.
    for (MenuButton &entry : m_menu.buttons) {
        entry = MenuButton{};
        entry.caption = UntitledCaption;
    }
    notify(DocumentChange::OfAllButtons());
}

} // namespace lumora
