#pragma once

#include "core/geometry.h"
#include "core/messagetext.h"
#include "core/minexitcontrol.h"
#include "core/playermenu.h"

#include <string>
#include <vector>

namespace lumora {

// The two timers the player runs: the return of the default text, and the entry animation's next
// frame. A timer fires after its interval and again after each interval until it is stopped or
// started anew.
enum class PlayerTimer { Revert, Animation };

// What the player's session asks of the system it runs on and of its menu window (the program
// directory's files it reads through the player's ProgramFolder). Paths are DOS paths of the
// program directory; places and sizes are twips unless named pixels. Each player implements it
// with its own window and system calls.
class PlayerPort {
  public:
    virtual ~PlayerPort() = default;

    // The system's reactions.
    virtual void showMessage(const MessageText &message) = 0;
    // Plays a sound file that exists; `wait`: returns when it has ended.
    virtual void playSound(const std::u16string &path, bool wait) = 0;
    // Hands the target to the system's shell: above 32 success, 2 not found, 31 no application.
    virtual int shellOpen(const std::u16string &file, const std::u16string &argument,
                          const std::u16string &directory) = 0;
    virtual void startTimer(PlayerTimer timer, int intervalMs) = 0;
    virtual void stopTimer(PlayerTimer timer) = 0;
    virtual long long clockMs() = 0; // a steady clock, for pacing the animation
    virtual void processPendingEvents() = 0;
    virtual void quit() = 0; // hides the window and ends the event loop

    // The window.
    virtual void setCaption(const std::u16string &caption) = 0;
    // The picture the program folder decoded last, on the window at once.
    virtual void showBackground() = 0;
    // The menu's caption, background and minimise/exit control (raised).
    virtual void presentWindow(const PlayerMenu &menu) = 0;
    // The buttons' captions, sizes and targets and the text area's place and look; the buttons
    // stay shown or hidden as they are.
    virtual void presentButtonsAndText(const PlayerMenu &menu) = 0;
    virtual void placeWindow(const Rect &window) = 0;
    virtual void setTopmost(bool topmost) = 0; // and shows the window
    virtual void showFirstFrame() = 0;         // lets the new window be drawn before going on
    virtual void hideWindow() = 0;
    virtual void minimise() = 0;
    virtual void raiseWindow() = 0;   // to the front at start-up
    virtual void takeFocusBack() = 0; // after a started program, with the focus where it was
    virtual void hideAllButtons() = 0;
    virtual void moveButton(int index, Point topLeft) = 0; // and shows it
    virtual void focusButton(int index) = 0;
    virtual void setText(const std::u16string &text) = 0;
    virtual void setMinExitLines(const std::vector<ControlLine> &lines) = 0;
};

} // namespace lumora
