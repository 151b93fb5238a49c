/*
 * Moves the first button by single pixels while an image of the pad is held, and sends the
 * buttons, the text area or the minimise/exit control home. NudgeSchedule counts the ticks and
 * tells when a move is due; NudgeDirection turns the pad's index into a direction, which
 * NudgeFirstButton scales to twips and applies to the document.
 */
#include "editor/document/nudgeschedule.h"

#include "editor/document/editorcommands.h"
#include "editor/document/editordocument.h"
#include "editor/document/editorlayout.h"

namespace lumora {

const NudgeQuestion RetrieveButtonsQuestion = {u"Retrieve Buttons",
                                               u"Would you like to send your buttons to home (0, 0)?"};
const NudgeQuestion FindTextBoxQuestion = {u"Find TextBox", u"Would you like to reset your Text Box?"};
const NudgeQuestion RetrieveMinExitQuestion = {
    u"Retrieve Window Control Area", u"Would you like to send your Minimise/ Exit Control to home (0, 0)?"};

namespace {
constexpr int RepeatFromTick = 10;
}

Point NudgeDirection(int index)
{
    if (index < 0 || index >= NudgeCount) {
        return {};
    }
    // Index 5 gives 5 % 3 - 1 = 1 across and 5 / 3 - 1 = 0 down: to the right.
    return {index % 3 - 1, index / 3 - 1};
}

void NudgeSchedule::press(int index)
{
    m_index = index;
    m_ticks = 0;
}

bool NudgeSchedule::tick()
{
    // The counter rests at 11, so a long hold cannot overflow it and still satisfies the repeat
    // test below.
    if (m_ticks <= RepeatFromTick) {
        ++m_ticks;
    }
    return m_ticks == 1 || m_ticks >= RepeatFromTick;
}

void NudgeSchedule::release()
{
    m_ticks = 0;
}

void NudgeFirstButton(EditorDocument &document, int index, int gesture)
{
    const Point direction = NudgeDirection(index);
    // The centre and an index off the pad both give (0, 0) and leave the document untouched.
    if (direction == Point{}) {
        return;
    }
    const int twipp = document.twipp();
    MoveButtons(document, document.buttonPlace(0) + Point{direction.x * twipp, direction.y * twipp},
                ButtonsFollow::FirstOnly, gesture);
}

void RetrieveButtons(EditorDocument &document)
{
    // When MoveButtons returns false the layout is run here, so the Yes answer lays the buttons
    // out in either case.
    if (!MoveButtons(document, {0, 0}, ButtonsFollow::Layout)) {
        LayOut(document);
    }
}

void ResetTextBox(EditorDocument &document)
{
    const int far = 64 * document.twipp();
    if (!ChangeTextArea(document, {1, 1, far, far})) {
        document.markDirty();
    }
    document.setTextAreaSelected(true);
}

void RetrieveMinExit(EditorDocument &document)
{
    if (!ChangeMinExit(document, {1, 1})) {
        document.markDirty();
    }
}

} // namespace lumora
