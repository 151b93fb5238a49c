/*
 * Takes the numbers of a WAV header out of raw bytes at fixed offsets; the integer readers check
 * no bounds, so a caller first makes sure the bytes are there.
 */
#include "core/wavformat.h"

namespace lumora {

std::uint16_t LittleEndian16(std::string_view bytes, std::size_t at)
{
    // The uint8_t casts keep bytes of 0x80 and above from turning negative: 44 AC reads as 0xAC44,
    // 44100.
    return std::uint16_t(std::uint8_t(bytes[at]) | (std::uint8_t(bytes[at + 1]) << 8));
}

std::uint32_t LittleEndian32(std::string_view bytes, std::size_t at)
{
    return std::uint32_t(LittleEndian16(bytes, at)) | (std::uint32_t(LittleEndian16(bytes, at + 2)) << 16);
}

bool IsRiffWave(std::string_view head)
{
    return head.size() >= 12 && head.substr(0, 4) == "RIFF" && head.substr(8, 4) == "WAVE";
}

WavFormat ReadWavFormat(std::string_view body)
{
    return WavFormat{LittleEndian16(body, 0), LittleEndian16(body, 2),  LittleEndian32(body, 4),
                     LittleEndian32(body, 8), LittleEndian16(body, 12), LittleEndian16(body, 14)};
}

std::uint16_t ExtensibleSubFormatTag(std::string_view body)
{
    return body.size() < WavExtensibleFormatBytes ? 0 : LittleEndian16(body, 24);
}

} // namespace lumora
