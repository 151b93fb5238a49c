#pragma once

#include "core/menuloader.h"
#include "core/textarearules.h"
#include "win32/animationschedule.h"
#include "win32/backgroundbitmap.h"
#include "win32/menusound.h"
#include "win32/menuwindow.h"

#include <windows.h>

#include <string>

namespace lumora {

struct PlayerSetup {
    HINSTANCE instance = nullptr;
    std::u16string directory; // the program directory, "D:\menu"
    int twipp = 15;
    int dpi = 96;
    Size screenTwips;
};

// lumorun.exe: the menu window, from start-up to the end of the program.
class Player : private LoaderHost, private MenuWindowEvents {
  public:
    explicit Player(const PlayerSetup &setup);

    // Start-up, once the program knows it is the only one running. False: the program has ended.
    bool start(const std::u16string &commandLine);
    // What a click on button `index` does.
    void runButtonCommand(int index);

    HWND window() const { return m_window.handle(); }
    bool hasEnded() const { return m_ended; }

  private:
    bool loadMenu();
    void presentWindow();
    void presentButtonsAndText();
    void startEntryAnimation();
    void advanceAnimation();
    void stopAnimation();
    void unload();
    void endProgram();
    void setTopmost(bool topmost);
    void runShellCommand(int index, const std::u16string &file, const std::u16string &directory);
    void loadFallbackMenu(const std::u16string &file);
    void react(const TextAreaReaction &reaction);
    void stopRevertTimer();
    std::u16string description(int index) const;
    void processPendingEvents();

    // LoaderHost
    bool fileExists(const std::u16string &path) override;
    bool readFile(const std::u16string &path, std::string &bytes) override;
    bool showBackground(const std::u16string &path, Size &pixels) override;
    void showMessage(const MessageText &message) override;
    void playMenuSound(const std::u16string &name, bool wait) override;
    void hideWindow() override;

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

    PlayerSetup m_setup;
    MenuWindow m_window;
    MenuLoader m_loader;
    TextAreaRules m_text;
    BackgroundBitmap m_bitmap;
    MenuSound m_sound;
    AnimationSchedule m_animation;
    unsigned long long m_animationStart = 0; // GetTickCount64's milliseconds
    std::u16string m_newIni;
    bool m_loadupOn = true;
    bool m_menuSnd = false;
    bool m_ended = false;
    bool m_minimiseHalfPressed = false;
    int m_dragButton = 0;
    POINT m_dragStart{};
    POINT m_dragWindowStart{};
};

} // namespace lumora
