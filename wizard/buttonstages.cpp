/*
 * Runs the wizard stages that are repeated for each menu button, building a stage's controls only
 * when its panel is first needed. The answers arrive through enter, wait in m_fields for stages
 * without controls, and go back to the stage machine through leave, with fields merging both
 * sources. On the command stage a ticked option queues compose, which asks the user for a target,
 * writes the resulting command into the edit box and starts a short red flash. Code that touches a
 * stage's widgets either asks for its panel first or checks that it is built, because the widget
 * pointers are null until then.
 */
#include "wizard/buttonstages.h"

#include "authoring/drivemapping.h"
#include "authoring/textinput.h"
#include "platform/folderfiles.h"
#include "platform/messages.h"
#include "wizard/filelocator.h"
#include "wizard/model/finishcheck.h"
#include "wizard/model/wizardtitle.h"
#include "wizard/notepanel.h"
#include "wizard/stagetexts.h"
#include "wizard/wrappingoption.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalBlocker>

#include <iterator>

namespace lumora::wizard {

namespace {

// Tops in twips, indexed by the value of CommandKind. The order has to follow that enum, and a
// missing entry would become 0 and put its option at the top of the panel.
constexpr int KindTops[CommandKindCount] = {1440, 1740, 2040, 2340, 2640, 2985};
const QColor Red(255, 0, 0);

Message Say(const QString &text)
{
    return Message{WizardTitle(), text, MessageIcon::None, MessageButtons::Ok};
}

// Only directories and sub-menus have a locator of their own; the remaining kinds fall back to a
// plain file.
LocatorKind LocatorKindOf(CommandKind kind)
{
    switch (kind) {
    case CommandKind::Directory:
        return LocatorKind::Directory;
    case CommandKind::SubMenu:
        return LocatorKind::SubMenu;
    default:
        break;
    }
    return LocatorKind::File;
}

// Changes one role in a copy of the widget's palette and leaves its other colours alone. Setting a
// default QPalette on the widget takes the change back.
void SetTextColour(QWidget *widget, QPalette::ColorRole role, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

} // namespace

// Parented to the first panel, so this object is deleted with it. The build callback must not run
// during construction: m_fields and the widget pointers are declared after m_stages and are not
// initialised yet when it is set up. The messages service is used without a null test, while the
// input, locator and drives may be null.
ButtonStages::ButtonStages(const std::array<QGroupBox *, 5> &panels, const TwipsPlacement &place,
                           const ButtonStageServices &services)
    : QObject(panels[0]), m_place(place), m_services(services),
      m_stages({panels.begin(), panels.end()}, [this](int stage, QGroupBox *panel) { build(stage, panel); })
{
    m_flash.setInterval(FlashMilliseconds);
    connect(&m_flash, &QTimer::timeout, this, &ButtonStages::flashTick);
}

// Creates one stage's controls and then fills them from m_fields, in that order because the widget
// pointers are set by the build step. The add-new stage takes nothing from m_fields; showAddNew
// fills it.
void ButtonStages::build(int stage, QGroupBox *panel)
{
    switch (stage) {
    case Caption:
        buildCaption(panel);
        m_caption->setText(m_fields.caption);
        break;
    case Command:
        buildCommand(panel);
        m_command->setText(m_fields.command);
        break;
    case Description:
        buildDescription(panel);
        m_description->setPlainText(m_fields.description);
        break;
    case Termination:
        buildTermination(panel);
        m_endings[m_fields.exits ? 1 : 0]->setChecked(true);
        break;
    case AddNew:
        buildAddNew(panel);
        break;
    }
}

// Asks for the panel first, since the note is null until the caption stage is built.
NotePanel *ButtonStages::captionNote() const
{
    panel(Caption);
    return m_captionNote;
}

void ButtonStages::buildCaption(QGroupBox *panel)
{
    StageText(
        panel, m_place, QStringLiteral("ButtonCaptionText"),
        QStringLiteral("Please type the caption you want to appear on this button. Entry must be at least "
                       "one character long."),
        {120, 360, 3855, 495});
    StageText(panel, m_place, QStringLiteral("ButtonCaptionLabel"), QStringLiteral("Button Caption"),
              {120, 960, 3855, 255});
    m_caption = new QLineEdit(panel);
    m_caption->setObjectName(QStringLiteral("Text3"));
    m_caption->setAccessibleName(QStringLiteral("Button Caption"));
    m_place.place(m_caption, 120, 1200, 3855, 285);
    m_captionNote = new NotePanel(QStringLiteral("Please note:"), true, panel);
    m_captionNote->setObjectName(QStringLiteral("HLBack2"));
    m_place.place(m_captionNote, 120, 1680, 3855, 255);
    StageText(
        panel, m_place, QStringLiteral("ButtonCaptionNote"),
        QStringLiteral("If you want to provide a keyboard shortcut for your Users, then simply precede the "
                       "character you want to designate as the shortcut with an ampersand (&). This will "
                       "cause the following letter to be underlined, and when the User clicks ALT+ "
                       "[character] the button will be clicked. Try not to precede more than one button "
                       "with a particular character in the same menu, or the User will have to press the "
                       "shortcut to highlight the button, then <Enter> to click."),
        {120, 2040, 3855, 2280});
}

void ButtonStages::buildCommand(QGroupBox *panel)
{
    StageText(
        panel, m_place, QStringLiteral("CommandText"),
        QStringLiteral("To create your command simply click what you want to do from the list. Lumora will "
                       "then put the command together for you."),
        {120, 360, 3855, 615});
    StageText(panel, m_place, QStringLiteral("CommandWant"), QStringLiteral("I Want to:"),
              {120, 1140, 3855, 255});
    // The loop index is also the CommandKind value, which lets m_kinds be looked up by kind
    // everywhere else.
    for (int i = 0; i < CommandKindCount; ++i) {
        const auto kind = CommandKind(i);
        auto *option = new QRadioButton(CommandKindCaption(kind), panel);
        option->setObjectName(QStringLiteral("Option5_%1").arg(i));
        m_place.place(option, 120, KindTops[i], 3855, 255);
        m_kinds[std::size_t(i)] = option;
    }
    // Ticked before the toggles are connected, so building the panel queues no call of compose.
    m_kinds[std::size_t(CommandKind::Typed)]->setChecked(true);
    // A kind chosen from any side (a click, the keys, a screen reader's toggle) composes once. It
    // composes when the choice is done: a screen reader waits for its toggle's answer, which a
    // dialog opened inside it would hold back.
    for (int i = 0; i < CommandKindCount; ++i) {
        connect(m_kinds[std::size_t(i)], &QRadioButton::toggled, this,
                [this, kind = CommandKind(i)](bool on) {
                    // A change of choice toggles two options, the old one off and the new one on;
                    // only the second may compose.
                    if (on) {
                        QMetaObject::invokeMethod(
                            this, [this, kind] { compose(kind); }, Qt::QueuedConnection);
                    }
                });
    }
    m_command = new QLineEdit(panel);
    m_command->setObjectName(QStringLiteral("Text4"));
    m_command->setAccessibleName(QStringLiteral("Command"));
    m_place.place(m_command, 360, 3285, 3615, 285);

    // The target options are a group of their own on a borderless panel.
    auto *targets = new QWidget(panel);
    // Radio buttons with the same parent exclude each other, so directly on the stage's panel a
    // chosen target would untick the command kind.
    targets->setObjectName(QStringLiteral("TargetPanel"));
    targets->setAccessibleName(QStringLiteral("Command Target"));
    m_place.place(targets, 120, 3840, 3855, 510);
    const QString captions[2] = {QStringLiteral("My command target will be on the CD."),
                                 QStringLiteral("My command target will be on \"C:\" drive.")};
    for (int i = 0; i < 2; ++i) {
        auto *option = new QRadioButton(captions[i], targets);
        option->setObjectName(QStringLiteral("Option6_%1").arg(i));
        // Measured from the target panel: tops of 0 and 255 fill its height of 510.
        m_place.place(option, 0, i * 255, 3855, 255);
        // Converted once the choice is done, as a command kind is composed.
        connect(option, &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) {
                QMetaObject::invokeMethod(
                    this, [this, i] { changeTarget(i); }, Qt::QueuedConnection);
            }
        });
        m_targets[std::size_t(i)] = option;
    }
    {
        // This option is already connected. Without the blocker the default tick would queue
        // changeTarget(0) and run a conversion the user never asked for.
        const QSignalBlocker blocker(m_targets[0]);
        m_targets[0]->setChecked(true);
    }
}

