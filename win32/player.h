#pragma once

#include "core/playersession.h"
#include "win32/folderfiles.h"
#include "win32/menusound.h"
#include "win32/menuwindow.h"

#include <windows.h>

#include <string>

namespace lumora::win32 {

struct PlayerSetup {
    HINSTANCE instance = nullptr;
    std::u16string directory; // the program directory, "D:\menu"
    int dpi = 96;             // the menu is shown at dpi / 96 of its design size
    Size screenTwips;         // the screen in twips of the menu's design, 15 to its pixel
};

// lumorun.exe: the player's session on a window of the Windows API, with this system's calls.
class Player : private PlayerPort, private MenuWindowEvents {
  public:
    explicit Player(const PlayerSetup &setup);

    // Start-up, once the program knows it is the only one running. False: the program has ended.
    bool start(const std::u16string &commandLine);
    // What a click on button `index` does.
    void runButtonCommand(int index) { m_session.runButtonCommand(index); }

    HWND window() const { return m_window.handle(); }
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
    void pointerOverBackground(POINT screen) override;
    void backgroundPressed(int mouseButton, POINT screen) override;
    void backgroundReleased() override;
    void minExitPressed(Point pixel) override;
    void minExitReleased(Point pixel) override;
    void timerFired(UINT_PTR id) override;
    void closeRequested() override;
    void windowRescaled() override;

    RECT onScreen(const Rect &windowTwips) const;
    void tellWindowPlace();

    PlayerSetup m_setup;
    MenuWindow m_window;
    FolderFiles m_folder;
    MenuSound m_sound;
    int m_dragButton = 0;
    POINT m_dragStart{};
    POINT m_dragWindowStart{};
    PlayerSession m_session; // last: it reaches the members above through the port
};

} // namespace lumora::win32
