#pragma once

#include "platform/messages.h"
#include "platform/programlocation.h"
#include "player/playermenu.h"

#include <QDateTime>

#include <optional>

namespace lumora {

// What loading a menu needs from the window it is loaded into.
class LoaderHost {
public:
    virtual ~LoaderHost() = default;
    virtual void showMessage(const Message &message) = 0;
    virtual void playMenuSound(const QString &name, bool wait) = 0;
    virtual void hideWindow() {}
    virtual void showBackground(const QImage &) {}
};

enum class LoadOutcome {
    Loaded,
    EndProgram,      // end at once
    UnloadAndEnd,    // unload the window (its exit sound plays), then end
};

// Reads a menu definition file of the program directory into what the player holds, step by
// step as the player does, telling the host of messages and sounds on the way. A value that does
// not convert keeps what the previous menu had.
class MenuLoader {
public:
    MenuLoader(const ProgramLocation &location, int twipp, QSize screenTwips);

    // `firstLoad`: the start-up load that sizes the window; `menuSounds`: "change.wav" is due.
    LoadOutcome load(const QString &menuName, bool firstLoad, bool menuSounds, LoaderHost &host);

    const PlayerMenu &menu() const { return m_menu; }
    const MenuDefinition &file() const { return m_file; }
    // The window's place when the user has dragged it: a sub-menu of the same size keeps it.
    void setWindowTopLeft(QPoint topLeft) { m_menu.window.moveTopLeft(topLeft); }
    int twipp() const { return m_twipp; }
    QString programPath(const QString &name) const; // program directory + "\" + name

private:
    bool readFile(const QString &dosPath);
    void applySettings();
    bool loadBackground(bool firstLoad, LoaderHost &host);
    QImage bitmap(const QString &nativePath);
    void readButtons();
    void placeWindow(QSize oldBackground);

    ProgramLocation m_location;
    int m_twipp;
    QSize m_screen;
    MenuDefinition m_file;
    PlayerMenu m_menu;
    bool m_tooManyButtons = false;
    struct BitmapStamp {
        QString path;
        qint64 size = -1;
        QDateTime modified;
        bool operator==(const BitmapStamp &) const = default;
    };
    BitmapStamp m_bitmapStamp; // of the file m_menu.background was decoded from
};

Message PlayerMessage(const QString &text, MessageIcon icon = MessageIcon::None);
// The player does not run from the root of a drive such as D: - its files belong in a folder of their own.
bool IsRootDirectory(const QString &dosDirectory);
Message RootDirectoryMessage(const QString &dosDirectory);
// Why the player cannot run from its directory: the root of a drive, or a folder whose name holds
// a backslash (legal here, but no DOS path can name it). Nothing when it can.
std::optional<Message> ProgramDirectoryRefusal(const ProgramLocation &location);

} // namespace lumora
