/*
 * Decides from the head of a WAV file whether it may be played, and gives its facts if so.
 * CheckWaveHeader walks the chunks, keeps the values of "fmt " and gives its verdict at the first
 * "data" chunk, so the format must come before the data. Each refusal returns the untouched
 * WaveFacts, whose playable is false.
 */
#include "win32/waveheader.h"

#include <algorithm>

namespace lumora {

namespace {

constexpr int PcmFormat = 1;
constexpr int FloatFormat = 3;
constexpr int ExtensibleFormat = 0xFFFE;

std::uint32_t Little32(std::string_view bytes, std::size_t at)
{
    std::uint32_t value = 0;
    // Starts at the highest byte, so 10 27 00 00 (hex) gives 10000. The caller makes sure that
    // four bytes are there.
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | std::uint8_t(bytes[at + std::size_t(i)]);
    return value;
}

std::uint32_t Little16(std::string_view bytes, std::size_t at)
{
    return std::uint32_t(std::uint8_t(bytes[at])) | (std::uint32_t(std::uint8_t(bytes[at + 1])) << 8);
}

struct Format {
    int tag = 0;
    int channels = 0;
    int rate = 0;
    std::uint32_t byteRate = 0;
    int blockAlign = 0;
    int bits = 0;
};

// The sizes must agree with each other: 2 channels of 16 bits at 44100 Hz need a blockAlign of 4
// and a byteRate of 176400.
bool Sane(const Format &f)
{
    const bool knownTag = f.tag == PcmFormat || f.tag == FloatFormat || f.tag == ExtensibleFormat;
    const bool knownBits = f.bits == 8 || f.bits == 16 || f.bits == 24 || f.bits == 32;
    return knownTag && knownBits && f.channels >= 1 && f.channels <= 8 && f.rate >= LowestSampleRate &&
           f.rate <= HighestSampleRate && f.blockAlign == f.channels * f.bits / 8 &&
           f.byteRate == std::uint32_t(f.rate) * std::uint32_t(f.blockAlign);
}

} // namespace

WaveFacts CheckWaveHeader(std::string_view head, std::uint64_t fileSize)
{
    WaveFacts facts;
    if (fileSize > LargestSoundFile || head.size() < 12 || head.substr(0, 4) != "RIFF" ||
        head.substr(8, 4) != "WAVE")
        return facts;
    head = head.substr(0, std::min<std::uint64_t>(head.size(), fileSize));
    Format format;
    bool haveFormat = false;
    std::size_t at = 12;
    while (at + 8 <= head.size()) {
        const std::string_view id = head.substr(at, 4);
        const std::uint32_t size = Little32(head, at + 4);
        const std::size_t body = at + 8;
        if (id == "fmt ") {
            if (size < 16 || body + 16 > head.size())
                return facts;
            format = Format{int(Little16(head, body)),      int(Little16(head, body + 2)),
                            int(Little32(head, body + 4)),  Little32(head, body + 8),
                            int(Little16(head, body + 12)), int(Little16(head, body + 14))};
            haveFormat = true;
        } else if (id == "data") {
            // The data is measured against the file size, not the head, because samples usually
            // run on past the bytes at hand.
            if (!haveFormat || !Sane(format) || body + std::uint64_t(size) > fileSize)
                return facts;
            // Sane() has ruled out a byteRate of 0. With 176400 bytes a second, 352800 bytes last
            // 2000 ms. The 64-bit product cannot overflow.
            const long long durationMs = (long long)(size)*1000 / format.byteRate;
            if (durationMs > LongestSoundMs)
                return facts;
            return WaveFacts{true, format.rate, format.channels, format.bits, durationMs};
        }
        // Chunks are padded to an even size.
        at = body + std::size_t(size) + (size & 1u);
        if (at < body) // a size that wraps around
            return facts;
    }
    return facts;
}

} // namespace lumora
