#pragma once

#include "core/animationschedule.h"
#include "core/menuloader.h"
#include "core/playerport.h"
#include "core/textarearules.h"

#include <bitset>
#include <deque>
#include <functional>
#include <string>

namespace lumora {

// The player from start-up to the end of the program, the same on every system: loading menus,
// what a click on a button does, the text area's reactions, the minimise/exit control and the
// entry animation's pace. It runs on the window's thread and reaches the system only through its
// port and its program folder; the player feeds it the window's events.
//
// The window handles its pending events at set points of a command (while a menu loads, around the
// shell call, after the control's release), so the user's next click can reach the session while a
// command still runs. Commands take turns: a click, a release on the control or a close request
// that comes then waits until the command has run to its end, and a click on a button of a menu
// that has been replaced meanwhile is dropped with its button.
class PlayerSession : private LoadReactions {
  public:
    // `folder`: the program directory "D:\menu" (`dosProgramDirectory`, without a trailing
    // backslash).
    PlayerSession(PlayerPort &port, ProgramFolder &folder, std::u16string dosProgramDirectory, int twipp,
                  Size screenTwips);

    // Start-up, once the program knows it is the only one running and may run from its directory.
    // False: the program has ended.
    bool start(const std::u16string &commandLine);
    void endProgram(); // at once, without the exit sound
    void unload();     // the exit sound, then the end

    // The window's events. Pixels are relative to the minimise/exit control.
    // A click on a button; one the window does not show (hidden while a menu loads, yet holding the
    // keyboard's focus) is no click of the user's and does nothing.
    void runButtonCommand(int index);
    void pointerOverButton(int index);
    void buttonPressed(); // a mouse or key press on a button
    void buttonFocused(int index);
    void pointerOverBackground(); // the background or the text area
    void minExitPressed(Point pixel);
    void minExitReleased(Point pixel);
    void windowMoved(Point topLeft); // dragged by the user
    void timerFired(PlayerTimer timer);

    // Every button of a running entry animation onto its target now.
    void finishAnimation();

    const MenuLoader &loader() const { return m_loader; }
    bool hasEnded() const { return m_ended; }
    bool isTopmost() const { return m_topmost; }
    bool isAnimating() const { return m_animation.isRunning(); }
    bool isShown(int index) const { return index >= 0 && index < MaxButtons && m_shown[size_t(index)]; }

  private:
    bool startUp(const std::u16string &commandLine);
    void inTurn(std::function<void()> command);
    void runCommand(int index);
    void releaseControl(Point pixel, bool minimiseHalfPressed);
    void unloadNow();
    bool loadMenu();
    void runShellCommand(const MenuButton &button, const std::u16string &file,
                         const std::u16string &directory);
    void loadFallbackMenu(const std::u16string &file);
    void setTopmost(bool topmost);
    void startEntryAnimation();
    void advanceAnimation();
    void moveButtons(const std::vector<ButtonMove> &moves);
    void hideAllButtons();
    void stopAnimation();
    void react(const TextAreaReaction &reaction);
    std::u16string description(int index) const;

    // LoadReactions: the window's reactions to loading, through the port.
    void showMessage(const MessageText &message) override;
    void playMenuSound(const std::u16string &name, bool wait) override;
    void hideWindow() override;
    void showBackground() override;

    PlayerPort &m_port;
    ProgramFolder &m_folder;
    std::u16string m_directory;
    int m_twipp;
    MenuLoader m_loader;
    TextAreaRules m_text;
    AnimationSchedule m_animation;
    long long m_animationStart = 0;
    std::u16string m_newIni;
    bool m_loadupOn = true;
    bool m_menuSnd = false;
    bool m_ended = false;
    bool m_topmost = false;
    bool m_minimiseHalfPressed = false;
    std::bitset<MaxButtons> m_shown; // the buttons the window shows
    unsigned m_loads = 0;            // menus loaded so far: a waiting click belongs to one of them
    bool m_running = false;          // a command runs
    std::deque<std::function<void()>> m_waiting; // what came while it ran, in the order it came
};

} // namespace lumora
