#pragma once

#include "core/menudefinition.h"

#include <QString>

#include <array>

namespace lumora::wizard {

// The stages of the button loop: caption, command, description, termination, add new.
inline constexpr int FirstButtonStage = 4;
inline constexpr int AddNewStage = 8;
inline constexpr int SettingsStage = 9;
inline constexpr int FinishStage = 13;
inline constexpr int NoStage = -1; // before start-up's first Next

// What the button stages show of the current button: the caption, command and description
// fields and the termination choice.
struct ButtonFields {
    QString caption;
    QString command;
    QString description;
    bool exits = false; // "exit" rather than "remain up" is chosen

    bool operator==(const ButtonFields &) const = default;
};

// StoreButtonAnswers' record of the fields (the argument is always empty) and its reverse.
MenuButton StoredAnswer(const ButtonFields &fields);
ButtonFields LoadedFields(const MenuButton &answer);

// The "add another button" box as stage 8 shows it.
struct AddAnotherBox {
    bool ticked = true;
    bool enabled = true;
    bool operator==(const AddAnotherBox &) const = default;
};

// The wizard's stage machine and its answers: the stage shown, the button whose stages are being
// answered, the answers of every button, the number of buttons of the menu and whether the user
// has moved yet. While the button loop is shown the current button's answers live in its stages'
// fields; the loop hands them in when a move leaves the button (setFields) and shows fields()
// when it comes to a button.
class StageMachine {
  public:
    static constexpr int AnswerCount = MaxButtons + 1; // entry 0 serves the extra pass only

    int stageAt() const { return m_stageAt; }
    int buttNo() const { return m_buttNo; }
    int maxButt() const { return m_maxButt; }
    bool dirty() const { return m_dirty; }
    const std::array<MenuButton, AnswerCount> &buttonAnswers() const { return m_answers; }
    const MenuButton &answer(int button) const { return m_answers.at(std::size_t(button)); }
    const ButtonFields &fields() const { return m_fields; }
    const AddAnotherBox &addAnother() const { return m_addAnother; }

    // Start-up: Next once (stage 0), then nothing counts as changed.
    void start();
    // Back and Next; afterwards fields() is what the button stages show (another button's answers
    // when the loop moved between buttons).
    void back();
    void next();
    // Whether Back or Next leaves the current button's stages (Back on stage 4, Next on stage 8),
    // storing the fields the machine holds.
    bool backLeavesButton() const { return m_stageAt == FirstButtonStage; }
    bool nextLeavesButton() const { return m_stageAt == AddNewStage; }
    // The current button's fields as the button stages leave them.
    void setFields(const ButtonFields &fields) { m_fields = fields; }
    // The same moves with the fields as the button stages show them.
    void back(const ButtonFields &shown)
    {
        setFields(shown);
        back();
    }
    void next(const ButtonFields &shown)
    {
        setFields(shown);
        next();
    }
    // The box of stage 8 as the user left it, ticked or cleared.
    void setAddAnother(bool ticked) { m_addAnother.ticked = ticked; }
    // Finish found no background: an extra pass through the loop as button 0, from stage 1.
    void returnToBackground();
    void returnToBackground(const ButtonFields &shown)
    {
        setFields(shown);
        returnToBackground();
    }

  private:
    void store();
    void load(int button);
    void enter();

    int m_stageAt = NoStage;
    int m_buttNo = 1;
    int m_maxButt = -1;
    bool m_dirty = false;
    std::array<MenuButton, AnswerCount> m_answers{};
    ButtonFields m_fields;
    AddAnotherBox m_addAnother;
};

// The panel caption of a stage: the button stages 4 to 7 carry the button number.
QString PanelCaption(int stage, int buttNo);
// "You now have a total of N of buttons on this menu."
QString ButtonCountText(int buttNo);

} // namespace lumora::wizard
