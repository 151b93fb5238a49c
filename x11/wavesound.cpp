/*
 * Loads a short WAV file into memory, with the format and timing a sound device needs. The head of
 * the file is read first and judged by CheckWaveHeader. FindChunks then locates the format and the
 * samples in it, FormatOf turns the format into a SampleFormat, and samples beyond the head are
 * read on from the same open file.
 */
#include "x11/wavesound.h"

#include "core/wavformat.h"
#include "core/windowswave.h"
#include "x11/regularfile.h"

namespace lumora::x11 {

namespace {

struct Chunks {
    std::string_view format; // the "fmt " chunk's body
    std::size_t dataOffset = 0;
    std::size_t dataLength = 0;
};

// The format and data chunks within the head of a file that the header check passed.
std::optional<Chunks> FindChunks(std::string_view head)
{
    Chunks chunks;
    // The first chunk follows the 12 bytes of "RIFF", size and "WAVE". With a 16-byte format chunk
    // there, its body is at 20, the next chunk header at 36 and that chunk's body at 44.
    std::size_t at = 12;
    while (at + 8 <= head.size()) {
        const std::string_view id = head.substr(at, 4);
        const std::uint32_t size = LittleEndian32(head, at + 4);
        const std::size_t body = at + 8;
        if (id == "fmt ")
            chunks.format = head.substr(body, size);
        // The walk ends at the samples, so a format chunk placed after them stays unseen and the
        // file is turned down for its empty format.
        if (id == "data") {
            chunks.dataOffset = body;
            chunks.dataLength = size;
            return chunks;
        }
        at = body + std::size_t(PaddedChunkSize(size));
    }
    return std::nullopt;
}

std::optional<SampleFormat> FormatOf(std::string_view formatChunk, int bits)
{
    const WavFormat format = ReadWavFormat(formatChunk);
    const std::uint16_t tag =
        format.tag == WavTagExtensible ? ExtensibleSubFormatTag(formatChunk) : format.tag;
    if (tag == WavTagFloat)
        return bits == 32 ? std::optional(SampleFormat::Float32) : std::nullopt;
    if (tag != WavTagPcm)
        return std::nullopt;
    switch (bits) {
    case 8:
        return SampleFormat::Unsigned8;
    case 16:
        return SampleFormat::Signed16;
    case 24:
        return SampleFormat::Signed24;
    case 32:
        return SampleFormat::Signed32;
    default:
        return std::nullopt;
    }
}

} // namespace

std::optional<WaveSound> ReadWaveSound(const std::string &nativePath)
{
    const RegularFile file(nativePath);
    if (!file.isOpen())
        return std::nullopt;
    const std::string head = file.readUpTo(WindowsSoundHeaderBytes);
    const WaveFacts wave = CheckWaveHeader(head, std::uint64_t(file.size()));
    // The format found here is a view into head, so head must stay unchanged while it is used.
    const std::optional<Chunks> chunks = wave.playable ? FindChunks(head) : std::nullopt;
    const std::optional<SampleFormat> format = chunks && chunks->format.size() >= WavFormatFieldBytes
                                                   ? FormatOf(chunks->format, wave.bitsPerSample)
                                                   : std::nullopt;
    if (!format)
        return std::nullopt;
    WaveSound sound{*format, wave.sampleRate, wave.channels, wave.durationMs, {}};
    // The data chunk lies within the file (the check saw to it), which is small: the samples are
    // read on from the head, front to back.
    sound.samples = head.substr(chunks->dataOffset, chunks->dataLength);
    if (sound.samples.size() < chunks->dataLength)
        sound.samples += file.readUpTo(chunks->dataLength - sound.samples.size());
    const std::size_t frame = std::size_t(wave.channels) * std::size_t(wave.bitsPerSample / 8);
    // Drops a cut-off last frame: in 16-bit stereo a frame is 4 bytes, so 10 bytes become 8.
    sound.samples.resize(sound.samples.size() / frame * frame);
    if (sound.samples.empty())
        return std::nullopt;
    return sound;
}

} // namespace lumora::x11