void ButtonStages::buildDescription(QGroupBox *panel)
{
    StageText(
        panel, m_place, QStringLiteral("DescriptionText"),
        QStringLiteral("You can optionally display information to the User on what the button will do. If "
                       "you do not want to enter a description for this button, then leave the Entry Area "
                       "Blank."),
        {120, 360, 3855, 855});
    StageText(panel, m_place, QStringLiteral("DescriptionLabel"), QStringLiteral("Button Description"),
              {120, 1440, 3855, 255});
    m_description = new QPlainTextEdit(panel);
    m_description->setObjectName(QStringLiteral("Text6"));
    m_description->setAccessibleName(QStringLiteral("Button Description"));
    m_description->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves on to the next control instead of typing a tab character into the description.
    m_description->setTabChangesFocus(true);
    m_place.place(m_description, 120, 1680, 3855, 2415);
}

void ButtonStages::buildTermination(QGroupBox *panel)
{
    StageText(
        panel, m_place, QStringLiteral("TerminationText"),
        QStringLiteral("Would you like the Menu to exit when the User clicks on this button, or would you "
                       "like the menu to remain up?"),
        {120, 360, 3855, 615});
    const QString captions[2] = {
        QStringLiteral("I would like the menu to remain up after the User clicks this button."),
        QStringLiteral("I would like the menu to exit when the User clicks this button.")};
    for (int i = 0; i < 2; ++i) {
        auto *option = new WrappingOption(captions[i], panel);
        option->setObjectName(QStringLiteral("Option3_%1").arg(i));
        m_place.place(option, 240, 1200 + i * 600, 3735, 375);
        m_endings[std::size_t(i)] = option;
    }
    // Index 0 stays and index 1 exits, the order in which build, enter and fields use m_endings.
    m_endings[0]->setChecked(true);
    StageText(
        panel, m_place, QStringLiteral("TerminationNote"),
        QStringLiteral("Please Note: This does not affect the use of an Exit Button. To create an Exit "
                       "Button (that does not execute a command when clicked, but only exits the menu), "
                       "simply leave the command blank."),
        {120, 2520, 3855, 1215});
}

