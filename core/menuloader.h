#pragma once

#include "core/menudefinition.h"
#include "core/playermenu.h"
#include "core/playermessages.h"
#include "core/programfolder.h"

#include <string>

namespace lumora {

// What loading a menu tells the window it is loaded into.
class LoadReactions {
  public:
    virtual ~LoadReactions() = default;
    virtual void showMessage(const MessageText &message) = 0;
    // `name`: a file of the program directory, played when it is there.
    virtual void playMenuSound(const std::u16string &name, bool wait) = 0;
    virtual void hideWindow() = 0;
    // The program folder has decoded the menu's background: the window shows it from now on.
    virtual void showBackground() = 0;
};

enum class LoadOutcome {
    Loaded,
    EndProgram,   // end at once
    UnloadAndEnd, // unload the window (its exit sound plays), then end
};

// Reads a menu definition file of the program directory into what the player holds, step by
// step as the player does, telling the window of messages and sounds on the way. A value that does
// not convert keeps what the previous menu had.
class MenuLoader {
  public:
    MenuLoader(std::u16string dosProgramDirectory, int twipp, Size screenTwips);

    // `firstLoad`: the start-up load that sizes the window; `menuSounds`: "change.wav" is due.
    LoadOutcome load(const std::u16string &menuName, bool firstLoad, bool menuSounds, ProgramFolder &folder,
                     LoadReactions &reactions);

    const PlayerMenu &menu() const { return m_menu; }
    const MenuDefinition &file() const { return m_file; }
    // The window's place when the user has dragged it: a sub-menu of the same size keeps it.
    void setWindowTopLeft(Point topLeft);
    int twipp() const { return m_twipp; }
    std::u16string programPath(const std::u16string &name) const; // program directory + "\" + name

  private:
    void applySettings();
    bool loadBackground(bool firstLoad, ProgramFolder &folder, LoadReactions &reactions);
    void readButtons();
    void placeWindow(Size oldBackground);

    std::u16string m_directory;
    int m_twipp;
    Size m_screen;
    MenuDefinition m_file;
    PlayerMenu m_menu;
    bool m_tooManyButtons = false;
};

} // namespace lumora
