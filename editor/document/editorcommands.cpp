#include "editor/document/editorcommands.h"

#include "editor/document/editordocument.h"
#include "editor/document/editorlayout.h"

#include <QUndoCommand>

namespace lumora {

namespace {

// The kinds of step; a setting's kind is SettingStep plus the setting, so that only steps of
// the same setting merge.
enum StepId { ButtonStep = 1, TextLookStep, TextAreaStep, MinExitStep, ButtonsPlaceStep, SettingStep = 100 };

QString SettingName(Setting setting)
{
    switch (setting) {
    case Setting::ButtonCount:
        return QStringLiteral("Number of buttons");
    case Setting::Gap:
        return QStringLiteral("Button gap");
    case Setting::ButtonWidth:
        return QStringLiteral("Button width");
    case Setting::ButtonHeight:
        return QStringLiteral("Button height");
    case Setting::Place:
        return QStringLiteral("Menu place");
    case Setting::Orientation:
        return QStringLiteral("Orientation");
    case Setting::Animation:
        return QStringLiteral("Animation");
    case Setting::Bitmap:
        return QStringLiteral("Bitmap");
    case Setting::Caption:
        return QStringLiteral("Caption");
    }
    // Reached only by a value outside the enum; with no default case, compilers can warn when a
    // new setting lacks its name.
    return {};
}

// A step that puts a value of the document back: `Value` before and after, applied by put().
// Steps of one gesture merge into the first: its value before, the last one's after.
template <typename Value> class ValueCommand : public QUndoCommand {
  public:
    // Subclasses read `before` from the document as they build this base, so a command must be
    // created before its new value is applied.
    ValueCommand(EditorDocument &document, const QString &text, int id, Value before, Value after,
                 int gesture)
        : QUndoCommand(text), m_document(document), m_id(id), m_before(std::move(before)),
          m_after(std::move(after)), m_gesture(gesture)
    {
    }

    int id() const override { return m_id; }
    int gesture() const { return m_gesture; }

    void redo() override
    {
        // The guard has to live until the value is put: the setters called meanwhile belong to the
        // step and must not mark the menu on their own.
        const EditorDocument::Applying applying(m_document);
        putAfter(m_after);
    }

    void undo() override
    {
        const EditorDocument::Applying applying(m_document);
        put(m_before);
    }

    // The stack calls this on the step before, with the new step already applied, and only when
    // the ids match. Taking over the new value is therefore enough: moves from 120 to 180 and from
    // 180 to 240 become one step from 120 to 240. Gesture 0 never merges.
    bool mergeWith(const QUndoCommand *other) override
    {
        // The cast alone does not tell all kinds apart, since the minimise/exit and button place
        // steps both hold a Point; their different ids keep them from merging.
        const auto *next = dynamic_cast<const ValueCommand *>(other);
        if (!next || m_gesture == 0 || next->m_gesture != m_gesture) {
            return false;
        }
        m_after = next->m_after;
        return true;
    }

  protected:
    virtual void put(const Value &value) = 0;
    // The value after, as the change first does it and as a redo does it again.
    virtual void putAfter(const Value &value) { put(value); }

    EditorDocument &m_document;

  private:
    int m_id;
    Value m_before;
    Value m_after;
    int m_gesture;
};

// Whether setting `setting` lays the menu out when its control changes.
bool LaysOut(Setting setting)
{
    // The bitmap is left out because BitmapNameChanged decides about the layout itself.
    return setting != Setting::Animation && setting != Setting::Caption && setting != Setting::Bitmap;
}

void PutSetting(EditorDocument &document, Setting setting, const SettingValue &value)
{
    switch (setting) {
    case Setting::ButtonCount:
        document.setButtonCount(value.number);
        break;
    case Setting::Gap:
        document.setGap(value.number);
        break;
    case Setting::ButtonWidth:
        document.setButtonWidth(value.number);
        break;
    case Setting::ButtonHeight:
        document.setButtonHeight(value.number);
        break;
    case Setting::Place:
        document.setDisplayPos(value.number);
        break;
    case Setting::Orientation:
        // Both parts are put back as they were, since the number cannot be worked out from the
        // option: 2 and 3 both show option 1.
        document.setAlign(value.number, value.choice);
        break;
    case Setting::Animation:
        document.setAnimation(value.choice);
        break;
    case Setting::Bitmap:
        BitmapNameChanged(document, value.text); // lays out when the name names a file
        return;
    case Setting::Caption:
        document.setCaption(value.text);
        break;
    }
    if (LaysOut(setting)) {
        // The layout comes after the setter so that it works with the new value.
        LayOut(document);
    }
}

class SettingCommand : public ValueCommand<SettingValue> {
  public:
    // The ids run from 100 for the button count to 108 for the caption, clear of the other kinds
    // of step.
    SettingCommand(EditorDocument &document, Setting setting, SettingValue after, int gesture)
        : ValueCommand(document, SettingName(setting), SettingStep + int(setting), ValueOf(document, setting),
                       std::move(after), gesture),
          m_setting(setting)
    {
    }

