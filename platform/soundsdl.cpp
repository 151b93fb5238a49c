#include "platform/soundsdl.h"

#include "platform/boundedwav.h"
#include "platform/sdlaudiolibrary.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <limits>

namespace lumora {

namespace {

// How long a waiting play may outlast its sound before it gives up on the device.
constexpr qint64 EndMarginMs = 300;
constexpr unsigned long PollMs = 5;
// How often an idle player looks whether its last sound has ended.
constexpr int IdleCheckMs = 1000;

struct Wav {
    SDL_AudioSpec spec{};
    Uint8 *samples = nullptr;
    Uint32 length = 0;

    Wav() = default;
    Wav(const Wav &) = delete;
    Wav &operator=(const Wav &) = delete;
    ~Wav()
    {
        if (samples != nullptr) {
            SdlAudio().FreeWAV(samples);
        }
    }
};

bool DecodeWav(const QByteArray &bytes, Wav &wav)
{
    if (bytes.size() > std::numeric_limits<int>::max()) {
        return false;
    }
    SDL_RWops *stream = SdlAudio().RWFromConstMem(bytes.constData(), static_cast<int>(bytes.size()));
    if (stream == nullptr) {
        return false;
    }
    return SdlAudio().LoadWAV_RW(stream, 1, &wav.spec, &wav.samples, &wav.length) != nullptr &&
           wav.length > 0;
}

int FrameBytes(const SDL_AudioSpec &spec)
{
    return SDL_AUDIO_BITSIZE(spec.format) / 8 * spec.channels;
}

qint64 DurationMs(const SDL_AudioSpec &spec, Uint32 length)
{
    const int frameBytes = FrameBytes(spec);
    if (frameBytes <= 0 || spec.freq <= 0) {
        return 0;
    }
    return static_cast<qint64>(length / frameBytes) * 1000 / spec.freq;
}

// What the decoder turns the file's samples into, known from the header before a sample is read.
SDL_AudioFormat DecodedFormat(const WavHeader &header)
{
    switch (header.encoding) {
    case WavEncoding::Pcm:
        if (header.bitsPerSample == 8) {
            return AUDIO_U8;
        }
        return header.bitsPerSample == 16 ? AUDIO_S16LSB : AUDIO_S32LSB;
    case WavEncoding::Float:
        return AUDIO_F32LSB;
    case WavEncoding::MsAdpcm:
    case WavEncoding::ImaAdpcm:
    case WavEncoding::ALaw:
    case WavEncoding::MuLaw:
        break;
    }
    return AUDIO_S16LSB;
}

// A coded file may decode to more than the longest sound: only that much of it is played.
Uint32 PlayedLength(const SDL_AudioSpec &spec, Uint32 length)
{
    const qint64 frameBytes = FrameBytes(spec);
    if (frameBytes <= 0) {
        return 0;
    }
    const qint64 longest = qint64(spec.freq) * LongestSoundSeconds * frameBytes;
    return static_cast<Uint32>(std::min<qint64>(length, longest) / frameBytes * frameBytes);
}

// About 20 ms of sound per device buffer: short enough that the end of a sound is not late.
Uint16 BufferFrames(int frequency)
{
    Uint16 frames = 128;
    while (frames < frequency / 50 && frames < 8192) {
        frames = static_cast<Uint16>(frames * 2);
    }
    return frames;
}

bool StartAudio()
{
    const SdlAudioLibrary &sdl = SdlAudio();
    if (!sdl.loaded) {
        return false;
    }
    // SDL would otherwise take over SIGINT and SIGTERM from the application.
    sdl.SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Never SDL's silent "dummy" driver: a machine without sound must stay without sound.
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER")) {
        sdl.SetHintWithPriority(SDL_HINT_AUDIODRIVER, "pulseaudio,alsa", SDL_HINT_OVERRIDE);
    }
    return sdl.InitSubSystem(SDL_INIT_AUDIO) == 0;
}

} // namespace

SdlSoundPlayer::SdlSoundPlayer() = default;

