#include "win32/player.h"

#include "core/buttoncommand.h"
#include "core/minexitcontrol.h"
#include "win32/messagebox.h"
#include "win32/programfolder.h"
#include "win32/shellopen.h"

#include <cmath>

namespace lumora {

namespace {

constexpr UINT_PTR RevertTimer = 2; // the menu format's Timer2
constexpr UINT_PTR AnimationTimer = 3;

int Pixels(int twips, int twipp)
{
    return int(std::lround(double(twips) / std::max(1, twipp)));
}

} // namespace

Player::Player(const PlayerSetup &setup)
    : m_setup(setup), m_window(setup.instance, *this, setup.twipp, setup.dpi),
      m_loader(setup.directory, setup.twipp, setup.screenTwips)
{
}

bool Player::start(const std::u16string &commandLine)
{
    if (IsRootDirectory(m_setup.directory)) {
        ShowMessageBox(nullptr, RootDirectoryMessage(m_setup.directory));
        endProgram();
        return false;
    }
    m_menuSnd = false;
    m_window.setCaption(u"Lumora");
    m_loadupOn = true;
    const CommandLineName name = MenuNameFromCommandLine(commandLine);
    if (name.endSilently) {
        endProgram();
        return false;
    }
    m_newIni = name.name;
    if (!loadMenu())
        return false;
    processPendingEvents();
    setTopmost(true);
    m_window.paintNow(); // the first frame, before the menu is read again for its buttons
    GdiFlush();
    processPendingEvents(); // lets the system put the frame on the screen before the sound starts
    // The start sound follows the first frame rather than leading it, as in the Linux player: the
    // sound still begins with the picture.
    playMenuSound(u"start.wav", false);
    SetForegroundWindow(window());
    m_window.focusButton(0);
    processPendingEvents();
    m_loadupOn = false;
    if (!loadMenu())
        return false;
    m_window.focusButton(0);
    m_menuSnd = true;
    return !m_ended;
}

void Player::processPendingEvents()
{
    MSG message;
    while (!m_ended && PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            PostQuitMessage(int(message.wParam));
            return;
        }
        if (!IsDialogMessageW(window(), &message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
}

bool Player::loadMenu()
{
    stopAnimation();
    // A revert due from the menu before has nothing left to revert to: the load ends it.
    stopRevertTimer();
    m_text.reset(m_loader.menu().defText, std::u16string());
    m_window.setTextAreaText(std::u16string());
    m_window.hideAllButtons();
    switch (m_loader.load(m_newIni, m_loadupOn, m_menuSnd, *this)) {
    case LoadOutcome::EndProgram:
        endProgram();
        return false;
    case LoadOutcome::UnloadAndEnd:
        unload();
        return false;
    case LoadOutcome::Loaded:
        break;
    }
    presentWindow();
    // Hidden until the second load, the buttons and the text can wait: the window shows sooner.
    if (!m_loadupOn)
        presentButtonsAndText();
    const Rect &w = m_loader.menu().window;
    const int twipp = m_setup.twipp;
    SetWindowPos(window(), nullptr, Pixels(w.left, twipp), Pixels(w.top, twipp), Pixels(w.width, twipp),
                 Pixels(w.height, twipp), SWP_NOZORDER | SWP_NOACTIVATE);
    processPendingEvents();
    if (m_ended)
        return false;
    if (!m_loadupOn) {
        const std::u16string &defText = m_loader.menu().defText;
        m_window.setTextAreaText(defText);
        m_text.reset(defText, defText);
        startEntryAnimation();
    }
    return true;
}

void Player::presentWindow()
{
    const PlayerMenu &menu = m_loader.menu();
    m_window.setCaption(menu.caption);
    m_window.moveMinExitPixels(Point{menu.mnx1, menu.mny1});
    m_window.setMinExitLines(MinExitLines());
}

void Player::presentButtonsAndText()
{
    const PlayerMenu &menu = m_loader.menu();
    for (size_t i = 0; i < menu.buttons.size(); ++i)
        m_window.setButton(int(i), menu.buttons[i].caption, menu.buttonSize(), menu.buttons[i].target);
    m_window.setTextAreaLook(menu.look);
    m_window.setTextAreaRectTwips(menu.textArea);
}

void Player::startEntryAnimation()
{
    const PlayerMenu &menu = m_loader.menu();
    AnimationInput input;
    for (const PlayerButton &b : menu.buttons) {
        input.targets.push_back(b.target);
        input.sizes.push_back(menu.buttonSize());
    }
    input.window = Size{menu.window.width, menu.window.height};
    input.twipp = m_setup.twipp;
    input.alignVal = menu.alignVal;
    input.choice = menu.animation;
    m_animation.start(EntryAnimationSteps(input));
    m_animationStart = GetTickCount64();
    advanceAnimation();
}

void Player::advanceAnimation()
{
    const long long elapsed = (long long)(GetTickCount64() - m_animationStart);
    for (const ButtonMove &move : m_animation.due(elapsed))
        m_window.moveButtonTwips(move.button, Point{move.left, move.top}, true);
    if (!m_animation.isRunning()) {
        KillTimer(window(), AnimationTimer);
        return;
    }
    const long long wait = m_animation.nextFrameMs(elapsed) - elapsed;
    SetTimer(window(), AnimationTimer, UINT(std::max<long long>(USER_TIMER_MINIMUM, wait)), nullptr);
}

void Player::stopAnimation()
{
    m_animation.stop();
    KillTimer(window(), AnimationTimer);
}

void Player::runButtonCommand(int index)
{
    const auto &buttons = m_loader.menu().buttons;
    if (m_ended || index < 0 || size_t(index) >= buttons.size())
        return;
    const PlayerButton button = buttons[size_t(index)];
    const ClassifiedCommand command = ClassifyCommand(button.command, m_setup.directory);
    switch (command.kind) {
    case CommandKind::Exit:
        unload();
        return;
    case CommandKind::SubMenu:
        m_newIni = button.command;
        loadMenu();
        return;
    case CommandKind::Shell:
        runShellCommand(index, command.file, command.directory);
        return;
    }
}

void Player::runShellCommand(int index, const std::u16string &file, const std::u16string &directory)
{
    const PlayerButton button = m_loader.menu().buttons[size_t(index)];
    setTopmost(false);
    processPendingEvents();
    const int result = ShellOpen(window(), file, button.argument, directory);
    processPendingEvents();
    playMenuSound(u"click.wav", true);
    if (m_ended)
        return;
    if (result == ShellFileNotFound) {
        showMessage(FileNotFoundMessage(file));
    } else if (result == ShellNoAssociation) {
        loadFallbackMenu(file);
    } else {
        processPendingEvents();
        if (button.exitFlag == 1) {
            endProgram();
        } else if (!m_ended) {
            SetForegroundWindow(window());
            m_window.restoreFocus();
        }
    }
}

// A medium can carry a menu for a file type the user's system cannot open, named after the type.
void Player::loadFallbackMenu(const std::u16string &file)
{
    const std::u16string name = FallbackMenuName(file);
    if (IsPlainMenuName(name) && FileExists(m_loader.programPath(name))) {
        m_newIni = name;
        loadMenu();
        return;
    }
    showMessage(NoAssociationMessage(file));
}

void Player::unload()
{
    if (m_ended)
        return;
    processPendingEvents();
    playMenuSound(u"exit.wav", true);
    processPendingEvents();
    endProgram();
}

void Player::endProgram()
{
    if (m_ended)
        return;
    m_ended = true;
    stopAnimation();
    stopRevertTimer();
    ShowWindow(window(), SW_HIDE);
    PostQuitMessage(0);
}

void Player::setTopmost(bool topmost)
{
    const Rect &w = m_loader.menu().window;
    const int twipp = m_setup.twipp;
    SetWindowPos(window(), topmost ? HWND_TOPMOST : HWND_NOTOPMOST, Pixels(w.left, twipp),
                 Pixels(w.top, twipp), Pixels(w.width, twipp), Pixels(w.height, twipp),
                 SWP_NOACTIVATE | SWP_SHOWWINDOW);
}

void Player::react(const TextAreaReaction &reaction)
{
    if (m_ended)
        return;
    if (reaction.setText)
        m_window.setTextAreaText(reaction.text);
    if (reaction.playOver)
        playMenuSound(u"over.wav", false);
    if (reaction.timerInterval == 0)
        KillTimer(window(), RevertTimer);
    else if (reaction.timerInterval > 0)
        SetTimer(window(), RevertTimer, UINT(reaction.timerInterval), nullptr);
}

void Player::stopRevertTimer()
{
    KillTimer(window(), RevertTimer);
}

std::u16string Player::description(int index) const
{
    const auto &buttons = m_loader.menu().buttons;
    return index >= 0 && size_t(index) < buttons.size() ? buttons[size_t(index)].description
                                                        : std::u16string();
}

// --- what loading a menu needs ------------------------------------------------------------

bool Player::fileExists(const std::u16string &path)
{
    return FileExists(path);
}

bool Player::readFile(const std::u16string &path, std::string &bytes)
{
    return ReadMenuFile(path, bytes);
}

bool Player::showBackground(const std::u16string &path, Size &pixels)
{
    if (!m_bitmap.load(path))
        return false;
    pixels = m_bitmap.size();
    m_window.setBackground(static_cast<HBITMAP>(m_bitmap.handle()), pixels);
    return true;
}

void Player::showMessage(const MessageText &message)
{
    ShowMessageBox(window(), message);
}

void Player::playMenuSound(const std::u16string &name, bool wait)
{
    const std::u16string path = m_loader.programPath(name);
    if (!FileExists(path))
        return;
    if (wait)
        m_window.paintNow(); // what the window shows while it waits is what it holds now
    m_sound.play(path, wait);
}

void Player::hideWindow()
{
    ShowWindow(window(), SW_HIDE);
}

// --- what the window tells ------------------------------------------------------------------

void Player::pointerOverButton(int index)
{
    react(m_text.pointerOverButton(index, description(index)));
}

void Player::buttonPressed(int)
{
    m_text.pressOnButton();
}

void Player::buttonFocused(int index)
{
    react(m_text.focusOnButton(index, description(index)));
}

void Player::buttonClicked(int index)
{
    m_text.pressOnButton(); // Enter reaches the window, not the button: it is a key press on it too
    runButtonCommand(index);
}

void Player::pointerOverTextArea()
{
    react(m_text.pointerOverBackground());
}

void Player::pointerOverBackground(POINT screen)
{
    react(m_text.pointerOverBackground());
    if (m_dragButton != 1 || m_ended)
        return;
    const POINT topLeft{m_dragWindowStart.x + screen.x - m_dragStart.x,
                        m_dragWindowStart.y + screen.y - m_dragStart.y};
    SetWindowPos(window(), nullptr, topLeft.x, topLeft.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    m_loader.setWindowTopLeft(Point{int(topLeft.x) * m_setup.twipp, int(topLeft.y) * m_setup.twipp});
}

void Player::backgroundPressed(int mouseButton, POINT screen)
{
    m_dragButton = mouseButton;
    m_dragStart = screen;
    RECT r;
    GetWindowRect(window(), &r);
    m_dragWindowStart = POINT{r.left, r.top};
}

void Player::backgroundReleased()
{
    m_dragButton = 0;
}

void Player::minExitPressed(Point pixel)
{
    const int twipp = m_setup.twipp;
    m_minimiseHalfPressed = HalfAt(pixel.x * twipp, MinExitWidth * twipp) == ControlHalf::Minimise;
    m_window.setMinExitLines(m_minimiseHalfPressed ? MinimisePressedLines() : ExitPressedLines());
}

void Player::minExitReleased(Point pixel)
{
    m_window.setMinExitLines(MinExitLines());
    m_window.paintNow();
    processPendingEvents();
    const int twipp = m_setup.twipp;
    if (m_ended ||
        !ReleasedOnControl(pixel.x * twipp, pixel.y * twipp, MinExitWidth * twipp, MinExitHeight * twipp))
        return;
    if (HalfAt(pixel.x * twipp, MinExitWidth * twipp) == ControlHalf::Exit) {
        if (!m_minimiseHalfPressed)
            unload();
        return;
    }
    playMenuSound(u"click.wav", true);
    if (m_minimiseHalfPressed && !m_ended)
        ShowWindow(window(), SW_MINIMIZE);
}

void Player::timerFired(UINT_PTR id)
{
    if (id == RevertTimer)
        react(m_text.timerTick());
    else if (id == AnimationTimer)
        advanceAnimation();
}

void Player::closeRequested()
{
    unload();
}

} // namespace lumora
