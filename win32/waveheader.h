#pragma once

#include <cstdint>
#include <string_view>

namespace lumora {

// The five menu sounds are short: a file that could not be one of them is not handed to the
// system's player at all, so a waiting sound never holds the window for longer than a person hears.
constexpr std::uint64_t LargestSoundFile = 16u * 1024 * 1024; // bytes
constexpr std::size_t SoundHeaderBytes = 4096;                // the fmt and data chunks lie in here
constexpr int LowestSampleRate = 8000;                        // Hz
constexpr int HighestSampleRate = 192000;                     // Hz
constexpr int LongestSoundMs = 30000;

struct WaveFacts {
    bool playable = false;
    int sampleRate = 0;
    int channels = 0;
    int bitsPerSample = 0;
    long long durationMs = 0;
};

// Judges a WAV file by its first bytes (`head`, up to SoundHeaderBytes) and its size: RIFF WAVE,
// PCM or float samples of 8 to 32 bits, 1 to 8 channels, a rate of 8 to 192 kHz, consistent block
// sizes, and data that the file holds and that lasts at most LongestSoundMs.
WaveFacts CheckWaveHeader(std::string_view head, std::uint64_t fileSize);

} // namespace lumora
