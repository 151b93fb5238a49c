#pragma once

#include "wizard/lazystages.h"
#include "wizard/model/commandcomposer.h"
#include "wizard/model/stagemachine.h"
#include "wizard/stagepage.h"
#include "wizard/twipsplacement.h"

#include <QObject>
#include <QTimer>

#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;

namespace lumora {
class DriveMapping;
class MessageService;
class TextInput;
} // namespace lumora

namespace lumora::wizard {

class FileLocator;
class NotePanel;

// What the button stages need beyond their widgets.
struct ButtonStageServices {
    MessageService *messages = nullptr;
    TextInput *input = nullptr;
    FileLocator *locator = nullptr;       // null: every locator counts as cancelled
    QString programDirectory;             // native, where a sub-menu's files lie
    const DriveMapping *drives = nullptr; // the medium a target on the CD must lie on
};

// The five stages passed once per button: caption, command (with the command composer and the
// move between a target on the medium and one on C:), description, termination, add new. While
// they are in view their fields hold the current button's answers.
class ButtonStages : public QObject, public StagePage {
    Q_OBJECT
  public:
    static constexpr int FlashMilliseconds = 100;
    // The group's stages, numbered from the wizard's fifth.
    enum Stage { Caption, Command, Description, Termination, AddNew };

    ButtonStages(const std::array<QGroupBox *, 5> &panels, const TwipsPlacement &place,
                 const ButtonStageServices &services);

    // The panel of a stage, its controls built and showing the current button's fields.
    QGroupBox *panel(Stage stage) const { return m_stages.need(stage); }

    NotePanel *captionNote() const;

    // The fields show the current button's answers; Next refuses what the menu file cannot
    // store; the fields and the add-another box go back to the machine when the loop moves to
    // another button or stage.
    void enter(const StageMachine &answers) override;
    QString validate(const StageMachine &answers) const override;
    void leave(StageMachine &answers) override;
    // Stage 8's box and count text.
    void showAddNew(const AddAnotherBox &box, int buttNo);

    // ComposeCommand for a kind, as a click on its option runs it.
    void compose(CommandKind kind);
    // A click on a target option: 0 on the medium, 1 on C:.
    void changeTarget(int index);
    bool flashing() const { return m_flash.isActive(); }

  private:
    // The current button's fields, as the stages show them (a stage not built yet holds them
    // until it is).
    ButtonFields fields() const;
    void build(int stage, QGroupBox *panel);
    void buildCaption(QGroupBox *panel);
    void buildCommand(QGroupBox *panel);
    void buildDescription(QGroupBox *panel);
    void buildTermination(QGroupBox *panel);
    void buildAddNew(QGroupBox *panel);
    std::optional<QString> composed(CommandKind kind);
    void selectTyped();
    void paintCommand(bool red);
    void flashTick();

    TwipsPlacement m_place;
    ButtonStageServices m_services;
    LazyStages m_stages;
    ButtonFields m_fields; // what the loop came in with, for the stages not built yet
    NotePanel *m_captionNote = nullptr;
    QLineEdit *m_caption = nullptr;
    std::array<QRadioButton *, CommandKindCount> m_kinds{};
    QLineEdit *m_command = nullptr;
    std::array<QRadioButton *, 2> m_targets{};
    QPlainTextEdit *m_description = nullptr;
    std::array<QRadioButton *, 2> m_endings{};
    QCheckBox *m_another = nullptr;
    QLabel *m_count = nullptr;
    QTimer m_flash;
    int m_flashCount = 0; // kept from one command to the next
};

} // namespace lumora::wizard
