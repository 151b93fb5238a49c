/*
 * Walks the chunks of a WAV header and decides whether the sound may be played, with a reason when
 * not. The size test comes first, then the RIFF mark, then the chunks in file order: the format is
 * kept until the data chunk, where the verdict falls. The facts start out refused as Format, so an
 * early return that sets nothing else means that.
 */
#include "core/windowswave.h"

#include "core/wavformat.h"

#include <algorithm>

namespace lumora {

namespace {

bool Sane(const WavFormat &f)
{
    const bool knownTag = f.tag == WavTagPcm || f.tag == WavTagFloat || f.tag == WavTagExtensible;
    const int bits = f.bitsPerSample;
    const bool knownBits = bits == 8 || bits == 16 || bits == 24 || bits == 32;
    const int rate = int(f.sampleRate);
    // A rate above the int range turns negative and fails the lower bound. Stereo at 16 bits and
    // 44100 Hz needs a block of 4 bytes and 176400 bytes a second.
    return knownTag && knownBits && f.channels >= 1 && f.channels <= 8 && rate >= WindowsLowestSampleRate &&
           rate <= WindowsHighestSampleRate && f.blockAlign == f.channels * bits / 8 &&
           f.byteRate == std::uint32_t(rate) * std::uint32_t(f.blockAlign);
}

} // namespace

WaveFacts CheckWaveHeader(std::string_view head, std::uint64_t fileSize)
{
    WaveFacts facts;
    if (fileSize > WindowsLargestSoundFile) {
        facts.refusal = WaveRefusal::Size;
        return facts;
    }
    if (!IsRiffWave(head))
        return facts;
    head = head.substr(0, std::min<std::uint64_t>(head.size(), fileSize));
    WavFormat format;
    bool haveFormat = false;
    std::size_t at = 12;
    while (at + 8 <= head.size()) {
        const std::string_view id = head.substr(at, 4);
        const std::uint32_t size = LittleEndian32(head, at + 4);
        const std::size_t body = at + 8;
        if (id == "fmt ") {
            if (size < WavFormatFieldBytes || body + WavFormatFieldBytes > head.size())
                return facts;
            format = ReadWavFormat(head.substr(body));
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat || !Sane(format) || body + std::uint64_t(size) > fileSize)
                return facts;
            // Sane leaves byteRate at 8000 or more, so the division is never by zero.
            const long long durationMs = (long long)(size)*1000 / format.byteRate;
            if (durationMs > WindowsLongestSoundMs) {
                facts.refusal = WaveRefusal::Length;
                facts.durationMs = durationMs;
                return facts;
            }
            return WaveFacts{
                true,      WaveRefusal::None, int(format.sampleRate), format.channels, format.bitsPerSample,
                durationMs};
        }
        at = body + std::size_t(PaddedChunkSize(size));
        if (at < body) // a size that wraps around
            return facts;
    }
    return facts;
}

} // namespace lumora