void ButtonStages::buildAddNew(QGroupBox *panel)
{
    // The 1 only holds the place until showAddNew sets the current button's number.
    m_count =
        StageText(panel, m_place, QStringLiteral("Label1_31"), ButtonCountText(1), {120, 360, 3855, 495});
    StageText(
        panel, m_place, QStringLiteral("AddNewText"),
        QStringLiteral("Is this your last button for this menu, or would you like to add another button "
                       "after this one?"),
        {120, 960, 3855, 495});
    m_another = new QCheckBox(QStringLiteral("Yes, I would like to add another button."), panel);
    m_another->setObjectName(QStringLiteral("Check1"));
    m_another->setChecked(true);
    m_place.place(m_another, 120, 1560, 3735, 255);
}

// Starts from the answers enter stored and replaces those whose stage has controls. If only the
// caption stage is built, the caption comes from its box, and the command, description and exit
// choice come from m_fields. It builds no stage itself.
ButtonFields ButtonStages::fields() const
{
    ButtonFields shown = m_fields;
    if (m_stages.built(Caption))
        shown.caption = m_caption->text();
    if (m_stages.built(Command))
        shown.command = m_command->text();
    if (m_stages.built(Description))
        shown.description = m_description->toPlainText();
    if (m_stages.built(Termination))
        shown.exits = m_endings[1]->isChecked();
    return shown;
}

// Stores the answers first, so a stage built later starts from them, then refreshes the stages
// that already exist. The command kind and target options are not reset and keep their state from
// the button before.
void ButtonStages::enter(const StageMachine &answers)
{
    m_fields = answers.fields();
    if (m_stages.built(Caption))
        m_caption->setText(m_fields.caption);
    if (m_stages.built(Command))
        m_command->setText(m_fields.command);
    if (m_stages.built(Description))
        m_description->setPlainText(m_fields.description);
    if (m_stages.built(Termination))
        m_endings[m_fields.exits ? 1 : 0]->setChecked(true);
}

// The order of the typed array follows the Stage enum: an offset of 0 is the caption, 1 the
// command and 2 the description. Termination and add new, at 3 and 4, fall outside it and return
// an empty string unchecked.
QString ButtonStages::validate(const StageMachine &answers) const
{
    const ButtonFields shown = fields();
    const QString typed[] = {shown.caption, shown.command, shown.description};
    const int field = answers.stageAt() - FirstButtonStage;
    if (field < 0 || field >= int(std::size(typed)))
        return {};
    return RefuseTypedText(answers.stageAt(), answers.buttNo(), typed[field]);
}

// The add-another answer is handed over only when its box exists; otherwise the machine keeps the
// value it has.
void ButtonStages::leave(StageMachine &answers)
{
    answers.setFields(fields());
    if (m_stages.built(AddNew))
        answers.setAddAnother(m_another->isChecked());
}

// Builds the stage if needed and shows the machine's state in it. The box's signals are held back
// meanwhile, so that a connected slot would not take the refresh for a click. The accessible name
// is set again because it has to follow the new count.
void ButtonStages::showAddNew(const AddAnotherBox &box, int buttNo)
{
    panel(AddNew);
    const QSignalBlocker blocker(m_another);
    m_another->setChecked(box.ticked);
    m_another->setEnabled(box.enabled);
    m_count->setText(ButtonCountText(buttNo));
    m_count->setAccessibleName(m_count->text());
}

