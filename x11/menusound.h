#pragma once

#include <functional>
#include <memory>
#include <string>

namespace lumora::x11 {

// Plays the menu's WAV files through PulseAudio's simple API, loaded when first needed
// (libpulse-simple.so.0): without it, or without a server, nothing is heard and nothing fails.
// A file that is no short sound of a real format is not played.
class MenuSound {
  public:
    MenuSound();
    ~MenuSound();
    MenuSound(const MenuSound &) = delete;
    MenuSound &operator=(const MenuSound &) = delete;

    // Starts the sound, stopping one still playing. `wait`: returns when it has ended, calling
    // `whileWaiting` now and then meanwhile (the window repaints there).
    void play(const std::string &nativePath, bool wait, const std::function<void()> &whileWaiting = {});

  private:
    struct Playing;
    void stopPlaying();

    std::unique_ptr<Playing> m_playing;
};

} // namespace lumora::x11
