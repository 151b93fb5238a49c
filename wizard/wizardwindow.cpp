#include "wizard/wizardwindow.h"

#include "platform/messages.h"
#include "wizard/appearancestages.h"
#include "wizard/art/bannerart.h"
#include "wizard/banner.h"
#include "wizard/buttonstages.h"
#include "wizard/finishingstage.h"
#include "wizard/groupboxframe.h"
#include "wizard/laterstages.h"
#include "wizard/menustages.h"
#include "wizard/model/stagecaption.h"
#include "wizard/model/wizardtitle.h"
#include "wizard/notepanel.h"
#include "wizard/stagetexts.h"
#include "wizard/wizardhelp.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QShortcutEvent>
#include <QWindow>

#include <algorithm>

namespace lumora::wizard {

namespace {

// The frame's places, in twips.
constexpr int PanelLeft = 840;
constexpr int PanelTop = 120;
constexpr int PanelWidth = 4095;
constexpr int PanelHeight = 4455;
constexpr int ButtonTop = 4800;
constexpr int ButtonWidth = 1215;
constexpr int ButtonHeight = 375;
constexpr int CancelLeft = 3720;
constexpr int LineLeft = 840;
constexpr int LineRight = 4920;
constexpr int LineTop = 4680;
// Already in pixels, unlike the values above, so clientSize adds it after the conversion.
constexpr int RightMarginPixels = 16;

// Which note panel each stage that has one shows, and the stage of each note panel.
constexpr int WelcomeNote = 0;
constexpr int FinishNote = 1;
constexpr int CaptionNote = 2;
constexpr int NoteStages[WizardWindow::NoteCount] = {0, FinishStage, FirstButtonStage};

QString LeaveQuestion()
{
    return QStringLiteral("Are you sure you wish to exit the\rWizard without saving your work?");
}

} // namespace

WizardWindow::WizardWindow(const WizardEnvironment &environment, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint |
                          Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      m_environment(environment), m_place(environment.twipp), m_drives(environment.drives)
{
    if (!m_drives) {
        m_ownDrives = std::make_unique<DriveMapping>(
            DriveMapping::ForProgramDirectory(environment.location.nativeDirectory()));
        m_drives = m_ownDrives.get();
    }
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Setup Wizard - Step x of x"));
    setAccessibleName(WizardTitle());
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    setFont(font);
    buildFrame();
    setFixedSize(clientSize());

    m_sweepStart.setSingleShot(true);
    connect(&m_sweepStart, &QTimer::timeout, this, &WizardWindow::fileSaver);
    auto *help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    help->setContext(Qt::WindowShortcut);
    connect(help, &QShortcut::activated, this, &WizardWindow::openHelp);
}

WizardWindow::~WizardWindow() = default;

QSize WizardWindow::clientSize() const
{
    return {m_place.pixels(CancelLeft + ButtonWidth) + RightMarginPixels, m_place.pixels(BannerHeightTwips)};
}

void WizardWindow::buildFrame()
{
    auto *banner = new Banner(this);
    banner->setObjectName(QStringLiteral("Image1"));
    m_place.place(banner, 0, 0, BannerWidthTwips, BannerHeightTwips);

    for (int i = 0; i < StageCount; ++i) {
        // Captioned when the stages are shown: a caption measured here would load the fonts
        // before the window is on its way to the screen.
        auto *panel = new QGroupBox(this);
        panel->setObjectName(QStringLiteral("StageF%1").arg(i));
        m_place.place(panel, PanelLeft, PanelTop, PanelWidth, PanelHeight);
        panel->hide();
        m_panels[std::size_t(i)] = panel;
    }
    m_menuStages = new MenuStages({m_panels[0], m_panels[1], m_panels[2], m_panels[3]}, m_place, *m_drives,
                                  *m_environment.messages);
    ButtonStageServices services;
    services.messages = m_environment.messages;
    services.input = m_environment.input;
    services.locator = m_environment.locator;
    services.programDirectory = m_environment.location.nativeDirectory();
    services.drives = m_drives;
    m_buttonStages = new ButtonStages({m_panels[4], m_panels[5], m_panels[6], m_panels[7], m_panels[8]},
                                      m_place, services);
    buildLaterStages();

    EtchedLine(this, m_place, QStringLiteral("Line1"), LineLeft, LineTop, LineRight - LineLeft);
    m_back = new QPushButton(QStringLiteral("< &Back"), this);
    m_back->setObjectName(QStringLiteral("Command1_0"));
    m_place.place(m_back, 960, ButtonTop, ButtonWidth, ButtonHeight);
    m_next = new QPushButton(QStringLiteral("&Next >"), this);
    m_next->setObjectName(QStringLiteral("Command1_1"));
    m_place.place(m_next, 2280, ButtonTop, ButtonWidth, ButtonHeight);
    m_cancel = new QPushButton(QStringLiteral("&Cancel"), this);
    m_cancel->setObjectName(QStringLiteral("Command2"));
    m_place.place(m_cancel, CancelLeft, ButtonTop, ButtonWidth, ButtonHeight);
    for (QPushButton *button : {m_back, m_next, m_cancel}) {
        takeKeysAsAButtonDoes(button);
    }
    connect(m_back, &QPushButton::clicked, this, &WizardWindow::back);
    connect(m_next, &QPushButton::clicked, this, &WizardWindow::next);
    connect(m_cancel, &QPushButton::clicked, this, &WizardWindow::cancel);
}

// The frame's buttons answer the keys as the buttons of the system the wizard comes from: Enter
// clicks the focused one, and its Alt + letter moves the focus to it before it clicks, so the
// field being left runs what it runs on losing the focus (the file name's test) and the focus
// stays on the button rather than falling to the first one of the window.
void WizardWindow::takeKeysAsAButtonDoes(QPushButton *button)
{
    button->setAutoDefault(true);
    button->installEventFilter(this);
    m_frameButtons.push_back(button);
}

// The appearance stages and the last one are filled by their own pages.
void WizardWindow::buildLaterStages()
{
    m_later =
        new LaterStages(*this, {m_panels[9], m_panels[10], m_panels[11], m_panels[12], m_panels[FinishStage]},
                        *m_environment.messages, *m_environment.input, m_environment.menuName,
                        [this] { returnToBackground(); });
}

QGroupBox *WizardWindow::panel(int stage)
{
    QGroupBox *built = builtPanel(stage);
    holdStageParts(stage);
    return built;
}

NotePanel *WizardWindow::note(int index)
{
    panel(NoteStages[index]);
    return m_notes.at(std::size_t(index));
}

StagePage &WizardWindow::page(int stage) const
{
    if (stage < FirstButtonStage)
        return *m_menuStages;
    if (stage <= AddNewStage)
        return *m_buttonStages;
    if (stage < FinishStage)
        return m_later->appearance();
    return m_later->finishing();
}

QGroupBox *WizardWindow::builtPanel(int stage)
{
    if (stage < FirstButtonStage)
        return m_menuStages->panel(MenuStages::Stage(stage));
    if (stage <= AddNewStage)
        return m_buttonStages->panel(ButtonStages::Stage(stage - FirstButtonStage));
    if (stage < FinishStage)
        return m_later->appearance().panel(AppearanceStages::Stage(stage - AddNewStage - 1));
    return m_later->finishing().panel();
}

// What the frame drives on a stage, taken once the stage is built: its note panel and "&Finish".
void WizardWindow::holdStageParts(int stage)
{
    if (stage == 0 && !m_notes[WelcomeNote]) {
        keepNote(WelcomeNote, m_menuStages->welcomeNote());
    } else if (stage == FirstButtonStage && !m_notes[CaptionNote]) {
        keepNote(CaptionNote, m_buttonStages->captionNote());
    } else if (stage == FinishStage && !m_finish) {
        m_finish = m_later->finishing().finishButton();
        takeKeysAsAButtonDoes(m_finish);
        keepNote(FinishNote, m_later->finishing().note());
    }
}

void WizardWindow::keepNote(int index, NotePanel *note)
{
    m_notes[std::size_t(index)] = note;
    connect(note, &NotePanel::repainted, this, [this, index] { notePanelRepainted(index); });
}

void WizardWindow::start()
{
    placeOnScreen();
    show();
    if (QWindow *window = windowHandle()) {
        window->installEventFilter(this);
    }
    // While the window manager frames the window: the stage's panel is drawn from this picture.
    PreloadGroupBoxFrame();
    m_machine.start();
    page(m_machine.stageAt()).enter(m_machine);
    showCurrentStage();
    // Enter at start means Next, whichever control comes first in the focus chain.
    m_next->setFocus();
}

void WizardWindow::placeOnScreen()
{
    const QSize free = m_environment.screenPixels - clientSize();
    // A quarter of the free space lies left and above: on 1024 by 768 with a 345 by 354 window,
    // 679 / 4 = 169 and 414 / 4 = 103.
    move(free.width() / 4, free.height() / 4);
}

void WizardWindow::back()
{
    moveStage(Step::Back);
}

void WizardWindow::next()
{
    if (refuseOnNext())
        return;
    moveStage(Step::Next);
}

// Characters the menu file cannot store are named on the stage where they were typed, which the
// user does not leave with Next until they are replaced.
bool WizardWindow::refuseOnNext()
{
    const QString refusal = page(m_machine.stageAt()).validate(m_machine);
    if (refusal.isEmpty())
        return false;
    m_environment.messages->show(
        Message{WizardTitle(), refusal, MessageIcon::Exclamation, MessageButtons::Ok});
    return true;
}

// A move leaves the page shown when it shows another page's stage or, in the button loop, another
// button: the page hands its answers to the machine before the move and the page arrived at shows
// the machine's after it.
void WizardWindow::moveStage(Step step)
{
    const int stage = m_machine.stageAt();
    StagePage &shown = page(stage);
    const bool forward = step == Step::Next;
    const int neighbour = std::clamp(stage + (forward ? 1 : -1), 0, FinishStage);
    const bool leaving =
        (forward ? m_machine.nextLeavesButton() : m_machine.backLeavesButton()) || &page(neighbour) != &shown;
    if (leaving)
        shown.leave(m_machine);
    if (forward)
        m_machine.next();
    else
        m_machine.back();
    if (leaving)
        page(m_machine.stageAt()).enter(m_machine);
    showCurrentStage();
}

// Finish found no background: the extra pass starts on the background stage.
void WizardWindow::returnToBackground()
{
    page(m_machine.stageAt()).leave(m_machine);
    m_machine.returnToBackground();
    page(m_machine.stageAt()).enter(m_machine);
    showCurrentStage();
}

void WizardWindow::showCurrentStage()
{
    stopSweeps();
    const int stage = m_machine.stageAt();
    panel(stage);
    for (int i = 0; i < StageCount; ++i) {
        m_panels[std::size_t(i)]->setTitle(PanelCaption(i, m_machine.buttNo()));
        m_panels[std::size_t(i)]->setVisible(i == stage);
    }
    setWindowTitle(StageCaption(stage));
    m_back->setEnabled(stage != 0);
    m_next->setEnabled(stage != FinishStage);
    if (stage == FinishStage) {
        m_finish->setFocus();
    }
    enterStage();
}

void WizardWindow::enterStage()
{
    switch (m_machine.stageAt()) {
    case 0:
        if (isVisible()) {
            startSweepTimer(WelcomeNote, EntrySweepDelay);
        }
        break;
    case FirstButtonStage:
        startSweepTimer(CaptionNote, EntrySweepDelay);
        break;
    case AddNewStage:
        m_buttonStages->showAddNew(m_machine.addAnother(), m_machine.buttNo());
        break;
    case FinishStage:
        startSweepTimer(FinishNote, EntrySweepDelay);
        break;
    default:
        break;
    }
}

// The target stays set after the sweep, as eventFilter uses it to find the note to clear.
void WizardWindow::startSweepTimer(int target, int delay)
{
    m_hlTarget = target;
    m_sweepStart.start(delay);
}

// A repaint of the note panel being shown starts its sweep again.
void WizardWindow::notePanelRepainted(int index)
{
    NotePanel *panel = m_notes[std::size_t(index)];
    if (panel && panel->isVisible()) {
        // Goes through the timer because the signal comes from inside clear(), possibly while the
        // panel is still being shown or resized.
        m_sweepStart.start(RepaintSweepDelay);
    }
}

// Runs when m_sweepStart fires. Visibility is checked again, since the panel may have been hidden
// during the delay.
void WizardWindow::fileSaver()
{
    NotePanel *panel = m_notes[std::size_t(m_hlTarget)];
    if (panel && panel->isVisible()) {
        panel->startSweep();
    }
}

void WizardWindow::stopSweeps()
{
    m_sweepStart.stop();
    for (NotePanel *panel : m_notes) {
        if (panel) {
            panel->stopSweep();
        }
    }
}

// Uncovering the window repaints the note panel on it.
bool WizardWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Shortcut) {
        auto *button = qobject_cast<QPushButton *>(watched);
        if (button &&
            std::find(m_frameButtons.begin(), m_frameButtons.end(), button) != m_frameButtons.end() &&
            !static_cast<QShortcutEvent *>(event)->isAmbiguous()) {
            button->setFocus(Qt::ShortcutFocusReason);
        }
        return QWidget::eventFilter(watched, event);
    }
    if (watched == windowHandle() && event->type() == QEvent::Expose && windowHandle()->isExposed()) {
        NotePanel *panel = m_notes[std::size_t(m_hlTarget)];
        if (panel && panel->isVisible()) {
            panel->clear(); // a sweep under way sees the cleared panel and starts again
        }
    }
    return QWidget::eventFilter(watched, event);
}

