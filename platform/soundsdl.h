#pragma once

#include "platform/sound.h"

#include <QObject>

#include <cstdint>
#include <future>
#include <memory>

namespace lumora {

// Plays WAV files through SDL's audio. A new sound stops the one playing. Without an audio
// device (no server, no card) or without SDL every play is silent and returns at once. A program
// that plays no sound never loads SDL.
class SdlSoundPlayer : public SoundPlayer {
  public:
    SdlSoundPlayer();
    ~SdlSoundPlayer() override;
    SdlSoundPlayer(const SdlSoundPlayer &) = delete;
    SdlSoundPlayer &operator=(const SdlSoundPlayer &) = delete;

    void play(const QString &nativePath, bool wait) override;

  private:
    bool ensureAudio();
    bool ensureDevice(int frequency, std::uint16_t format, int channels);
    void closeDevice();
    qint64 waitUntilStarted(std::future<qint64> &started);
    void waitUntilHeard(qint64 soundMs, quint64 generation);
    qint64 start(const QString &nativePath);
    void settle();
    void closeWhenDone(quint64 generation, bool drained);

    enum class Audio { Untried, Ready, Unavailable };
    Audio m_audio = Audio::Untried;
    std::uint32_t m_device = 0;
    int m_frequency = 0;
    std::uint16_t m_format = 0;
    int m_channels = 0;
    int m_bufferFrames = 0;
    quint64 m_generation = 0;
    std::future<qint64> m_pending; // a sound that does not wait, being set going beside the window
    std::unique_ptr<QObject> m_timers = std::make_unique<QObject>(); // ends pending timers with us
};

} // namespace lumora
