/*
 * Gives the player tests services that record calls instead of acting on them, and a rig that
 * wires them to a real Player. A test builds the rig on a medium's location, starts the player,
 * drives it and compares the recorded lists, which grow in call order until a test clears them.
 */
#pragma once

#include "core/menudefinition.h"
#include "platform/messages.h"
#include "platform/shell.h"
#include "platform/sound.h"
#include "platform/windowstacking.h"
#include "player/player.h"
#include "tests/support/medium.h"
#include "tests/support/samplemenu.h"

#include <QList>
#include <functional>
#include <memory>

namespace lumora::test {

struct Played {
    QString name; // file name only
    bool wait = false;
    bool operator==(const Played &) const = default;
};

class RecordingMessages : public MessageService {
  public:
    MessageAnswer show(const Message &message) override
    {
        shown.append(message);
        return MessageAnswer::Ok;
    }
    QList<Message> shown;
};

class RecordingSound : public SoundPlayer {
  public:
    void play(const QString &nativePath, bool wait) override;
    QList<Played> played;
    QStringList names() const;
    std::function<void(const QString &name)> whilePlaying; // runs inside play()
};

struct ShellCall {
    QString file;
    QString parameters;
    QString directory;
};

class RecordingShell : public Shell {
  public:
    int execute(const QString &file, const QString &parameters, const QString &directory) override
    {
        calls.append({file, parameters, directory});
        return result;
    }
    QList<ShellCall> calls;
    // Returned for each call; a test sets a failure code here to reach the player's error
    // handling.
    int result = ShellSuccess;
};

class RecordingStacking : public WindowStacking {
  public:
    void setTopmost(QWidget *, bool topmost) override { changes.append(topmost); }
    QList<bool> changes;
};

// A player wired to recording services; 15 twips per pixel on a 1024 x 768 screen.
struct PlayerRig {
    explicit PlayerRig(const ProgramLocation &location);
    RecordingMessages messages;
    RecordingSound sound;
    RecordingShell shell;
    RecordingStacking stacking;
    // Given the addresses of the recorders above, so it is declared last and destroyed first, and
    // the rig must not be moved.
    std::unique_ptr<Player> player;
};

} // namespace lumora::test
