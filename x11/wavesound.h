#pragma once

#include <optional>
#include <string>

namespace lumora::x11 {

enum class SampleFormat { Unsigned8, Signed16, Signed24, Signed32, Float32 }; // little-endian

// The samples of a WAV file the player plays, with what a sound device needs to know of them.
struct WaveSound {
    SampleFormat format = SampleFormat::Signed16;
    int sampleRate = 0;
    int channels = 0;
    long long durationMs = 0;
    std::string samples;
};

// Reads a WAV file as the Windows player judges one: only a short sound of PCM or float samples
// (core/windowswave.h) is read whole; nothing for any other file.
std::optional<WaveSound> ReadWaveSound(const std::string &nativePath);

} // namespace lumora::x11
