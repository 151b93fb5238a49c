#pragma once

#include <string>

namespace lumora::win32 {

// Plays the menu's WAV files through the system's PlaySoundW. A file that is no short sound of a
// real format (see core/windowswave.h) is not played, and without an output device nothing is.
// A sound that waits is played beside the window's thread, which meanwhile repaints but handles
// no input and no timer: those wait in the queue until the sound has ended.
class MenuSound {
  public:
    void play(const std::u16string &path, bool wait);
    static bool Playable(const std::u16string &path);
};

} // namespace lumora::win32
