#pragma once

#include <cstdint>
#include <string_view>

namespace lumora {

// How the Windows player judges a sound file before it hands it to the system. The five menu
// sounds are short: a file that could not be one of them is not handed to the
// system's player at all, so a waiting sound never holds the window for longer than a person hears.
constexpr std::uint64_t WindowsLargestSoundFile = std::uint64_t(16) * 1024 * 1024; // bytes
constexpr std::size_t WindowsSoundHeaderBytes = 4096; // the fmt and data chunks lie in here
constexpr int WindowsLowestSampleRate = 8000;         // Hz
constexpr int WindowsHighestSampleRate = 192000;      // Hz
constexpr int WindowsLongestSoundMs = 30000;

// Why the Windows player passes a sound over: the file is too big, its samples are of a kind the
// system does not play (or the header does not hold together), or it lasts too long.
enum class WaveRefusal { None, Size, Format, Length };

struct WaveFacts {
    bool playable = false;
    WaveRefusal refusal = WaveRefusal::Format;
    int sampleRate = 0;
    int channels = 0;
    int bitsPerSample = 0;
    long long durationMs = 0;
};

// Judges a WAV file by its first bytes (`head`, up to WindowsSoundHeaderBytes) and its size: RIFF WAVE,
// PCM or float samples of 8 to 32 bits, 1 to 8 channels, a rate of 8 to 192 kHz, consistent block
// sizes, and data that the file holds and that lasts at most WindowsLongestSoundMs.
WaveFacts CheckWaveHeader(std::string_view head, std::uint64_t fileSize);

} // namespace lumora
