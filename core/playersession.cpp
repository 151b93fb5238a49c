#include "core/playersession.h"

#include "core/buttoncommand.h"
#include "core/shellresult.h"

#include <algorithm>

namespace lumora {

// m_loader is built from m_directory because the parameter has already been moved from. This works
// only while m_directory and m_twipp are declared before m_loader in the class, as members are
// initialised in that order.
PlayerSession::PlayerSession(PlayerPort &port, ProgramFolder &folder, std::u16string dosProgramDirectory,
                             int twipp, Size screenTwips)
    : m_port(port), m_folder(folder), m_directory(std::move(dosProgramDirectory)), m_twipp(twipp),
      m_loader(m_directory, twipp, screenTwips)
{
}

bool PlayerSession::start(const std::u16string &commandLine)
{
    bool started = false;
    inTurn([&] { started = startUp(commandLine); });
    return started && !m_ended;
}

bool PlayerSession::startUp(const std::u16string &commandLine)
{
    m_menuSnd = false;
    m_port.setCaption(u"Lumora");
    m_loadupOn = true;
    const CommandLineName name = MenuNameFromCommandLine(commandLine);
    if (name.endSilently) {
        endProgram();
        return false;
    }
    m_newIni = name.name;
    if (!loadMenu())
        return false;
    m_port.processPendingEvents();
    setTopmost(true);
    m_port.showFirstFrame();
    // The start sound follows the first frame rather than leading it: bringing the audio up beside
    // the frame held the frame back, and the sound still begins with the picture.
    playMenuSound(u"start.wav", false);
    m_port.raiseWindow();
    m_port.focusButton(0);
    m_port.processPendingEvents();
    m_loadupOn = false;
    // The second load reads the menu again for its buttons, the default text and the animation.
    if (!loadMenu())
        return false;
    m_port.focusButton(0);
    m_menuSnd = true;
    return !m_ended;
}

// Runs the command now, or after the one that runs, with whatever came meanwhile after it.
void PlayerSession::inTurn(std::function<void()> command)
{
    if (m_running) {
        m_waiting.push_back(std::move(command));
        return;
    }
    m_running = true;
    command();
    while (!m_waiting.empty() && !m_ended) {
        const std::function<void()> next = std::move(m_waiting.front());
        m_waiting.pop_front();
        next();
    }
    m_waiting.clear();
    m_running = false;
}

bool PlayerSession::loadMenu()
{
    stopAnimation();
    // A revert due from the menu before has nothing left to revert to: the load ends it.
    m_port.stopTimer(PlayerTimer::Revert);
    m_text.reset(m_loader.menu().definition.defText, std::u16string());
    m_port.setText(std::u16string());
    hideAllButtons();
    ++m_loads;
    switch (m_loader.load(m_newIni, m_loadupOn, m_menuSnd, m_folder, *this)) {
    case LoadOutcome::EndProgram:
        endProgram();
        return false;
    case LoadOutcome::UnloadAndEnd:
        unloadNow();
        return false;
    case LoadOutcome::Loaded:
        break;
    }
    const PlayerMenu &menu = m_loader.menu();
    m_port.presentWindow(menu);
    // Hidden until the second load, the buttons and the text can wait: the window shows sooner.
    if (!m_loadupOn)
        m_port.presentButtonsAndText(menu);
    m_port.placeWindow(menu.window);
    m_port.processPendingEvents();
    if (m_ended)
        return false;
    if (!m_loadupOn) {
        m_port.setText(menu.definition.defText);
        m_text.reset(menu.definition.defText, menu.definition.defText);
        startEntryAnimation();
    }
    return true;
}

void PlayerSession::runButtonCommand(int index)
{
    if (m_ended || !isShown(index))
        return;
    const unsigned menu = m_loads;
    inTurn([this, index, menu] {
        if (menu == m_loads && isShown(index))
            runCommand(index);
    });
}

void PlayerSession::runCommand(int index)
{
    const auto &buttons = m_loader.menu().definition.buttons;
    if (m_ended || index < 0 || size_t(index) >= buttons.size())
        return;
    const MenuButton button = buttons[size_t(index)];
    const ClassifiedCommand command = ClassifyCommand(button.command, m_directory);
    switch (command.kind) {
    case CommandKind::Exit:
        unloadNow();
        return;
    case CommandKind::SubMenu:
        m_newIni = button.command;
        loadMenu();
        return;
    case CommandKind::Shell:
        runShellCommand(button, command.file, command.directory);
        return;
    }
}

void PlayerSession::runShellCommand(const MenuButton &button, const std::u16string &file,
                                    const std::u16string &directory)
{
    // The started program may come in front: the window stays below it from now on.
    setTopmost(false);
    m_port.processPendingEvents();
    const int result = m_port.shellOpen(file, button.argument, directory);
    m_port.processPendingEvents();
    playMenuSound(u"click.wav", true);
    if (m_ended)
        return;
    if (result == ShellFileNotFound) {
        showMessage(FileNotFoundMessage(file));
    } else if (result == ShellNoAssociation) {
        loadFallbackMenu(file);
    } else {
        m_port.processPendingEvents();
        // A flag of 1 ends the program through endProgram(), so no exit sound follows the click
        // sound. With another value the window stays and takes the focus back, unless the events
        // above have ended the program.
        if (button.exitFlag == 1) {
            endProgram();
        } else if (!m_ended) {
            m_port.takeFocusBack();
        }
    }
}

// A medium can carry a menu for a file type the user's system cannot open, named after the type.
void PlayerSession::loadFallbackMenu(const std::u16string &file)
{
    const std::u16string name = FallbackMenuName(file);
    if (IsPlainMenuName(name) && m_folder.exists(name)) {
        m_newIni = name;
        loadMenu();
        return;
    }
    showMessage(NoAssociationMessage(file));
}

void PlayerSession::unload()
{
    if (!m_ended)
        inTurn([this] { unloadNow(); });
}

void PlayerSession::unloadNow()
{
    if (m_ended)
        return;
    m_port.processPendingEvents();
    playMenuSound(u"exit.wav", true);
    m_port.processPendingEvents();
    endProgram();
}

void PlayerSession::endProgram()
{
    // unload() processes events before it gets here, and one of them may already have ended the
    // program. This test keeps quit() to a single call.
    if (m_ended)
        return;
    // Set before the port is called, so that whatever those calls trigger already finds the
    // program ended.
    m_ended = true;
    stopAnimation();
    m_port.stopTimer(PlayerTimer::Revert);
    m_port.quit();
}

void PlayerSession::setTopmost(bool topmost)
{
    m_topmost = topmost;
    m_port.setTopmost(topmost);
}

// --- the entry animation ----------------------------------------------------------------------

void PlayerSession::startEntryAnimation()
{
    m_animation.start(EntryAnimationSteps(EntryAnimationOf(m_loader.menu(), m_twipp)));
    // Time zero is taken after the steps are worked out, so that work does not use up the first
    // frames' time.
    m_animationStart = m_port.clockMs();
    advanceAnimation();
}

void PlayerSession::advanceAnimation()
{
    // Progress is measured from the start time and not by counting timer calls, so late timers do
    // not add up to a slower animation.
    const long long elapsed = m_port.clockMs() - m_animationStart;
    moveButtons(m_animation.due(elapsed));
    if (m_ended || !m_animation.isRunning()) {
        m_port.stopTimer(PlayerTimer::Animation);
        return;
    }
    // nextFrameMs() counts from the animation's start, so the elapsed time is taken off: a frame
    // due at 120 ms, seen at 95 ms, gives a wait of 25 ms. A frame already overdue gives a
    // negative wait, which the clamp turns into 0; its upper bound keeps the value within int.
    const long long wait = m_animation.nextFrameMs(elapsed) - elapsed;
    m_port.startTimer(PlayerTimer::Animation, int(std::clamp<long long>(wait, 0, 1 << 30)));
}

void PlayerSession::finishAnimation()
{
    if (!m_animation.isRunning())
        return;
    moveButtons(m_animation.rest());
    m_port.stopTimer(PlayerTimer::Animation);
}

void PlayerSession::moveButtons(const std::vector<ButtonMove> &moves)
{
    for (const ButtonMove &move : moves) {
        m_port.moveButton(move.button, Point{move.left, move.top});
        if (move.button >= 0 && move.button < MaxButtons)
            m_shown.set(size_t(move.button));
    }
}

void PlayerSession::hideAllButtons()
{
    m_port.hideAllButtons();
    m_shown.reset();
}

// Unlike finishAnimation(), this leaves the buttons where they are.
void PlayerSession::stopAnimation()
{
    m_animation.stop();
    m_port.stopTimer(PlayerTimer::Animation);
}

// --- the text area ----------------------------------------------------------------------------

void PlayerSession::react(const TextAreaReaction &reaction)
{
    if (m_ended)
        return;
    if (reaction.setText)
        m_port.setText(reaction.text);
    if (reaction.playOver)
        playMenuSound(u"over.wav", false);
    // Zero stops the revert timer, a positive interval starts it anew, and a negative one leaves
    // it as it is.
    if (reaction.timerInterval == 0) {
        m_port.stopTimer(PlayerTimer::Revert);
    } else if (reaction.timerInterval > 0) {
        m_port.startTimer(PlayerTimer::Revert, reaction.timerInterval);
    }
}

std::u16string PlayerSession::description(int index) const
{
    const auto &buttons = m_loader.menu().definition.buttons;
    return index >= 0 && size_t(index) < buttons.size() ? buttons[size_t(index)].description
                                                        : std::u16string();
}

void PlayerSession::pointerOverButton(int index)
{
    react(m_text.pointerOverButton(index, description(index)));
}

void PlayerSession::buttonPressed()
{
    m_text.pressOnButton();
}

void PlayerSession::buttonFocused(int index)
{
    react(m_text.focusOnButton(index, description(index)));
}

void PlayerSession::pointerOverBackground()
{
    react(m_text.pointerOverBackground());
}

void PlayerSession::timerFired(PlayerTimer timer)
{
    if (timer == PlayerTimer::Revert) {
        react(m_text.timerTick());
    } else {
        advanceAnimation();
    }
}

// --- the minimise/exit control and the window -------------------------------------------------

void PlayerSession::minExitPressed(Point pixel)
{
    // The half is remembered because the release acts on both: where the press fell and where the
    // button was let go. With 15 twips to a pixel, half the width is 240: pixel 16 gives 240 and
    // is still minimise, pixel 17 gives 255 and is exit.
    m_minimiseHalfPressed = HalfAt(pixel.x * m_twipp, MinExitWidth * m_twipp) == ControlHalf::Minimise;
    m_port.setMinExitLines(m_minimiseHalfPressed ? MinimisePressedLines() : ExitPressedLines());
}

void PlayerSession::minExitReleased(Point pixel)
{
    if (m_ended)
        return;
    // The raised look comes back at once; what the release does waits its turn.
    m_port.setMinExitLines(MinExitLines());
    const bool minimiseHalfPressed = m_minimiseHalfPressed;
    inTurn([this, pixel, minimiseHalfPressed] { releaseControl(pixel, minimiseHalfPressed); });
}

void PlayerSession::releaseControl(Point pixel, bool minimiseHalfPressed)
{
    m_port.processPendingEvents();
    const int x = pixel.x * m_twipp;
    const int y = pixel.y * m_twipp;
    const int width = MinExitWidth * m_twipp;
    if (m_ended || !ReleasedOnControl(x, y, width, MinExitHeight * m_twipp))
        return;
    if (HalfAt(x, width) == ControlHalf::Exit) {
        if (!minimiseHalfPressed)
            unloadNow();
        return;
    }
    playMenuSound(u"click.wav", true);
    if (minimiseHalfPressed && !m_ended)
        m_port.minimise();
}

void PlayerSession::windowMoved(Point topLeft)
{
    m_loader.setWindowTopLeft(topLeft);
}

// --- what loading a menu needs ----------------------------------------------------------------

void PlayerSession::showMessage(const MessageText &message)
{
    m_port.showMessage(message);
}

void PlayerSession::playMenuSound(const std::u16string &name, bool wait)
{
    // A missing sound file is passed over in silence, as playSound() expects one that exists.
    if (m_folder.exists(name))
        m_port.playSound(m_loader.programPath(name), wait);
}

void PlayerSession::hideWindow()
{
    m_port.hideWindow();
}

void PlayerSession::showBackground()
{
    m_port.showBackground();
}

} // namespace lumora
