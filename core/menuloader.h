#pragma once

#include "core/menudefinition.h"
#include "core/playermenu.h"
#include "core/playermessages.h"

#include <string>

namespace lumora {

// What loading a menu needs from the program directory and from the window it is loaded into.
// Paths are DOS paths of the program directory.
class LoaderHost {
  public:
    virtual ~LoaderHost() = default;
    virtual bool fileExists(const std::u16string &path) = 0;
    virtual bool readFile(const std::u16string &path, std::string &bytes) = 0;
    // Decodes the bitmap and puts it on the window; false when it cannot be decoded.
    virtual bool showBackground(const std::u16string &path, Size &pixels) = 0;
    virtual void showMessage(const MessageText &message) = 0;
    virtual void playMenuSound(const std::u16string &name, bool wait) = 0;
    virtual void hideWindow() = 0;
};

enum class LoadOutcome {
    Loaded,
    EndProgram,   // end at once
    UnloadAndEnd, // unload the window (its exit sound plays), then end
};

// Reads a menu definition file of the program directory into what the player holds, step by
// step as the player does, telling the host of messages and sounds on the way. A value that does
// not convert keeps what the previous menu had.
class MenuLoader {
  public:
    MenuLoader(std::u16string dosProgramDirectory, int twipp, Size screenTwips);

    // `firstLoad`: the start-up load that sizes the window; `menuSounds`: "change.wav" is due.
    LoadOutcome load(const std::u16string &menuName, bool firstLoad, bool menuSounds, LoaderHost &host);

    const PlayerMenu &menu() const { return m_menu; }
    const MenuDefinition &file() const { return m_file; }
    // The window's place when the user has dragged it: a sub-menu of the same size keeps it.
    void setWindowTopLeft(Point topLeft);
    int twipp() const { return m_twipp; }
    std::u16string programPath(const std::u16string &name) const; // program directory + "\" + name

  private:
    void applySettings();
    bool loadBackground(bool firstLoad, LoaderHost &host);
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
