#pragma once

#include <QString>

namespace lumora {

// Plays a WAV file. A play that waits returns when the sound has been heard to its end; one that
// does not returns at once. A missing file or a machine without an audio device is silent.
class SoundPlayer {
  public:
    virtual ~SoundPlayer() = default;
    virtual void play(const QString &nativePath, bool wait) = 0;
};

} // namespace lumora