SdlSoundPlayer::~SdlSoundPlayer()
{
    settle();
    closeDevice();
    if (m_audio == Audio::Ready) {
        SdlAudio().QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void SdlSoundPlayer::play(const QString &nativePath, bool wait)
{
    settle();
    const quint64 generation = ++m_generation;
    // Reading a file, decoding it and opening the device never hold up the window.
    std::future<qint64> started =
        std::async(std::launch::async, [this, nativePath] { return start(nativePath); });
    if (!wait) {
        m_pending = std::move(started);
    } else {
        const qint64 soundMs = waitUntilStarted(started);
        if (soundMs >= 0) {
            waitUntilHeard(soundMs, generation);
        }
    }
    closeWhenDone(generation, false);
}

// Sets the sound going; its length in milliseconds, or -1 when nothing plays. The header is
// checked before the audio comes up, and the samples are read only once a device is open.
qint64 SdlSoundPlayer::start(const QString &nativePath)
{
    // Read through Qt, so the path's encoding is Qt's business and not SDL's.
    QFile file(nativePath);
    if (!file.open(QIODevice::ReadOnly)) {
        return -1;
    }
    const std::optional<WavHeader> header = ReadWavHeader(file);
    if (!header || !ensureAudio() ||
        !ensureDevice(header->sampleRate, DecodedFormat(*header), header->channels)) {
        return -1;
    }
    const QByteArray bytes = ReadBoundedWav(file, *header);
    Wav wav;
    if (bytes.isEmpty() || !DecodeWav(bytes, wav) ||
        !ensureDevice(wav.spec.freq, wav.spec.format, wav.spec.channels)) {
        return -1;
    }
    const Uint32 length = PlayedLength(wav.spec, wav.length);
    SdlAudio().ClearQueuedAudio(m_device);
    if (length == 0 || SdlAudio().QueueAudio(m_device, wav.samples, length) != 0) {
        return -1;
    }
    SdlAudio().PauseAudioDevice(m_device, 0);
    return DurationMs(wav.spec, length);
}

// The sound being set going beside the window has got there.
void SdlSoundPlayer::settle()
{
    if (m_pending.valid()) {
        m_pending.get();
    }
}

// Painting and timers go on while the file is read; user input waits, as for the sound itself.
qint64 SdlSoundPlayer::waitUntilStarted(std::future<qint64> &started)
{
    while (started.wait_for(std::chrono::milliseconds(PollMs)) != std::future_status::ready) {
        if (QCoreApplication::instance() != nullptr) {
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        }
    }
    return started.get();
}

// An open device keeps the audio thread and the sound server busy with silence: a menu that
// stands idle closes it once its last sound has been heard, one check after the queue ran dry.
void SdlSoundPlayer::closeWhenDone(quint64 generation, bool drained)
{
    if (QCoreApplication::instance() == nullptr) {
        return;
    }
    QTimer::singleShot(drained ? int(EndMarginMs) : IdleCheckMs, m_timers.get(), [this, generation, drained] {
        if (generation != m_generation) {
            return;
        }
        settle();
        if (m_device == 0) {
            return;
        }
        const bool emptied = SdlAudio().GetQueuedAudioSize(m_device) == 0;
        if (drained && emptied) {
            closeDevice();
            return;
        }
        closeWhenDone(generation, emptied);
    });
}

// The audio comes up with the first sound, on the thread that plays it: loading SDL and reaching
// the sound server beside the window's first frame held the frame back. Plays never overlap
// (settle()), so one thread at a time gets here.
bool SdlSoundPlayer::ensureAudio()
{
    if (m_audio == Audio::Untried) {
        m_audio = StartAudio() ? Audio::Ready : Audio::Unavailable;
    }
    return m_audio == Audio::Ready;
}

// One device is kept open while the sounds share a format; SDL converts to what the hardware takes.
bool SdlSoundPlayer::ensureDevice(int frequency, std::uint16_t format, int channels)
{
    if (m_device != 0 && m_frequency == frequency && m_format == format && m_channels == channels) {
        return true;
    }
    closeDevice();
    SDL_AudioSpec wanted{};
    wanted.freq = frequency;
    wanted.format = format;
    wanted.channels = static_cast<Uint8>(channels);
    wanted.samples = BufferFrames(frequency);
    SDL_AudioSpec obtained{};
    m_device = SdlAudio().OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (m_device == 0) {
        return false;
    }
    m_frequency = frequency;
    m_format = format;
    m_channels = channels;
    m_bufferFrames = obtained.samples;
    return true;
}

void SdlSoundPlayer::closeDevice()
{
    if (m_device != 0) {
        SdlAudio().CloseAudioDevice(m_device);
        m_device = 0;
    }
}

// Returns once the queue has run dry and the device has played its last buffer, or when the
// sound should long have ended. Painting and timers go on meanwhile; user input waits.
void SdlSoundPlayer::waitUntilHeard(qint64 soundMs, quint64 generation)
{
    const qint64 bufferMs = m_frequency > 0 ? qint64(m_bufferFrames) * 1000 / m_frequency : 0;
    const qint64 limitMs = soundMs + EndMarginMs;
    qint64 emptiedAtMs = -1;
    QElapsedTimer clock;
    clock.start();
    // A sound started from an event handled below replaces this one and ends this wait.
    while (generation == m_generation && clock.elapsed() < limitMs) {
        if (emptiedAtMs < 0 && SdlAudio().GetQueuedAudioSize(m_device) == 0) {
            emptiedAtMs = clock.elapsed();
        }
        if (emptiedAtMs >= 0 && clock.elapsed() >= std::max(emptiedAtMs + bufferMs, soundMs)) {
            return;
        }
        if (QCoreApplication::instance() != nullptr) {
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        }
        QThread::msleep(PollMs);
    }
}

} // namespace lumora
