#pragma once

#include "core/playersession.h"
#include "x11/folderfiles.h"
#include "x11/menupainter.h"
#include "x11/menusound.h"
#include "x11/menuwindow.h"
#include "x11/programplace.h"

#include "core/displayscale.h"

#include <X11/Xlib.h>

#include <string>

namespace lumora::x11 {

struct PlayerSetup {
    Display *display = nullptr;
    ProgramPlace place;
    Size screenTwips;    // the screen in twips of the menu's design, 15 to its pixel
    int dpi = DesignDpi; // the desktop's, which the menu is shown at
};

// lumorun-x11: the player's session on a window of the X server, with this system's calls. The
// menu is shown at the desktop's scale: dpi / 96 screen pixels to each pixel of its design.
class Player : private PlayerPort, private MenuWindowEvents {
  public:
    explicit Player(const PlayerSetup &setup);

    // Start-up, once the program knows it is the only one running. False: the program has ended.
    bool start(const std::u16string &commandLine);
    // Until the program ends.
    void run() { m_window.run(); }

    bool hasEnded() const { return m_session.hasEnded(); }

  private:
    // PlayerPort
    void showMessage(const MessageText &message) override;
    void playSound(const std::u16string &path, bool wait) override;
    int shellOpen(const std::u16string &file, const std::u16string &argument,
                  const std::u16string &directory) override;
    void startTimer(PlayerTimer timer, int intervalMs) override;
    void stopTimer(PlayerTimer timer) override;
    long long clockMs() override;
    void processPendingEvents() override;
    void quit() override;
    void setCaption(const std::u16string &caption) override;
    void showBackground() override;
    void presentWindow(const PlayerMenu &menu) override;
    void presentButtonsAndText(const PlayerMenu &menu) override;
    void placeWindow(const Rect &window) override;
    void setTopmost(bool topmost) override;
    void showFirstFrame() override;
    void hideWindow() override;
    void minimise() override;
    void raiseWindow() override;
    void takeFocusBack() override;
    void hideAllButtons() override;
    void moveButton(int index, Point topLeft) override;
    void focusButton(int index) override;
    void setText(const std::u16string &text) override;
    void setMinExitLines(const std::vector<ControlLine> &lines) override;

    // MenuWindowEvents
    void pointerOverButton(int index) override;
    void buttonPressed(int index) override;
    void buttonFocused(int index) override;
    void buttonClicked(int index) override;
    void pointerOverTextArea() override;
    void pointerOverBackground(Point screen) override;
    void backgroundPressed(int mouseButton, Point screen) override;
    void backgroundReleased() override;
    void minExitPressed(Point pixel) override;
    void minExitReleased(Point pixel) override;
    void timerFired(PlayerTimer timer) override;
    void closeRequested() override;

    std::optional<MessageText> directoryRefusal() const;

    PlayerSetup m_setup;
    MenuPainter m_painter;
    MenuWindow m_window;
    FolderFiles m_folder;
    MenuSound m_sound;
    int m_revertIntervalMs = 0; // what the session asked for; a countdown resumed may run shorter
    int m_dragButton = 0;
    Point m_dragStart;
    Point m_dragWindowStart;
    PlayerSession m_session; // last: it reaches the members above through the port
};

} // namespace lumora::x11
