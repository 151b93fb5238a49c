/*
 * Builds a complete mono 16-bit WAV file in memory and writes it in one go. The header goes in
 * first because its sizes follow from the sample count alone, then each sample is appended low
 * byte first.
 */
#include "demo/wavwriter.h"

#include "platform/atomicfile.h"

#include <QByteArray>

namespace lumora::demo {

namespace {

void AppendLe(QByteArray &out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.append(static_cast<char>((value >> (8 * i)) & 0xFF));
}

QByteArray Header(std::uint32_t dataBytes, int sampleRate)
{
    constexpr int channels = 1;
    constexpr int bitsPerSample = 16;
    const std::uint32_t blockAlign = channels * bitsPerSample / 8;

    QByteArray header("RIFF");
    // The RIFF size leaves out its own eight bytes: 4 for "WAVE", 24 for the format chunk and 8
    // for the data chunk's head make 36. With 1000 samples, dataBytes is 2000, this field 2036 and
    // the file 2044 bytes.
    AppendLe(header, 36 + dataBytes, 4);
    header.append("WAVEfmt ");
    AppendLe(header, 16, 4); // size of the PCM format chunk
    AppendLe(header, 1, 2);  // PCM
    AppendLe(header, channels, 2);
    AppendLe(header, static_cast<std::uint32_t>(sampleRate), 4);
    AppendLe(header, static_cast<std::uint32_t>(sampleRate) * blockAlign, 4);
    AppendLe(header, blockAlign, 2);
    AppendLe(header, bitsPerSample, 2);
    header.append("data");
    AppendLe(header, dataBytes, 4);
    return header;
}

} // namespace

bool WriteWav(const QString &path, const std::vector<std::int16_t> &samples, int sampleRate)
{
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    QByteArray bytes = Header(dataBytes, sampleRate);
    // The cast to unsigned keeps the bit pattern of negative samples: -2 becomes 0xFFFE and is
    // stored as FE FF.
    for (std::int16_t sample : samples)
        AppendLe(bytes, static_cast<std::uint16_t>(sample), 2);

    return WriteFileAtomically(path, bytes).ok;
}

} // namespace lumora::demo