// Collects the user's answer for one kind and lets ComposedCommand turn it into a command; no
// value means there is nothing to enter. The command stage must be built already, as the target
// option is read without a check.
std::optional<QString> ButtonStages::composed(CommandKind kind)
{
    // Read before a dialog opens, so one target choice governs both the composing and the check of
    // the medium.
    const bool onMedium = m_targets[0]->isChecked();
    ComposeAnswer answer;
    switch (kind) {
    case CommandKind::File:
    case CommandKind::Directory:
    case CommandKind::SubMenu: {
        // An empty program directory only brings up a message; the locator is opened all the same.
        if (kind == CommandKind::SubMenu &&
            FolderFiles(m_services.programDirectory).list(SubMenuPattern().toStdU16String()).empty()) {
            m_services.messages->show(Say(NoSubMenuText()));
        }
        if (m_services.locator) {
            const LocatorAnswer located = m_services.locator->locate(
                {LocatorKindOf(kind), LocatorCaption(kind), LocatorInstruction(kind)});
            answer = {located.cancelled, located.path, located.fileName};
        }
        break;
    }
    case CommandKind::Internet: {
        // A missing input service gives an empty text, which counts as cancelled just like an
        // empty answer from the user.
        const QString typed =
            m_services.input ? m_services.input->ask(InternetTitle(), InternetPrompt(), InternetProposal())
                             : QString();
        answer = {typed.isEmpty(), QString(), typed};
        break;
    }
    case CommandKind::Exit:
    case CommandKind::Typed:
        break;
    }
    const std::optional<QString> command = ComposedCommand(kind, answer, onMedium);
    // This is a warning only: the command is returned even when its target lies outside the
    // medium. Without a drive mapping the test is skipped.
    if (command && m_services.drives &&
        LiesOutsideMedium(kind, answer, onMedium, m_services.drives->mediumDrive())) {
        m_services.messages->show(Message{WizardTitle(),
                                          OutsideMediumText(m_services.drives->mediumRoot(), *command),
                                          MessageIcon::Exclamation, MessageButtons::Ok});
    }
    return command;
}

// Typed needs no dialog and returns at once. For the other kinds the new command is in the box,
// painted red, while the message is shown; the normal colours come back after it and the timer
// then starts the flash.
void ButtonStages::compose(CommandKind kind)
{
    panel(Command);
    if (kind == CommandKind::Typed) {
        return;
    }
    const std::optional<QString> command = composed(kind);
    // Runs after a cancelled dialog too. A radio button that is already on sends no toggle, so if
    // the kind stayed ticked, a second click on it would do nothing.
    selectTyped();
    if (!command) {
        return;
    }
    m_command->setText(*command);
    paintCommand(true);
    m_services.messages->show(Say(CreatedCommandText()));
    paintCommand(false);
    m_flash.start();
}

void ButtonStages::selectTyped()
{
    // The toggle this causes queues compose for Typed, which returns without doing anything.
    m_kinds[std::size_t(CommandKind::Typed)]->setChecked(true);
}

// The edit box draws its text with the Text role and the radio button its caption with WindowText,
// so each needs its own role. A default palette drops the override, and the inherited colours
// apply again.
void ButtonStages::paintCommand(bool red)
{
    QRadioButton *typed = m_kinds[std::size_t(CommandKind::Typed)];
    if (red) {
        SetTextColour(m_command, QPalette::Text, Red);
        SetTextColour(typed, QPalette::WindowText, Red);
    } else {
        m_command->setPalette(QPalette());
        typed->setPalette(QPalette());
    }
}

// The new command flashes red twice; the count lives on between commands.
void ButtonStages::flashTick()
{
    // Ticks 1 and 3 paint red, 2 and 4 restore the colour, and the fourth also stops the timer. If
    // a new command restarts the timer after tick 2, the count goes on at 3 and that command
    // flashes once.
    ++m_flashCount;
    if (m_flashCount == 1 || m_flashCount == 3) {
        SetTextColour(m_command, QPalette::Text, Red);
    } else {
        m_command->setPalette(QPalette());
    }
    if (m_flashCount >= 4) {
        m_flashCount = 0;
        m_flash.stop();
    }
}

// Index 0 converts the command towards the medium, 1 towards C:. An unrecognised command brings up
// a message and stays as typed; if nothing changed, the box is left alone silently.
void ButtonStages::changeTarget(int index)
{
    panel(Command);
    const ConvertedCommand converted = ConvertTarget(m_command->text(), index == 0);
    if (converted.change == TargetChange::Unrecognised) {
        m_services.messages->show(Say(UnrecognisedCommandText()));
    } else if (converted.change == TargetChange::Changed) {
        m_command->setText(converted.command);
    }
}

} // namespace lumora::wizard
