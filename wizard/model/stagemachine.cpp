/*
 * Moves the wizard between stages and swaps the single set of fields being edited against one
 * record per button. Leaving the button loop at either end stores the fields under the current
 * number first; if a neighbouring button follows, its record is loaded and the number changes.
 * Each move ends in enter(), which sets up the add-another box or records the button count.
 * start() comes first, because the stage begins at -1.
 */
#include "wizard/model/stagemachine.h"

#include "wizard/model/stagecaption.h"

namespace lumora::wizard {

MenuButton StoredAnswer(const ButtonFields &fields)
{
    MenuButton answer;
    answer.caption = fields.caption.toStdU16String();
    answer.command = fields.command.toStdU16String();
    answer.exitFlag = fields.exits ? 1 : 0;
    answer.description = fields.description.toStdU16String();
    return answer;
}

ButtonFields LoadedFields(const MenuButton &answer)
{
    ButtonFields fields;
    fields.caption = QString::fromStdU16String(answer.caption);
    fields.command = QString::fromStdU16String(answer.command);
    fields.description = QString::fromStdU16String(answer.description);
    // Any nonzero flag counts as exit, though StoredAnswer writes just 0 or 1.
    fields.exits = answer.exitFlag != 0;
    return fields;
}

void StageMachine::start()
{
    next();
    // Cleared after next(), which has just set it while moving from -1 to stage 0.
    m_dirty = false;
}

void StageMachine::back()
{
    m_dirty = true;
    if (m_stageAt == FirstButtonStage) {
        // Must precede load(), which overwrites m_fields, and the decrement, since store() files
        // under m_buttNo.
        store();
        // Button 0 of the extra pass also leaves here; loading entry -1 would make at() throw.
        if (m_buttNo <= 1) {
            m_stageAt = FirstButtonStage - 1;
        } else {
            load(m_buttNo - 1);
            --m_buttNo;
            m_stageAt = AddNewStage;
        }
    } else if (m_stageAt > 0) {
        --m_stageAt;
    }
    enter();
}

void StageMachine::next()
{
    m_dirty = true;
    if (m_stageAt == AddNewStage) {
        store();
        if (m_addAnother.ticked && m_buttNo < MaxButtons) {
            load(m_buttNo + 1);
            ++m_buttNo;
            m_stageAt = FirstButtonStage;
        } else {
            m_stageAt = SettingsStage;
        }
    } else if (m_stageAt < FinishStage) {
        ++m_stageAt;
    }
    enter();
}

void StageMachine::returnToBackground()
{
    // The fields stay as they are, so they go into entry 0 when this pass leaves the loop, and no
    // numbered button is overwritten. Stage 0 plus next() gives stage 1.
    m_buttNo = 0;
    m_stageAt = 0;
    next();
}

void StageMachine::store()
{
    m_answers.at(std::size_t(m_buttNo)) = StoredAnswer(m_fields);
}

void StageMachine::load(int button)
{
    m_fields = LoadedFields(m_answers.at(std::size_t(button)));
}

// The entry actions that concern the answers; the window runs those that concern its widgets.
void StageMachine::enter()
{
    if (m_stageAt == AddNewStage) {
        // Only the 20th button can have no other after it; a button before it may always lead on,
        // so going back from the 20th never loses it.
        if (m_buttNo >= MaxButtons) {
            m_addAnother = {false, false};
        } else {
            // Once settings were reached with 3 buttons, the box comes up cleared on button 3 but
            // ticked on button 2. Until then m_maxButt is -1, so it comes up ticked.
            m_addAnother = {m_maxButt != m_buttNo, true};
        }
    } else if (m_stageAt == SettingsStage) {
        m_maxButt = m_buttNo;
    }
}

// A stage outside 0 to 13, such as NoStage, gives an empty caption.
QString PanelCaption(int stage, int buttNo)
{
    switch (stage) {
    case 0:
        return QStringLiteral("Welcome");
    case 1:
        return QStringLiteral("Menu - Background");
    case 2:
        return QStringLiteral("Menu - Location");
    case 3:
        return QStringLiteral("Menu - Caption");
    case 4:
        return QStringLiteral("Button %1 - Caption").arg(buttNo);
    case 5:
        return QStringLiteral("Button %1 - Command").arg(buttNo);
    case 6:
        return QStringLiteral("Button %1 - Description").arg(buttNo);
    case 7:
        return QStringLiteral("Button %1 - Termination").arg(buttNo);
    case 8:
        return QStringLiteral("Buttons - Add New");
    case 9:
        return QStringLiteral("Buttons - Settings");
    case 10:
        return QStringLiteral("Buttons - Size");
    case 11:
        return QStringLiteral("Menu - Default Text");
    case 12:
        return QStringLiteral("Menu - Accessory Text Format");
    case 13:
        return QStringLiteral("Finishing and Saving");
    default:
        break;
    }
    return {};
}

QString ButtonCountText(int buttNo)
{
    return QStringLiteral("You now have a total of %1 of buttons on this menu.").arg(buttNo);
}

} // namespace lumora::wizard