  private:
    void put(const SettingValue &value) override { PutSetting(m_document, m_setting, value); }

    Setting m_setting;
};

// A button's caption, command, exit flag, argument and description.
class ButtonCommand : public ValueCommand<MenuButton> {
  public:
    // The step's text counts from 1, so index 0 reads "Button 1". Gesture 0 matters here: all
    // buttons share one id and mergeWith does not compare the index, so a gesture number could
    // merge edits of different buttons.
    ButtonCommand(EditorDocument &document, int index, MenuButton after)
        : ValueCommand(document, QStringLiteral("Button %1 properties").arg(index + 1), ButtonStep,
                       document.button(index), std::move(after), 0),
          m_index(index)
    {
    }

  private:
    void put(const MenuButton &value) override { m_document.setButton(m_index, value); }

    int m_index;
};

// The dialog sets the font and the default text together, so one undo has to bring both back.
struct TextLookValue {
    TextLook look;
    std::u16string defaultText;

    bool operator==(const TextLookValue &) const = default;
};

class TextLookCommand : public ValueCommand<TextLookValue> {
  public:
    TextLookCommand(EditorDocument &document, TextLookValue after)
        : ValueCommand(document, QStringLiteral("Text format"), TextLookStep,
                       {document.textFormat(), document.defaultText()}, std::move(after), 0)
    {
    }

  private:
    void put(const TextLookValue &value) override { m_document.applyTextLook(value.look, value.defaultText); }
};

class TextAreaCommand : public ValueCommand<TextEdges> {
  public:
    TextAreaCommand(EditorDocument &document, TextEdges after, int gesture)
        : ValueCommand(document, QStringLiteral("Text area"), TextAreaStep, document.textArea(), after,
                       gesture)
    {
    }

  private:
    // The rectangle is put back without a layout, as it is the author's own value.
    void put(const TextEdges &value) override { m_document.setTextArea(value); }
};

class MinExitCommand : public ValueCommand<Point> {
  public:
    MinExitCommand(EditorDocument &document, Point after, int gesture)
        : ValueCommand(document, QStringLiteral("Minimise/exit control"), MinExitStep, document.minExit(),
                       after, gesture)
    {
    }

  private:
    void put(const Point &value) override { m_document.setMinExit(value); }
};

// The first button's place; the others follow it through the layout. While a gesture is under
// way its moves follow as the gesture shows them.
class ButtonsPlaceCommand : public ValueCommand<Point> {
  public:
    ButtonsPlaceCommand(EditorDocument &document, Point after, ButtonsFollow follow, int gesture)
        : ValueCommand(document, QStringLiteral("Button places"), ButtonsPlaceStep, document.buttonPlace(0),
                       after, gesture),
          m_follow(follow)
    {
    }

  private:
    void put(const Point &value) override
    {
        // The first button has to be in place before the layout runs, because the others are
        // placed from it.
        m_document.setButtonPlace(0, value);
        LayOut(m_document);
    }

    void putAfter(const Point &value) override
    {
        // The mode is used up by the first call. It is reset before any value is put, so each
        // later redo of this step takes the layout branch.
        const ButtonsFollow follow = m_follow;
        m_follow = ButtonsFollow::Layout; // a redo after an undo lays out
        if (follow == ButtonsFollow::Together) {
            // The offset is measured from where the first button stands now: from 120 to 180,
            // every shown button moves by 60.
            const Point first = m_document.buttonPlace(0);
            m_document.moveShownButtons({value.x - first.x, value.y - first.y});
        } else if (follow == ButtonsFollow::FirstOnly) {
            m_document.setButtonPlace(0, value);
        } else {
            put(value);
        }
    }

