#include "x11/player.h"

#include "core/displayscale.h"
#include "core/playermessages.h"
#include "core/sharppicture.h"
#include "core/utf8text.h"
#include "x11/messagewindow.h"
#include "x11/shellopen.h"

#include <cmath>

namespace lumora::x11 {

namespace {

// How long start-up waits for the window manager to map the new window before it goes on.
constexpr int FirstFrameWaitMs = 250;

int Pixels(int twips)
{
    return int(std::lround(double(twips) / DesignTwipp));
}

Size Pixels(Size twips)
{
    return Size{std::max(0, Pixels(twips.width)), std::max(0, Pixels(twips.height))};
}

Point Pixels(Point twips)
{
    return Point{Pixels(twips.x), Pixels(twips.y)};
}

} // namespace

Player::Player(const PlayerSetup &setup)
    : m_setup(setup), m_window(setup.display, *this, m_painter), m_folder(setup.place),
      m_session(*this, m_folder, setup.place.dosDirectory, DesignTwipp, setup.screenTwips)
{
    const DisplayScale scale(setup.dpi);
    m_window.setScale(scale);
    // A screen that shows the menu at 1.5 times its size or more draws a background's sharp twin.
    m_folder.wantSharpPictures(UsesSharpPicture(scale.factor()));
}

// The player runs from a folder of a medium that menus can name: not its root, and not a folder
// whose name holds a backslash, which no DOS path can name.
std::optional<MessageText> Player::directoryRefusal() const
{
    const ProgramPlace &place = m_setup.place;
    if (IsRootDirectory(place.dosDirectory))
        return RootDirectoryMessage(place.dosDirectory);
    const std::string &native = place.nativeDirectory;
    const std::string &root = place.mediumRoot;
    const std::string below = native.compare(0, root.size(), root) == 0 ? native.substr(root.size()) : native;
    if (below.find('\\') != std::string::npos)
        return BackslashFolderMessage(Utf16(native));
    return std::nullopt;
}

bool Player::start(const std::u16string &commandLine)
{
    if (const std::optional<MessageText> refusal = directoryRefusal()) {
        ShowMessageWindow(m_setup.display, None, *refusal, m_painter);
        m_session.endProgram();
        return false;
    }
    return m_session.start(commandLine);
}

// --- the port: the system ------------------------------------------------------------------

void Player::showMessage(const MessageText &message)
{
    m_window.paintNow();
    // Meanwhile the menu window keeps up with the window manager; its input is dropped.
    ShowMessageWindow(m_setup.display, m_window.isMapped() ? m_window.handle() : None, message, m_painter,
                      [this](XEvent &event) { m_window.handleOtherEvent(event); });
}

// While a waiting sound plays the window does not react: a pending return of the default text
// waits with it and comes when its time is up after the sound.
void Player::playSound(const std::u16string &path, bool wait)
{
    const std::optional<std::string> native = NativePath(m_setup.place, path);
    if (!native)
        return;
    if (!wait) {
        m_sound.play(*native, false);
        return;
    }
    m_window.paintNow(); // what the window shows while it waits is what it holds now
    const std::optional<long long> remaining = m_window.remainingMs(PlayerTimer::Revert);
    if (remaining)
        m_window.stopTimer(PlayerTimer::Revert);
    m_sound.play(*native, true, [this] { m_window.processEventsButInput(); });
    if (remaining && !m_session.hasEnded() && !m_window.remainingMs(PlayerTimer::Revert))
        m_window.startTimer(PlayerTimer::Revert, m_revertIntervalMs, int(*remaining));
}

int Player::shellOpen(const std::u16string &file, const std::u16string &argument,
                      const std::u16string &directory)
{
    return ShellOpen(m_setup.place, file, argument, directory);
}

void Player::startTimer(PlayerTimer timer, int intervalMs)
{
    if (timer == PlayerTimer::Revert)
        m_revertIntervalMs = intervalMs;
    m_window.startTimer(timer, intervalMs);
}

void Player::stopTimer(PlayerTimer timer)
{
    m_window.stopTimer(timer);
}

long long Player::clockMs()
{
    return m_window.clockMs();
}

void Player::processPendingEvents()
{
    m_window.processPendingEvents();
}

void Player::quit()
{
    m_window.quit();
}

// --- the port: the window -------------------------------------------------------------------

void Player::setCaption(const std::u16string &caption)
{
    m_window.setCaption(caption);
}

void Player::showBackground()
{
    m_window.setBackground(&m_folder.picture(), m_folder.sharpPicture());
}

void Player::presentWindow(const PlayerMenu &menu)
{
    m_window.setCaption(menu.definition.caption);
    m_window.moveMinExit(Point{menu.definition.mnx1, menu.definition.mny1});
    m_window.setMinExitLines(MinExitLines());
}

void Player::presentButtonsAndText(const PlayerMenu &menu)
{
    for (size_t i = 0; i < menu.definition.buttons.size() && i < size_t(MaxButtons); ++i) {
        m_window.setButton(int(i), menu.definition.buttons[i].caption, Pixels(menu.buttonSize()));
        if (i < menu.targets.size())
            m_window.moveButton(int(i), Pixels(menu.targets[i]), false);
    }
    const Rect &t = menu.textArea;
    m_window.setTextArea(Rect{Pixels(t.left), Pixels(t.top), Pixels(t.width), Pixels(t.height)},
                         menu.definition.look);
}

// The window's corner as the Qt player places it: twips to whole pixels of the design, cut; its
// size the background's; both then scaled to the screen.
void Player::placeWindow(const Rect &window)
{
    const DisplayScale &s = m_window.scale();
    m_window.place(Rect{s.toDevice(window.left / DesignTwipp), s.toDevice(window.top / DesignTwipp),
                        s.toDevice(Pixels(window.width)), s.toDevice(Pixels(window.height))});
}

void Player::setTopmost(bool topmost)
{
    m_window.setTopmost(topmost);
    m_window.show();
}

void Player::showFirstFrame()
{
    m_window.showFirstFrame(FirstFrameWaitMs);
    processPendingEvents();
}

void Player::hideWindow()
{
    m_window.hide();
}

void Player::minimise()
{
    m_window.minimise();
}

void Player::raiseWindow()
{
    m_window.activate();
}

void Player::takeFocusBack()
{
    m_window.activate();
}

void Player::hideAllButtons()
{
    m_window.hideAllButtons();
}

void Player::moveButton(int index, Point topLeft)
{
    m_window.moveButton(index, Pixels(topLeft), true);
}

void Player::focusButton(int index)
{
    m_window.focusButton(index);
}

void Player::setText(const std::u16string &text)
{
    m_window.setText(text);
}

void Player::setMinExitLines(const std::vector<ControlLine> &lines)
{
    m_window.setMinExitLines(lines);
}

// --- what the window tells ------------------------------------------------------------------

void Player::pointerOverButton(int index)
{
    m_session.pointerOverButton(index);
}

void Player::buttonPressed(int)
{
    m_session.buttonPressed();
}

void Player::buttonFocused(int index)
{
    m_session.buttonFocused(index);
}

void Player::buttonClicked(int index)
{
    m_session.runButtonCommand(index);
}

void Player::pointerOverTextArea()
{
    m_session.pointerOverBackground();
}

void Player::pointerOverBackground(Point screen)
{
    m_session.pointerOverBackground();
    if (m_dragButton != 1 || m_session.hasEnded())
        return;
    const Point topLeft{m_dragWindowStart.x + screen.x - m_dragStart.x,
                        m_dragWindowStart.y + screen.y - m_dragStart.y};
    m_window.moveTo(topLeft);
    const DisplayScale &s = m_window.scale();
    m_session.windowMoved(Point{s.toDesign(topLeft.x) * DesignTwipp, s.toDesign(topLeft.y) * DesignTwipp});
}

void Player::backgroundPressed(int mouseButton, Point screen)
{
    m_dragButton = mouseButton;
    m_dragStart = screen;
    m_dragWindowStart = m_window.topLeft();
}

void Player::backgroundReleased()
{
    m_dragButton = 0;
}

void Player::minExitPressed(Point pixel)
{
    m_session.minExitPressed(pixel);
}

void Player::minExitReleased(Point pixel)
{
    m_session.minExitReleased(pixel);
}

void Player::timerFired(PlayerTimer timer)
{
    m_session.timerFired(timer);
}

void Player::closeRequested()
{
    m_session.unload();
}

} // namespace lumora::x11
