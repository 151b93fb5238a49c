/*
 * Plays one WAV file at a time on a worker thread, so the window need not wait for it.
 * MenuSound::play() first stops and joins the former sound, then starts a thread that reads the
 * file, opens a stream and feeds it chunk by chunk. The two threads meet in Playing: `stop` asks
 * the worker to finish early, while `ended` and `durationMs`, guarded by the mutex, tell a waiting
 * caller how far it is. A Playing may be freed only after its thread is joined.
 */
#include "x11/menusound.h"

#include "x11/pulselibrary.h"
#include "x11/wavesound.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>

namespace lumora::x11 {

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto WaitingStep = std::chrono::milliseconds(20);
// How long a waiting play may take to reach the sound server, and may outlast its sound.
constexpr auto LongestStart = std::chrono::seconds(5);
constexpr auto EndMargin = std::chrono::milliseconds(1000);
constexpr int BufferedMs = 100; // what the server holds ahead: a new sound cuts in this soon
constexpr int ChunkMs = 20;

pa_sample_format_t PulseFormat(SampleFormat format)
{
    switch (format) {
    case SampleFormat::Unsigned8:
        return PA_SAMPLE_U8;
    case SampleFormat::Signed16:
        return PA_SAMPLE_S16LE;
    case SampleFormat::Signed24:
        return PA_SAMPLE_S24LE;
    case SampleFormat::Signed32:
        return PA_SAMPLE_S32LE;
    case SampleFormat::Float32:
        break;
    }
    return PA_SAMPLE_FLOAT32LE;
}

std::size_t BytesPerMs(const WaveSound &sound, int ms)
{
    const int sampleBytes = sound.format == SampleFormat::Unsigned8  ? 1
                            : sound.format == SampleFormat::Signed16 ? 2
                            : sound.format == SampleFormat::Signed24 ? 3
                                                                     : 4;
    const std::size_t frameBytes = std::size_t(sampleBytes) * std::size_t(sound.channels);
    // Whole frames, so no write splits one: 44100 Hz, 16-bit stereo for 20 ms gives 882 frames of
    // 4 bytes, 3528 bytes. At least one frame, or a very low rate would give a step of 0 and the
    // writing loop would not advance.
    const std::size_t frames =
        std::max<std::size_t>(1, std::size_t(sound.sampleRate) * std::size_t(ms) / 1000);
    return frames * frameBytes;
}

} // namespace

// One sound on its own thread: read, sent to the server a little ahead, and drained or cut off.
struct MenuSound::Playing {
    std::thread thread;
    // Atomic because the writing loop reads it without the mutex.
    std::atomic<bool> stop{false};
    std::mutex mutex;
    std::condition_variable changed;
    bool ended = false;
    long long durationMs = -1; // known once the sound is on its way

    // `ended` is set however play() returns, so a file that cannot be played also releases the
    // waiter.
    void run(const std::string &nativePath)
    {
        play(nativePath);
        const std::lock_guard<std::mutex> lock(mutex);
        ended = true;
        changed.notify_all();
    }

    void play(const std::string &nativePath)
    {
        const std::optional<WaveSound> sound = ReadWaveSound(nativePath);
        const PulseLibrary &pulse = sound ? Pulse() : PulseLibrary{};
        if (!pulse.loaded)
            return;
        const pa_sample_spec samples{PulseFormat(sound->format), std::uint32_t(sound->sampleRate),
                                     std::uint8_t(sound->channels)};
        // PulseAudio takes this value as "choose for me"; only the target length is set here.
        const std::uint32_t any = std::uint32_t(-1);
        const pa_buffer_attr buffer{any, std::uint32_t(BytesPerMs(*sound, BufferedMs)), any, any, any};
        int error = 0;
        pa_simple *stream = pulse.simpleNew(nullptr, "lumorun", PA_STREAM_PLAYBACK, nullptr, "menu sound",
                                            &samples, nullptr, &buffer, &error);
        if (stream == nullptr)
            return;
        {
            const std::lock_guard<std::mutex> lock(mutex);
            durationMs = sound->durationMs;
            changed.notify_all();
        }
        const std::size_t chunk = BytesPerMs(*sound, ChunkMs);
        bool written = true;
        // A write blocks while the server's buffer is full, which paces the loop and lets `stop`
        // be seen between chunks.
        for (std::size_t at = 0; written && at < sound->samples.size() && !stop; at += chunk) {
            const std::size_t count = std::min(chunk, sound->samples.size() - at);
            written = pulse.simpleWrite(stream, sound->samples.data() + at, count, &error) == 0;
        }
        // Flushing drops what is still buffered; draining waits until it has been heard.
        if (stop || !written)
            pulse.simpleFlush(stream, &error);
        else
            pulse.simpleDrain(stream, &error);
        pulse.simpleFree(stream);
    }

    // Waits for the end, calling `whileWaiting` every step, no longer than the sound should take.
    void waitForEnd(const std::function<void()> &whileWaiting)
    {
        // The limit is worked out anew each round: 5 s until the stream is open, then for an 800
        // ms sound 6800 ms, both counted from here.
        const Clock::time_point started = Clock::now();
        std::unique_lock<std::mutex> lock(mutex);
        while (!ended) {
            const auto limit = durationMs < 0
                                   ? LongestStart
                                   : std::chrono::milliseconds(durationMs) + LongestStart + EndMargin;
            if (Clock::now() - started > limit) {
                stop = true; // a stuck server: the window goes on, the sound is given up
                return;
            }
            changed.wait_for(lock, WaitingStep);
            if (whileWaiting && !ended) {
                // Unlocked so that a slow callback does not hold up the worker. The callback must
                // not start another sound, which would free this object during the wait.
                lock.unlock();
                whileWaiting();
                lock.lock();
            }
        }
    }
};

// Defined here, where Playing is complete, as the unique_ptr needs.
MenuSound::MenuSound() = default;

MenuSound::~MenuSound()
{
    stopPlaying();
}

void MenuSound::stopPlaying()
{
    if (!m_playing)
        return;
    // Set before joining, or the join would last until the sound's end.
    m_playing->stop = true;
    m_playing->thread.join();
    m_playing.reset();
}

void MenuSound::play(const std::string &nativePath, bool wait, const std::function<void()> &whileWaiting)
{
    stopPlaying();
    auto playing = std::make_unique<Playing>();
    try {
        // The thread keeps a plain pointer, which stays valid when the unique_ptr moves, and its
        // own copy of the path.
        Playing *sound = playing.get();
        playing->thread = std::thread([sound, nativePath] { sound->run(nativePath); });
    } catch (const std::system_error &) {
        return; // no thread to spare: silent, as without a sound server
    }
    m_playing = std::move(playing);
    if (wait)
        m_playing->waitForEnd(whileWaiting);
}

} // namespace lumora::x11
