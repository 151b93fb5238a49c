#include "editor/document/nudgeschedule.h"

#include "editor/document/editordocument.h"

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
    return {index % 3 - 1, index / 3 - 1};
}

void NudgeSchedule::press(int index)
{
    m_index = index;
    m_ticks = 0;
}

bool NudgeSchedule::tick()
{
    if (m_ticks <= RepeatFromTick) {
        ++m_ticks;
    }
    return m_ticks == 1 || m_ticks >= RepeatFromTick;
}

void NudgeSchedule::release()
{
    m_ticks = 0;
}

void NudgeFirstButton(EditorDocument &document, int index)
{
    const Point direction = NudgeDirection(index);
    if (direction == Point{}) {
        return;
    }
    const int twipp = document.twipp();
    document.setButtonPlace(0, document.buttonPlace(0) + Point{direction.x * twipp, direction.y * twipp});
}

void RetrieveButtons(EditorDocument &document)
{
    document.setButtonPlace(0, {0, 0});
}

void ResetTextBox(EditorDocument &document)
{
    const int far = 64 * document.twipp();
    document.setTextArea({1, 1, far, far});
    document.setTextAreaSelected(true);
    document.markDirty();
}

void RetrieveMinExit(EditorDocument &document)
{
    document.setMinExit({1, 1});
    document.markDirty();
}

} // namespace lumora
