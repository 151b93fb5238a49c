/*
 * Checks a WAV file's header before any sample is read, then builds a small WAV file in memory
 * from the checked parts. ReadWavHeader walks the chunks and yields a WavHeader, which
 * SampleBytesToRead and ReadBoundedWav rely on without checking it again. The device must be
 * seekable, since both readers position it themselves. Sizes stored in the file are limited to
 * what the file really holds, and the sizes written to the copy are computed from the bytes it
 * contains.
 */
#include "platform/boundedwav.h"

#include "core/wavformat.h"

#include <QIODevice>
#include <QtEndian>

#include <algorithm>

namespace lumora {

namespace {

constexpr int ChunksBeforeSamples = 64; // a file of endless tiny chunks is no sound
constexpr quint32 SmallestFormatChunk = WavFormatFieldBytes;
constexpr quint32 LargestFormatChunk = 1024;

std::string_view View(const QByteArray &bytes)
{
    return std::string_view(bytes.constData(), std::size_t(bytes.size()));
}

bool ReadExactly(QIODevice &file, QByteArray &bytes, qint64 count)
{
    bytes = file.read(count);
    return bytes.size() == count;
}

// The coding and the sample sizes it comes in.
std::optional<WavEncoding> EncodingOf(quint16 tag, int bits)
{
    switch (tag) {
    case WavTagPcm:
        if (bits == 8 || bits == 16 || bits == 24 || bits == 32)
            return WavEncoding::Pcm;
        break;
    case WavTagFloat:
        if (bits == 32)
            return WavEncoding::Float;
        break;
    case WavTagMsAdpcm:
        if (bits == 4)
            return WavEncoding::MsAdpcm;
        break;
    case WavTagImaAdpcm:
        if (bits == 4)
            return WavEncoding::ImaAdpcm;
        break;
    case WavTagALaw:
        if (bits == 8)
            return WavEncoding::ALaw;
        break;
    case WavTagMuLaw:
        if (bits == 8)
            return WavEncoding::MuLaw;
        break;
    default:
        break;
    }
    return std::nullopt;
}

bool IsBlockCoded(WavEncoding encoding)
{
    return encoding == WavEncoding::MsAdpcm || encoding == WavEncoding::ImaAdpcm;
}

bool ParseFormat(const QByteArray &body, WavHeader &header)
{
    const WavFormat format = ReadWavFormat(View(body));
    // An extensible format keeps its real coding tag further inside the chunk, so that one is
    // looked up and must pass the same test as a plain tag.
    const quint16 tag = format.tag == WavTagExtensible ? ExtensibleSubFormatTag(View(body)) : format.tag;
    header.channels = format.channels;
    const quint32 rate = format.sampleRate;
    header.blockAlign = format.blockAlign;
    header.bitsPerSample = format.bitsPerSample;
    const std::optional<WavEncoding> encoding = EncodingOf(tag, header.bitsPerSample);
    // The rate is compared while still unsigned: a stored value above the range of int would turn
    // negative if converted first. The zero test on blockAlign protects the remainders taken by it
    // later.
    if (!encoding || header.channels < 1 || header.channels > MostChannels ||
        rate < quint32(LowestSampleRate) || rate > quint32(HighestSampleRate) || header.blockAlign == 0)
        return false;
    header.encoding = *encoding;
    header.sampleRate = int(rate);
    // Uncompressed and A-law or mu-law blocks hold one sample per channel, so 16-bit stereo must
    // give 2 * 16 / 8 = 4. An ADPCM block packs many samples and has no such fixed size.
    if (!IsBlockCoded(header.encoding) && header.blockAlign != header.channels * header.bitsPerSample / 8)
        return false;
    header.formatChunk = body;
    return true;
}

} // namespace

std::optional<WavHeader> ReadWavHeader(QIODevice &file)
{
    QByteArray riff;
    if (!file.seek(0) || !ReadExactly(file, riff, 12) || !IsRiffWave(View(riff)))
        return std::nullopt;
    WavHeader header;
    bool haveFormat = false;
    for (int chunk = 0; chunk < ChunksBeforeSamples; ++chunk) {
        QByteArray head;
        if (!ReadExactly(file, head, 8))
            return std::nullopt;
        const QByteArray id = head.left(4);
        const quint32 size = LittleEndian32(View(head), 4);
        if (id == "fmt ") {
            QByteArray body;
            if (haveFormat || size < SmallestFormatChunk || size > LargestFormatChunk ||
                !ReadExactly(file, body, size) || !ParseFormat(body, header))
                return std::nullopt;
            haveFormat = true;
            // Chunks start at even offsets: after a body of odd length one pad byte, not counted
            // in its size, has to be skipped or the next chunk id would be read one byte early.
            if (size % 2 != 0 && !file.seek(file.pos() + 1))
                return std::nullopt;
        } else if (id == "data") {
            if (!haveFormat)
                return std::nullopt;
            header.dataOffset = file.pos();
            // The stored size may exceed what is left of the file. With 1000 stated, 602 bytes
            // left and blocks of 4, the length becomes 602 and then 600, so no partial block
            // reaches the decoder.
            header.dataLength = std::min<qint64>(size, file.size() - header.dataOffset);
            header.dataLength -= header.dataLength % header.blockAlign;
            if (header.dataLength <= 0)
                return std::nullopt;
            return header;
        } else {
            const qint64 next = file.pos() + qint64(PaddedChunkSize(size));
            // The end is compared explicitly because a seek beyond the end of a file can succeed.
            if (next > file.size() || !file.seek(next))
                return std::nullopt;
        }
    }
    return std::nullopt;
}

qint64 SampleBytesToRead(const WavHeader &header)
{
    // A coded sample takes less than a byte; counting a byte is a bound that holds for every coding.
    const qint64 bytesPerSecond =
        qint64(header.sampleRate) * header.channels * std::max(8, header.bitsPerSample) / 8;
    // 16-bit stereo at 44100 Hz makes 176400 bytes a second, so ten seconds, 1764000 bytes, is the
    // bound. Eight channels of 32 bits at 192000 Hz would reach 61440000, and there
    // LargestSoundBytes decides.
    qint64 bound = std::min(bytesPerSecond * LongestSoundSeconds, LargestSoundBytes);
    bound -= bound % header.blockAlign;
    return std::min(header.dataLength, bound);
}

QByteArray ReadBoundedWav(QIODevice &file, const WavHeader &header)
{
    const qint64 count = SampleBytesToRead(header);
    QByteArray samples;
    if (!file.seek(header.dataOffset) || !ReadExactly(file, samples, count))
        return {};
    QByteArray format = header.formatChunk;
    // The pad byte counts in the RIFF size but not in the chunk's own size, which is why the
    // latter is taken from header.formatChunk.
    if (format.size() % 2 != 0)
        format.append('\0');
    QByteArray wav;
    wav.reserve(44 + format.size() + samples.size());
    const auto put32 = [&wav](quint32 value) {
        char bytes[4];
        qToLittleEndian(value, bytes);
        wav.append(bytes, 4);
    };
    wav.append("RIFF");
    put32(quint32(4 + 8 + format.size() + 8 + samples.size()));
    wav.append("WAVE");
    wav.append("fmt ");
    put32(quint32(header.formatChunk.size()));
    wav.append(format);
    wav.append("data");
    put32(quint32(samples.size()));
    wav.append(samples);
    return wav;
}

} // namespace lumora
