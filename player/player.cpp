/*
 * Joins a session that knows nothing of Qt to a Qt menu window. Signals of the view and ticks of
 * the two timers go into m_session; the session acts on the window, timers, sound and shell by
 * calling back through the port methods in the lower half. The constructor wires all this, and
 * start() sets the session going. The session counts places in twips and the window in pixels, so
 * positions are converted on the way through. Dragging and the wait for the first paint each keep
 * state here that several handlers share.
 */
#include "player/player.h"

#include "core/sharppicture.h"
#include "platform/displayplatform.h"
#include "platform/messages.h"
#include "platform/shell.h"
#include "platform/sound.h"
#include "platform/windowstacking.h"
#include "player/directoryrefusal.h"
#include "player/menupresenter.h"
#include "view/coreconvert.h"
#include "view/menuview.h"
#include "view/minexitwidget.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QPushButton>
#include <QWindow>

namespace lumora {

namespace {

// How long start-up waits for the window system to let the new window be drawn.
constexpr int FirstPaintWaitMs = 250;

} // namespace

// The session is built last and, as members die in reverse order, destroyed first, while the view
// and timers it calls still exist.
Player::Player(const PlayerServices &services, QObject *parent)
    : QObject(parent), m_services(services), m_folder(services.location),
      m_view(std::make_unique<MenuView>()),
      m_session(*this, m_folder, ToCore(services.location.dosDirectory()), services.twipp,
                ToCore(services.screenTwips))
{
    m_view->setTwipp(services.twipp);
    // A screen that shows the menu at 1.5 times its size or more draws a background's sharp twin.
    m_folder.wantSharpPictures(UsesSharpPicture(qGuiApp->devicePixelRatio()));
    // Without a frame there is no title bar to drag, so the background handlers below move the
    // window.
    m_view->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    m_view->installEventFilter(this);
    // The timer is a member and also a child. It is destroyed before the QObject base, which takes
    // it off the child list, so it is not deleted twice.
    m_revertTimer.setParent(this);
    m_revertTimer.setObjectName(QStringLiteral("Timer2"));
    connect(&m_revertTimer, &QTimer::timeout, this, &Player::onRevertTimer);
    // Qt's default timers may be some five per cent off; a precise one keeps to the millisecond.
    m_animationTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_animationTimer, &QTimer::timeout, this,
            [this] { m_session.timerFired(PlayerTimer::Animation); });
    // Must run before the session asks for clockMs(), since elapsed() of a timer not yet started
    // is undefined.
    m_clock.start();
    connectView();
}

// Defined here because MenuView is only declared in the header, and unique_ptr needs the whole
// type to delete it.
Player::~Player() = default;

void Player::connectView()
{
    MenuView *v = m_view.get();
    connect(v, &MenuView::pointerOverButton, this, [this](int i) { m_session.pointerOverButton(i); });
    connect(v, &MenuView::buttonPressed, this, [this](int) { m_session.buttonPressed(); });
    connect(v, &MenuView::buttonFocused, this, &Player::onButtonFocused);
    connect(v, &MenuView::buttonClicked, this, [this](int i) { m_session.runButtonCommand(i); });
    connect(v, &MenuView::pointerOverTextArea, this, [this] { m_session.pointerOverBackground(); });
    connect(v, &MenuView::pointerOverBackground, this, &Player::onPointerOverBackground);
    connect(v, &MenuView::backgroundPressed, this, &Player::onBackgroundPressed);
    connect(v, &MenuView::backgroundReleased, this, [this] { m_dragButton = Qt::NoButton; });
    connect(v->minExit(), &MinExitWidget::pressed, this,
            [this](QPoint p) { m_session.minExitPressed(ToCore(p)); });
    connect(v->minExit(), &MinExitWidget::released, this,
            [this](QPoint p) { m_session.minExitReleased(ToCore(p)); });
}

bool Player::start(const QString &commandLine)
{
    if (const std::optional<Message> refusal = ProgramDirectoryRefusal(m_services.location)) {
        m_services.messages->show(*refusal);
        m_session.endProgram();
        return false;
    }
    return m_session.start(ToCore(commandLine));
}

void Player::onButtonFocused(int index, Qt::FocusReason reason)
{
    // Coming back to the window is no move of the focus; a click is a press on the button.
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
        return;
    // Tab, for instance, skips this and reports only the focus; a click reports the press first.
    if (reason == Qt::MouseFocusReason)
        m_session.buttonPressed();
    m_session.buttonFocused(index);
}

void Player::onBackgroundPressed(Qt::MouseButton button, QPoint globalPos)
{
    // Where the compositor alone places windows it moves ours too; the window learns no place.
    if (button == Qt::LeftButton && !WindowsTakeTheirPosition() && m_view->windowHandle() != nullptr) {
        // The system does the moving now, so onPointerOverBackground must not move the window as
        // well.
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
    m_session.pointerOverBackground();
    if (m_dragButton != Qt::LeftButton || m_session.hasEnded())
        return;
    // Measured from where the drag began, so rounding cannot add up. A window at (100, 50),
    // pressed at (300, 200) with the pointer now at (310, 195), goes to (110, 45).
    const QPoint topLeft = m_dragStartWindow + globalPos - m_dragStartGlobal;
    m_view->move(topLeft);
    m_session.windowMoved(ToCore(topLeft * m_services.twipp));
}

void Player::onRevertTimer()
{
    // A countdown resumed after a waiting sound ran for what was left of it; it ticks at its own
    // interval again.
    if (m_revertIntervalMs > 0 && m_revertTimer.interval() != m_revertIntervalMs)
        m_revertTimer.setInterval(m_revertIntervalMs);
    // Comes after the interval is restored, so if the session stops or restarts the timer in this
    // call, its choice stands.
    m_session.timerFired(PlayerTimer::Revert);
}

// Returns false on each path: it only listens, and the view still gets its events.
bool Player::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_view.get())
        return false;
    if (event->type() == QEvent::Close && !m_session.hasEnded()) {
        m_session.unload();
        return false;
    }
    // The filter runs before the view paints, but the loop returns only once this event has been
    // handled.
    if (event->type() == QEvent::Paint && m_firstPaint)
        m_firstPaint->quit();
    // Undoes maximising. The call is queued so the state does not change again in the middle of
    // its own event.
    if (event->type() == QEvent::WindowStateChange && m_view->isMaximized()) {
        QMetaObject::invokeMethod(
            m_view.get(), [this] { m_view->showNormal(); }, Qt::QueuedConnection);
    }
    return false;
}

