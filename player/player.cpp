#include "player/player.h"

#include "core/buttoncommand.h"
#include "core/layout.h"
#include "platform/displayplatform.h"
#include "platform/messages.h"
#include "platform/shell.h"
#include "platform/sound.h"
#include "platform/windowstacking.h"
#include "player/menupresenter.h"
#include "view/animationdriver.h"
#include "view/coreconvert.h"
#include "view/menuview.h"
#include "view/minexitwidget.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QLabel>
#include <QPushButton>
#include <QWindow>

namespace lumora {

namespace {

// How long start-up waits for the window system to let the new window be drawn.
constexpr int FirstPaintWaitMs = 250;

void ProcessPendingEvents()
{
    QCoreApplication::processEvents();
}

} // namespace

Player::Player(const PlayerServices &services, QObject *parent)
    : QObject(parent), MenuFolder(services.location), m_services(services),
      m_view(std::make_unique<MenuView>()), m_animation(std::make_unique<AnimationDriver>()),
      m_loader(ToCore(services.location.dosDirectory()), services.twipp, ToCore(services.screenTwips))
{
    m_view->setTwipp(services.twipp);
    m_view->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    m_view->installEventFilter(this);
    m_revertTimer.setParent(this);
    m_revertTimer.setObjectName(QStringLiteral("Timer2"));
    connect(&m_revertTimer, &QTimer::timeout, this, &Player::onRevertTimer);
    connectView();
}

Player::~Player() = default;

void Player::connectView()
{
    MenuView *v = m_view.get();
    connect(v, &MenuView::pointerOverButton, this,
            [this](int i) { react(m_text.pointerOverButton(i, ToCore(description(i)))); });
    connect(v, &MenuView::buttonPressed, this, [this](int) { m_text.pressOnButton(); });
    connect(v, &MenuView::buttonFocused, this, &Player::onButtonFocused);
    connect(v, &MenuView::buttonClicked, this, &Player::runButtonCommand);
    connect(v, &MenuView::pointerOverTextArea, this, [this] { react(m_text.pointerOverBackground()); });
    connect(v, &MenuView::pointerOverBackground, this, &Player::onPointerOverBackground);
    connect(v, &MenuView::backgroundPressed, this, &Player::onBackgroundPressed);
    connect(v, &MenuView::backgroundReleased, this, [this] { m_dragButton = Qt::NoButton; });
    connect(v->minExit(), &MinExitWidget::pressed, this, [this](QPoint p) { onMinExitPressed(p); });
    connect(v->minExit(), &MinExitWidget::released, this, &Player::onMinExitReleased);
}

bool Player::start(const QString &commandLine)
{
    if (const std::optional<Message> refusal = ProgramDirectoryRefusal(m_services.location)) {
        m_services.messages->show(*refusal);
        endProgram();
        return false;
    }
    m_menuSnd = false;
    m_view->setWindowTitle(QStringLiteral("Lumora"));
    m_loadupOn = true;
    const CommandLineName name = MenuNameFromCommandLine(ToCore(commandLine));
    if (name.endSilently) {
        endProgram();
        return false;
    }
    m_newIni = ToQt(name.name);
    if (!loadMenu())
        return false;
    ProcessPendingEvents();
    setTopmost(true);
    waitForFirstPaint();
    // The start sound follows the first frame rather than leading it: bringing the audio up beside
    // the frame held the frame back, and the sound still begins with the picture.
    playMenuSound(u"start.wav", false);
    m_view->activateWindow();
    m_view->button(0)->setFocus(Qt::OtherFocusReason);
    ProcessPendingEvents();
    m_loadupOn = false;
    if (!loadMenu())
        return false;
    m_view->button(0)->setFocus(Qt::OtherFocusReason);
    m_menuSnd = true;
    return !m_ended;
}

// The window is drawn before the menu is read again for its buttons, so it shows as soon as it can.
void Player::waitForFirstPaint()
{
    QEventLoop loop;
    m_firstPaint = &loop;
    QTimer::singleShot(FirstPaintWaitMs, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    m_firstPaint = nullptr;
    ProcessPendingEvents();
}

bool Player::loadMenu()
{
    m_animation->stop();
    m_revertTimer.stop(); // a new menu ends any pending return of the old default text
    m_view->setTextAreaText(QString());
    m_view->hideAllButtons();
    switch (m_loader.load(ToCore(m_newIni), m_loadupOn, m_menuSnd, *this)) {
    case LoadOutcome::EndProgram:
        endProgram();
        return false;
    case LoadOutcome::UnloadAndEnd:
        unload();
        return false;
    case LoadOutcome::Loaded:
        break;
    }
    const PlayerMenu &menu = m_loader.menu();
    PresentWindow(menu, background(), *m_view);
    // Hidden until the second load, the buttons and the text can wait: the window shows sooner.
    if (!m_loadupOn)
        PresentButtonsAndText(menu, *m_view);
    const int twipp = m_services.twipp;
    m_view->move(menu.window.left / twipp, menu.window.top / twipp);
    ProcessPendingEvents();
    if (!m_loadupOn) {
        m_view->setTextAreaText(ToQt(menu.defText));
        m_text.reset(menu.defText, menu.defText);
        startEntryAnimation();
    }
    return true;
}

void Player::startEntryAnimation()
{
    MenuView *view = m_view.get();
    const AnimationInput input = EntryAnimationOf(m_loader.menu(), m_services.twipp);
    m_animation->start(EntryAnimationSteps(input), [view](int i, QPoint topLeft) {
        view->moveButtonTwips(i, topLeft);
        view->button(i)->show();
    });
}

void Player::runButtonCommand(int index)
{
    if (m_ended || index < 0 || std::size_t(index) >= m_loader.menu().buttons.size())
        return;
    const PlayerButton button = m_loader.menu().buttons[std::size_t(index)];
    const ClassifiedCommand command =
        ClassifyCommand(button.command, ToCore(m_services.location.dosDirectory()));
    switch (command.kind) {
    case CommandKind::Exit:
        unload();
        return;
    case CommandKind::SubMenu:
        m_newIni = ToQt(button.command);
        loadMenu();
        return;
    case CommandKind::Shell:
        runShellCommand(index, ToQt(command.file), ToQt(command.directory));
        return;
    }
}

void Player::runShellCommand(int index, const QString &file, const QString &directory)
{
    const PlayerButton button = m_loader.menu().buttons[std::size_t(index)];
    setTopmost(false);
    ProcessPendingEvents();
    const int result = m_services.shell->execute(file, ToQt(button.argument), directory);
    ProcessPendingEvents();
    playMenuSound(u"click.wav", true);
    if (m_ended)
        return;
    if (result == ShellFileNotFound) {
        showMessage(FileNotFoundMessage(ToCore(file)));
    } else if (result == ShellNoAssociation) {
        loadFallbackMenu(file);
    } else {
        ProcessPendingEvents();
        if (button.exitFlag == 1)
            endProgram();
        else
            m_view->activateWindow();
    }
}

// A medium can carry a menu for a file type the user's system cannot open, named after the type.
void Player::loadFallbackMenu(const QString &file)
{
    const QString name = ToQt(FallbackMenuName(ToCore(file)));
    if (IsPlainMenuName(ToCore(name)) && fileExists(m_loader.programPath(ToCore(name)))) {
        m_newIni = name;
        loadMenu();
        return;
    }
    showMessage(NoAssociationMessage(ToCore(file)));
}

void Player::unload()
{
    if (m_ended)
        return;
    ProcessPendingEvents();
    playMenuSound(u"exit.wav", true);
    ProcessPendingEvents();
    endProgram();
}

void Player::endProgram()
{
    if (m_ended)
        return;
    m_ended = true;
    m_animation->stop();
    m_revertTimer.stop();
    m_view->hide();
    emit ended();
}

void Player::setTopmost(bool topmost)
{
    m_topmost = topmost;
    if (m_services.stacking)
        m_services.stacking->setTopmost(m_view.get(), topmost);
    m_view->show();
}

void Player::showMessage(const MessageText &message)
{
    m_services.messages->show(ToQt(message));
}

void Player::playMenuSound(const std::u16string &name, bool wait)
{
    const QString path = ToQt(m_loader.programPath(name));
    if (!m_services.sound || !m_services.location.fileExists(path))
        return;
    // While a waiting sound plays the window does not react: a pending return of the default
    // text waits with it and comes when its time is up after the sound.
    const int remainingMs = wait && m_revertTimer.isActive() ? m_revertTimer.remainingTime() : -1;
    if (remainingMs >= 0)
        m_revertTimer.stop();
    m_services.sound->play(m_services.location.nativePath(path), wait);
    if (remainingMs >= 0 && !m_ended && !m_revertTimer.isActive())
        m_revertTimer.start(std::max(0, remainingMs));
}

void Player::onRevertTimer()
{
    react(m_text.timerTick());
    // A countdown resumed after a waiting sound ran for what was left of it; it ticks at its own
    // interval again.
    const int interval = m_text.timerInterval();
    if (m_revertTimer.isActive() && interval > 0 && m_revertTimer.interval() != interval)
        m_revertTimer.setInterval(interval);
}

void Player::hideWindow()
{
    m_view->hide();
}

void Player::backgroundDecoded(const QImage &image)
{
    m_view->setBackground(image);
}

QString Player::description(int index) const
{
    const auto &buttons = m_loader.menu().buttons;
    return index >= 0 && std::size_t(index) < buttons.size() ? ToQt(buttons[std::size_t(index)].description)
                                                             : QString();
}

void Player::react(const TextAreaReaction &reaction)
{
    if (m_ended)
        return;
    if (reaction.setText)
        m_view->setTextAreaText(ToQt(reaction.text));
    if (reaction.playOver)
        playMenuSound(u"over.wav", false);
    if (reaction.timerInterval == 0)
        m_revertTimer.stop();
    else if (reaction.timerInterval > 0)
        m_revertTimer.start(reaction.timerInterval);
}

void Player::onButtonFocused(int index, Qt::FocusReason reason)
{
    // Coming back to the window is no move of the focus; a click is a press on the button.
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
        return;
    if (reason == Qt::MouseFocusReason)
        m_text.pressOnButton();
    react(m_text.focusOnButton(index, ToCore(description(index))));
}

void Player::onBackgroundPressed(Qt::MouseButton button, QPoint globalPos)
{
    // Where the compositor alone places windows it moves ours too; the window learns no place.
    if (button == Qt::LeftButton && !WindowsTakeTheirPosition() && m_view->windowHandle() != nullptr) {
        m_dragButton = Qt::NoButton;
        m_view->windowHandle()->startSystemMove();
        return;
    }
    m_dragButton = button;
    m_dragStartGlobal = globalPos;
    m_dragStartWindow = m_view->pos();
}

void Player::onPointerOverBackground(QPoint globalPos)
{
    react(m_text.pointerOverBackground());
    if (m_dragButton != Qt::LeftButton)
        return;
    const QPoint topLeft = m_dragStartWindow + globalPos - m_dragStartGlobal;
    m_view->move(topLeft);
    m_loader.setWindowTopLeft(ToCore(topLeft * m_services.twipp));
}

void Player::onMinExitPressed(QPoint pixel)
{
    const int twipp = m_services.twipp;
    m_minimiseHalfPressed = HalfAt(pixel.x() * twipp, MinExitWidth * twipp) == ControlHalf::Minimise;
    m_view->minExit()->setLines(m_minimiseHalfPressed ? MinimisePressedLines() : ExitPressedLines());
}

void Player::onMinExitReleased(QPoint pixel)
{
    m_view->minExit()->setLines(MinExitLines());
    ProcessPendingEvents();
    const int twipp = m_services.twipp;
    const int x = pixel.x() * twipp;
    const int y = pixel.y() * twipp;
    const int width = MinExitWidth * twipp;
    if (x < 0 || y < 0 || x > width || y > MinExitHeight * twipp)
        return;
    if (HalfAt(x, width) == ControlHalf::Exit) {
        if (!m_minimiseHalfPressed)
            unload();
        return;
    }
    playMenuSound(u"click.wav", true);
    if (m_minimiseHalfPressed && !m_ended)
        m_view->showMinimized();
}

bool Player::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_view.get())
        return false;
    if (event->type() == QEvent::Close && !m_ended) {
        unload();
        return false;
    }
    if (event->type() == QEvent::Paint && m_firstPaint)
        m_firstPaint->quit();
    if (event->type() == QEvent::WindowStateChange && m_view->isMaximized())
        QMetaObject::invokeMethod(
            m_view.get(), [this] { m_view->showNormal(); }, Qt::QueuedConnection);
    return false;
}

} // namespace lumora