    ButtonsFollow m_follow;
};

// The step the next push would merge into: the one just done, unless the stack is clean there.
const QUndoCommand *MergeCandidate(const QUndoStack &stack)
{
    // At index 0 there is no step to join. At the clean index the stack starts a new step instead
    // of merging, so that the saved state can still be reached by undo.
    if (stack.index() == 0 || stack.index() == stack.cleanIndex()) {
        return nullptr;
    }
    return stack.command(stack.index() - 1);
}

} // namespace

// Parts a setting does not use stay at their defaults. ChangeSetting compares whole values, so a
// caller must leave those parts at their defaults too, or an unchanged setting looks changed.
SettingValue ValueOf(const EditorDocument &document, Setting setting)
{
    switch (setting) {
    case Setting::ButtonCount:
        return {document.buttonCount(), {}, {}};
    case Setting::Gap:
        return {document.gap(), {}, {}};
    case Setting::ButtonWidth:
        return {document.buttonWidth(), {}, {}};
    case Setting::ButtonHeight:
        return {document.buttonHeight(), {}, {}};
    case Setting::Place:
        return {document.displayPos(), {}, {}};
    case Setting::Orientation:
        return {document.alignVal(), document.alignOption(), {}};
    case Setting::Animation:
        return {0, document.animation(), {}};
    case Setting::Bitmap:
        return {0, {}, document.bitmap()};
    case Setting::Caption:
        return {0, {}, document.caption()};
    }
    return {};
}

namespace {

bool InRange(int value, int low, int high)
{
    return value >= low && value <= high;
}

// The check comes before the push because the setters ignore numbers out of range, which would
// leave a step on the stack that does nothing.
bool Acceptable(Setting setting, const SettingValue &value)
{
    using D = EditorDocument;
    switch (setting) {
    case Setting::ButtonCount:
        return InRange(value.number, D::MinButtonCount, D::MaxButtonCount);
    case Setting::Gap:
        return InRange(value.number, D::MinGap, D::MaxGap);
    case Setting::ButtonWidth:
        return InRange(value.number, D::MinButtonWidth, D::MaxButtonWidth);
    case Setting::ButtonHeight:
        return InRange(value.number, D::MinButtonHeight, D::MaxButtonHeight);
    case Setting::Place:
        return InRange(value.number, 0, D::PlaceOptions - 1);
    case Setting::Animation:
        // No animation at all is a valid choice.
        return !value.choice || InRange(*value.choice, 0, D::AnimationEntries - 1);
    case Setting::Orientation:
    case Setting::Bitmap:
    case Setting::Caption:
        return true;
    }
    return false;
}

} // namespace

bool ChangeSetting(EditorDocument &document, Setting setting, const SettingValue &value, int gesture)
{
    if (!Acceptable(setting, value)) {
        return false;
    }
    if (value == ValueOf(document, setting)) {
        // A click on the option or entry already held still does what the click does.
        if (setting == Setting::Animation) {
            document.markDirty();
        } else if (LaysOut(setting)) {
            LayOut(document);
        }
        // False means that no step was pushed, even though the menu may just have been laid out or
        // marked.
        return false;
    }
    // The document takes over the command: it goes to the undo stack, or is applied and deleted
    // while a menu is being read.
    document.push(new SettingCommand(document, setting, value, gesture));
    return true;
}

bool ChangeButton(EditorDocument &document, int index, const MenuButton &button)
{
    // The index is tested first, since button() answers one out of range with an empty entry that
    // could pass for a real one.
    if (index < 0 || index >= MaxButtons || button == document.button(index)) {
        return false;
    }
    document.push(new ButtonCommand(document, index, button));
    return true;
}

void ChangeTextLook(EditorDocument &document, const TextLook &look, const std::u16string &defaultText)
{
    // An OK that changes nothing leaves Save's bytes as they were: no step, and no mark.
    if (look == document.textFormat() && defaultText == document.defaultText()) {
        return;
    }
    document.push(new TextLookCommand(document, {look, defaultText}));
}

bool ChangeTextArea(EditorDocument &document, const TextEdges &edges, int gesture)
{
    if (edges == document.textArea()) {
        return false;
    }
    document.push(new TextAreaCommand(document, edges, gesture));
    return true;
}

bool ChangeMinExit(EditorDocument &document, Point place, int gesture)
{
    if (place == document.minExit()) {
        return false;
    }
    document.push(new MinExitCommand(document, place, gesture));
    return true;
}

bool MoveButtons(EditorDocument &document, Point firstPlace, ButtonsFollow follow, int gesture)
{
    // Only the first button is compared. When it already stands there nothing happens, even if the
    // others have yet to follow.
    if (firstPlace == document.buttonPlace(0)) {
        return false;
    }
    document.push(new ButtonsPlaceCommand(document, firstPlace, follow, gesture));
    return true;
}

// The layout at the end joins the gesture's step, so that the step ends as laid out; a gesture
// that moved nothing lays out as the release always has.
void SettleButtons(EditorDocument &document, int gesture)
{
    // A null candidate also gives null here, so an empty or clean stack takes the plain layout
    // below.
    const auto *last = dynamic_cast<const ButtonsPlaceCommand *>(MergeCandidate(document.undoStack()));
    if (gesture == 0 || !last || last->gesture() != gesture) {
        LayOut(document);
        return;
    }
    // Pushed directly, because MoveButtons would refuse a place that has not changed. Its redo
    // lays out, and then it merges into the gesture's step.
    document.push(new ButtonsPlaceCommand(document, document.buttonPlace(0), ButtonsFollow::Layout, gesture));
}

} // namespace lumora