// The caption doubles as the saved flag: confirmLeaving compares it with "&Cancel", ampersand
// included, so a change to either text must be made in both places.
void WizardWindow::markSaved()
{
    m_cancel->setText(QStringLiteral("E&xit"));
}

bool WizardWindow::confirmLeaving()
{
    if (m_cancel->text() != QLatin1String("&Cancel") || !m_machine.dirty()) {
        return true;
    }
    const Message question{WizardTitle(), LeaveQuestion(), MessageIcon::Question, MessageButtons::YesNo};
    // Anything but Yes keeps the window open.
    return m_environment.messages->show(question) == MessageAnswer::Yes;
}

void WizardWindow::cancel()
{
    if (!confirmLeaving()) {
        return;
    }
    // Set before close(), which calls closeEvent directly; otherwise the question would be asked
    // twice.
    m_leaving = true;
    close();
}

// The close box asks as Cancel does, so that a stray click does not lose the answers.
void WizardWindow::closeEvent(QCloseEvent *event)
{
    if (!m_leaving && !confirmLeaving()) {
        event->ignore();
        return;
    }
    m_leaving = true;
    stopSweeps();
    event->accept();
}

void WizardWindow::openHelp()
{
    OpenWizardHelp(m_environment.location, m_environment.executableDirectory, m_environment.shell,
                   *m_environment.messages);
}

} // namespace lumora::wizard
