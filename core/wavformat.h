#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace lumora {

// The pieces of a WAV file that every sound check reads alike. Which formats a player then accepts
// is its own affair: each plays through a different system.
constexpr std::uint16_t WavTagPcm = 0x0001;
constexpr std::uint16_t WavTagMsAdpcm = 0x0002;
constexpr std::uint16_t WavTagFloat = 0x0003;
constexpr std::uint16_t WavTagALaw = 0x0006;
constexpr std::uint16_t WavTagMuLaw = 0x0007;
constexpr std::uint16_t WavTagImaAdpcm = 0x0011;
constexpr std::uint16_t WavTagExtensible = 0xFFFE;

constexpr std::size_t WavFormatFieldBytes = 16;      // the fields every "fmt " chunk holds
constexpr std::size_t WavExtensibleFormatBytes = 40; // with an extensible header's sub-format

std::uint16_t LittleEndian16(std::string_view bytes, std::size_t at);
std::uint32_t LittleEndian32(std::string_view bytes, std::size_t at);

// "RIFF", a size, "WAVE": the first 12 bytes of every WAV file.
bool IsRiffWave(std::string_view head);

// The fields of a "fmt " chunk, as stored.
struct WavFormat {
    std::uint16_t tag = 0;
    int channels = 0;
    std::uint32_t sampleRate = 0;
    std::uint32_t byteRate = 0;
    int blockAlign = 0;
    int bitsPerSample = 0;
};

// `body` holds at least WavFormatFieldBytes.
WavFormat ReadWavFormat(std::string_view body);

// The coding an extensible header names in the first two bytes of its sub-format; 0 when `body`
// is too short to hold one.
std::uint16_t ExtensibleSubFormatTag(std::string_view body);

// Chunks are padded to an even size.
constexpr std::uint64_t PaddedChunkSize(std::uint32_t size)
{
    return std::uint64_t(size) + (size & 1u);
}

} // namespace lumora