// --- the port: the system ------------------------------------------------------------------

void Player::showMessage(const MessageText &message)
{
    m_services.messages->show(ToQt(message));
}

void Player::playSound(const std::u16string &path, bool wait)
{
    if (!m_services.sound)
        return;
    // While a waiting sound plays the window does not react: a pending return of the default
    // text waits with it and comes when its time is up after the sound.
    const int remainingMs = wait && m_revertTimer.isActive() ? m_revertTimer.remainingTime() : -1;
    if (remainingMs >= 0)
        m_revertTimer.stop();
    m_services.sound->play(m_services.location.nativePath(ToQt(path)), wait);
    // Starting with the remainder also makes it the interval, which onRevertTimer puts right: of
    // 3000 ms with 1200 left, the next tick comes after 1200. If the session has ended or the
    // timer already runs again, it is left alone.
    if (remainingMs >= 0 && !m_session.hasEnded() && !m_revertTimer.isActive())
        m_revertTimer.start(std::max(0, remainingMs));
}

// Shell and messages are used without a null check, so the services must supply both; sound and
// stacking may be null.
int Player::shellOpen(const std::u16string &file, const std::u16string &argument,
                      const std::u16string &directory)
{
    return m_services.shell->execute(ToQt(file), ToQt(argument), ToQt(directory));
}

QTimer &Player::timer(PlayerTimer which)
{
    return which == PlayerTimer::Revert ? m_revertTimer : m_animationTimer;
}

void Player::startTimer(PlayerTimer which, int intervalMs)
{
    if (which == PlayerTimer::Revert)
        m_revertIntervalMs = intervalMs;
    timer(which).start(intervalMs);
}

void Player::stopTimer(PlayerTimer which)
{
    timer(which).stop();
}

long long Player::clockMs()
{
    return m_clock.elapsed();
}

// User input is handled too, so the session can be entered again from inside this call.
void Player::processPendingEvents()
{
    QCoreApplication::processEvents();
}

// Does not leave the application's event loop; whoever listens to ended() decides that.
void Player::quit()
{
    m_view->hide();
    emit ended();
}

// --- the port: the window -------------------------------------------------------------------

void Player::setCaption(const std::u16string &caption)
{
    m_view->setWindowTitle(ToQt(caption));
}

void Player::showBackground()
{
    m_view->setBackground(m_folder.picture(), m_folder.sharpPicture());
}

void Player::presentWindow(const PlayerMenu &menu)
{
    PresentWindow(menu, m_folder.picture(), m_folder.sharpPicture(), *m_view);
}

void Player::presentButtonsAndText(const PlayerMenu &menu)
{
    PresentButtonsAndText(menu, *m_view);
}

// Takes only the corner, not the size: 1650 twips at 15 to the pixel become 110 pixels.
void Player::placeWindow(const Rect &window)
{
    const int twipp = m_services.twipp;
    m_view->move(window.left / twipp, window.top / twipp);
}

// Also shows the window, with or without a stacking service.
void Player::setTopmost(bool topmost)
{
    if (m_services.stacking)
        m_services.stacking->setTopmost(m_view.get(), topmost);
    m_view->show();
}

// The window is drawn before the menu is read again for its buttons, so it shows as soon as it can.
void Player::showFirstFrame()
{
    QEventLoop loop;
    m_firstPaint = &loop;
    QTimer::singleShot(FirstPaintWaitMs, &loop, &QEventLoop::quit);
    // Ends at the first paint or the time limit, whichever comes first. Clicks and keys are held
    // back, not lost, and processPendingEvents() below delivers them.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    // The loop is a local; a later paint would otherwise call quit() on a dead object.
    m_firstPaint = nullptr;
    processPendingEvents();
}

void Player::hideWindow()
{
    m_view->hide();
}

void Player::minimise()
{
    m_view->showMinimized();
}

void Player::raiseWindow()
{
    m_view->activateWindow();
}

void Player::takeFocusBack()
{
    m_view->activateWindow();
}

void Player::hideAllButtons()
{
    m_view->hideAllButtons();
}

// Placed before it is shown, so a hidden button does not flash up at its old place.
void Player::moveButton(int index, Point topLeft)
{
    m_view->moveButtonTwips(index, ToQt(topLeft));
    m_view->button(index)->show();
}

void Player::focusButton(int index)
{
    // With this reason onButtonFocused takes the focus neither for a return to the window nor for
    // a click.
    m_view->button(index)->setFocus(Qt::OtherFocusReason);
}

void Player::setText(const std::u16string &text)
{
    m_view->setTextAreaText(ToQt(text));
}

void Player::setMinExitLines(const std::vector<ControlLine> &lines)
{
    m_view->minExit()->setLines(lines);
}

} // namespace lumora
