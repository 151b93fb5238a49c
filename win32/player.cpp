/*
 * Joins the player's session, which decides what happens, to a window and the Windows API, which
 * carry it out. Calls run two ways: pointer, key and timer events from the window are passed into
 * the session, and the session calls back through its port to paint, place, time, play sound or
 * quit. Little state is kept here beyond the drag of the window by its background. Places cross
 * this border as twips on the session's side and screen pixels on the system's, converted at the
 * window's current scale. Construction only wires the parts together; start sets the session
 * going.
 */
#include "win32/player.h"

#include "core/sharppicture.h"
#include "win32/messagebox.h"
#include "win32/shellopen.h"

#include <cmath>

namespace lumora::win32 {

namespace {

constexpr UINT_PTR RevertTimer = 2; // the menu format's Timer2
constexpr UINT_PTR AnimationTimer = 3;

// The reverse of the mapping in timerFired; a new timer needs its own id in both.
UINT_PTR TimerId(PlayerTimer timer)
{
    return timer == PlayerTimer::Revert ? RevertTimer : AnimationTimer;
}

} // namespace

Player::Player(const PlayerSetup &setup)
    : m_setup(setup), m_window(setup.instance, *this, setup.dpi), m_folder(setup.directory),
      m_session(*this, m_folder, setup.directory, DesignTwipp, setup.screenTwips)
{
    // Told here, ahead of start, so that the folder knows which pictures are wanted before the
    // session begins.
    m_folder.wantSharpPictures(UsesSharpPicture(m_window.scale().factor()));
}

bool Player::start(const std::u16string &commandLine)
{
    if (IsRootDirectory(m_setup.directory)) {
        // With no owner the box is made topmost, so it shows although the menu has not been
        // presented.
        ShowMessageBox(nullptr, RootDirectoryMessage(m_setup.directory));
        m_session.endProgram();
        return false;
    }
    return m_session.start(commandLine);
}

// --- the port: the system ------------------------------------------------------------------

void Player::showMessage(const MessageText &message)
{
    ShowMessageBox(window(), message);
}

void Player::playSound(const std::u16string &path, bool wait)
{
    if (wait)
        m_window.paintNow(); // what the window shows while it waits is what it holds now
    m_sound.play(path, wait);
}

int Player::shellOpen(const std::u16string &file, const std::u16string &argument,
                      const std::u16string &directory)
{
    return ShellOpen(window(), file, argument, directory);
}

void Player::startTimer(PlayerTimer timer, int intervalMs)
{
    // Raising the interval comes before the cast to UINT, or a negative one would turn into a huge
    // wait; 0 or 3 becomes 10 ms. Starting a timer that already runs replaces it and counts from
    // the beginning.
    SetTimer(window(), TimerId(timer), UINT(std::max<int>(USER_TIMER_MINIMUM, intervalMs)), nullptr);
}

void Player::stopTimer(PlayerTimer timer)
{
    KillTimer(window(), TimerId(timer));
}

long long Player::clockMs()
{
    // Counts from system start, so a change of the wall clock does not disturb intervals; only
    // differences mean anything.
    return (long long)GetTickCount64();
}

void Player::processPendingEvents()
{
    MSG message;
    // The end is tested before each message, because handling the last one may have ended the
    // session. PeekMessageW does not wait, so an empty queue ends the loop at once.
    while (!m_session.hasEnded() && PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            // Taking WM_QUIT here removes it from the queue, so it is posted again with its exit
            // code for the next message loop to find.
            PostQuitMessage(int(message.wParam));
            return;
        }
        // A message it handles, such as Tab between the buttons, has already been dispatched and
        // must not be sent a second time.
        if (!IsDialogMessageW(window(), &message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
}

void Player::quit()
{
    ShowWindow(window(), SW_HIDE);
    PostQuitMessage(0);
}

// --- the port: the window -------------------------------------------------------------------

void Player::setCaption(const std::u16string &caption)
{
    m_window.setCaption(caption);
}

void Player::showBackground()
{
    const BackgroundBitmap &picture = m_folder.picture();
    const BackgroundBitmap *sharp = m_folder.sharpPicture();
    m_window.setBackground(static_cast<HBITMAP>(picture.handle()), picture.size(),
                           sharp ? static_cast<HBITMAP>(sharp->handle()) : nullptr);
}

void Player::presentWindow(const PlayerMenu &menu)
{
    m_window.setCaption(menu.definition.caption);
    m_window.moveMinExitPixels(Point{menu.definition.mnx1, menu.definition.mny1});
    m_window.setMinExitLines(MinExitLines());
}

void Player::presentButtonsAndText(const PlayerMenu &menu)
{
    // Button i takes its place from targets[i], so targets needs at least as many entries as the
    // definition has buttons.
    for (size_t i = 0; i < menu.definition.buttons.size(); ++i)
        m_window.setButton(int(i), menu.definition.buttons[i].caption, menu.buttonSize(), menu.targets[i]);
    m_window.setTextAreaLook(menu.definition.look);
    m_window.setTextAreaRectTwips(menu.textArea);
}

// The window in pixels of the screen: the menu's twips scaled whole, its edges rounded.
RECT Player::onScreen(const Rect &w) const
{
    const DisplayScale &s = m_window.scale();
    // The right and bottom edges are converted as sums, not as a scaled width and height. At 144
    // dpi a pixel is 10 twips: left 104 and width 102 give edges 10 and 21, so 11 pixels wide,
    // where the width alone would round to 10.
    return RECT{s.twipsToDevice(w.left), s.twipsToDevice(w.top), s.twipsToDevice(w.left + w.width),
                s.twipsToDevice(w.top + w.height)};
}

void Player::placeWindow(const Rect &w)
{
    const RECT r = onScreen(w);
    SetWindowPos(window(), nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

void Player::setTopmost(bool topmost)
{
    // More than a change of z-order: the window also goes to the place held in the session's menu
    // and is shown, without being activated.
    const RECT r = onScreen(m_session.loader().menu().window);
    SetWindowPos(window(), topmost ? HWND_TOPMOST : HWND_NOTOPMOST, r.left, r.top, r.right - r.left,
                 r.bottom - r.top, SWP_NOACTIVATE | SWP_SHOWWINDOW);
}

void Player::showFirstFrame()
{
    m_window.paintNow(); // the first frame, before the menu is read again for its buttons
    // GDI may hold drawing calls in a batch; this makes sure they are carried out.
    GdiFlush();
    processPendingEvents(); // lets the system put the frame on the screen before the sound starts
}

void Player::hideWindow()
{
    ShowWindow(window(), SW_HIDE);
}

void Player::minimise()
{
    ShowWindow(window(), SW_MINIMIZE);
}

void Player::raiseWindow()
{
    SetForegroundWindow(window());
}

void Player::takeFocusBack()
{
    // Activation comes first, as it can move the keyboard focus itself; the button's focus is then
    // restored on top of that.
    SetForegroundWindow(window());
    m_window.restoreFocus();
}

void Player::hideAllButtons()
{
    m_window.hideAllButtons();
}

void Player::moveButton(int index, Point topLeft)
{
    m_window.moveButtonTwips(index, topLeft, true);
}

void Player::focusButton(int index)
{
    m_window.focusButton(index);
}

void Player::setText(const std::u16string &text)
{
    m_window.setTextAreaText(text);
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
    m_session.buttonPressed(); // Enter reaches the window, not the button: it is a key press on it too
    m_session.runButtonCommand(index);
}

void Player::pointerOverTextArea()
{
    // To the session the text area counts as background, but a move over it does not drag the
    // window.
    m_session.pointerOverBackground();
}

void Player::pointerOverBackground(POINT screen)
{
    m_session.pointerOverBackground();
    // Only the left button drags. The end is tested after the call above, which may have ended the
    // session.
    if (m_dragButton != 1 || m_session.hasEnded())
        return;
    // Measured from where the press began, not from the last move, so no error builds up. A window
    // at (100, 50), pressed at (500, 300) with the pointer now at (520, 290), goes to (120, 40).
    const POINT topLeft{m_dragWindowStart.x + screen.x - m_dragStart.x,
                        m_dragWindowStart.y + screen.y - m_dragStart.y};
    SetWindowPos(window(), nullptr, topLeft.x, topLeft.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    tellWindowPlace();
}

void Player::tellWindowPlace()
{
    RECT r;
    GetWindowRect(window(), &r);
    const DisplayScale &s = m_window.scale();
    m_session.windowMoved(Point{s.deviceToTwips(int(r.left)), s.deviceToTwips(int(r.top))});
}

void Player::backgroundPressed(int mouseButton, POINT screen)
{
    // A later press of another button replaces this one, so a right press during a left drag stops
    // the dragging.
    m_dragButton = mouseButton;
    m_dragStart = screen;
    RECT r;
    GetWindowRect(window(), &r);
    m_dragWindowStart = POINT{r.left, r.top};
}

void Player::backgroundReleased()
{
    // Which button was released is not told, so any release ends the drag.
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

void Player::timerFired(UINT_PTR id)
{
    // Ids other than these two are ignored.
    if (id == RevertTimer) {
        m_session.timerFired(PlayerTimer::Revert);
    } else if (id == AnimationTimer) {
        m_session.timerFired(PlayerTimer::Animation);
    }
}

void Player::closeRequested()
{
    m_session.unload();
}

// On a monitor of another scale the sharp background may be due, or no longer.
void Player::windowRescaled()
{
    // This must precede showBackground, which asks the folder for its sharp picture. The place is
    // told again last because the same pixel now means other twips: 300 pixels are 4500 twips at
    // 96 dpi but 3000 at 144.
    m_folder.wantSharpPictures(UsesSharpPicture(m_window.scale().factor()));
    showBackground();
    tellWindowPlace();
}

} // namespace lumora::win32
