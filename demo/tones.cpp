#include "demo/tones.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace lumora::demo {

namespace {

constexpr double TwoPi = 2.0 * std::numbers::pi;

using Buffer = std::vector<double>;

Buffer Silence(double seconds)
{
    return Buffer(static_cast<std::size_t>(seconds * ToneSampleRate), 0.0);
}

// A struck note: a few harmonics with a quick attack and an exponential decay, which is what
// makes a sine sound like a bell rather than a test tone.
void AddBell(Buffer &buffer, double startSeconds, double frequency, double decaySeconds)
{
    constexpr double harmonics[][2] = {{1.0, 1.0}, {2.0, 0.35}, {3.0, 0.12}};
    constexpr double attackSeconds = 0.004;
    const auto first = static_cast<std::size_t>(startSeconds * ToneSampleRate);
    for (std::size_t n = first; n < buffer.size(); ++n) {
        const double t = double(n - first) / ToneSampleRate;
        const double envelope = std::min(1.0, t / attackSeconds) * std::exp(-t / decaySeconds);
        double value = 0;
        for (const auto &harmonic : harmonics)
            value += harmonic[1] * std::sin(TwoPi * frequency * harmonic[0] * t);
        buffer[n] += envelope * value;
    }
}

// Ends every sound at zero so the speaker does not pop when the device stops.
void FadeOut(Buffer &buffer, double seconds)
{
    const auto length = std::min(buffer.size(), static_cast<std::size_t>(seconds * ToneSampleRate));
    for (std::size_t k = 0; k < length; ++k)
        buffer[buffer.size() - 1 - k] *= double(k) / double(length);
}

std::vector<std::int16_t> ToSamples(Buffer buffer, double peak)
{
    FadeOut(buffer, 0.010);
    double loudest = 0;
    for (double value : buffer)
        loudest = std::max(loudest, std::abs(value));
    const double gain = loudest > 0 ? peak * 32767.0 / loudest : 0.0;
    std::vector<std::int16_t> samples;
    samples.reserve(buffer.size());
    for (double value : buffer)
        samples.push_back(static_cast<std::int16_t>(std::lround(value * gain)));
    return samples;
}

} // namespace

std::vector<std::int16_t> StartChime()
{
    Buffer buffer = Silence(0.400);
    AddBell(buffer, 0.000, 523.25, 0.12); // C5
    AddBell(buffer, 0.090, 659.25, 0.12); // E5
    AddBell(buffer, 0.180, 783.99, 0.14); // G5
    return ToSamples(buffer, 0.6);
}

std::vector<std::int16_t> OverTick()
{
    Buffer buffer = Silence(0.060);
    AddBell(buffer, 0.0, 2093.0, 0.012);
    return ToSamples(buffer, 0.3);
}

std::vector<std::int16_t> ClickTone()
{
    Buffer buffer = Silence(0.090);
    AddBell(buffer, 0.0, 1046.5, 0.018);
    AddBell(buffer, 0.0, 1568.0, 0.010);
    return ToSamples(buffer, 0.5);
}

std::vector<std::int16_t> ChangeSweep()
{
    constexpr double seconds = 0.250;
    constexpr double from = 440.0;
    constexpr double to = 880.0;
    Buffer buffer = Silence(seconds);
    double phase = 0;
    for (std::size_t n = 0; n < buffer.size(); ++n) {
        const double progress = double(n) / double(buffer.size());
        // An exponential glide sounds even to the ear; a linear one seems to rush at the end.
        const double frequency = from * std::pow(to / from, progress);
        phase += TwoPi * frequency / ToneSampleRate;
        const double envelope = std::sin(std::numbers::pi * progress);
        buffer[n] = envelope * (std::sin(phase) + 0.25 * std::sin(2 * phase));
    }
    return ToSamples(buffer, 0.5);
}

std::vector<std::int16_t> ExitChime()
{
    Buffer buffer = Silence(0.350);
    AddBell(buffer, 0.000, 783.99, 0.09); // G5
    AddBell(buffer, 0.100, 659.25, 0.09); // E5
    AddBell(buffer, 0.200, 523.25, 0.10); // C5
    return ToSamples(buffer, 0.6);
}

} // namespace lumora::demo
