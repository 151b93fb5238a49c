#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <optional>

class QIODevice;

namespace lumora {

// The menu's sounds are short: no more than this much of one is read and played.
constexpr int LongestSoundSeconds = 10;
constexpr qint64 LargestSoundBytes = qint64(8) * 1024 * 1024; // of samples, whatever their format

// Sample rates, sizes and channel counts outside these are no sound that anyone made or hears:
// such a file is refused before anything of it is played.
constexpr int LowestSampleRate = 4000;
constexpr int HighestSampleRate = 192000;
constexpr int MostChannels = 8;

enum class WavEncoding { Pcm, Float, MsAdpcm, ImaAdpcm, ALaw, MuLaw };

// What the header of a WAV file says, checked: where its samples lie and how they are coded.
struct WavHeader {
    WavEncoding encoding = WavEncoding::Pcm;
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0; // as stored: 4 for ADPCM
    int blockAlign = 0;
    QByteArray formatChunk; // the body of the "fmt " chunk, as read
    qint64 dataOffset = 0;  // of the first sample byte in the file
    qint64 dataLength = 0;  // the sample bytes there are, within the file
};

// Reads the chunks before the samples, and no sample. Nothing when the file is no WAV file of a
// format above: PCM of 8, 16, 24 or 32 bits, 32-bit float, Microsoft or IMA ADPCM, A-law, mu-law,
// 1 to MostChannels channels, LowestSampleRate to HighestSampleRate Hz.
std::optional<WavHeader> ReadWavHeader(QIODevice &file);

// How many sample bytes of the file are read: all of them, up to LongestSoundSeconds of sound
// and LargestSoundBytes, in whole blocks.
qint64 SampleBytesToRead(const WavHeader &header);

// A WAV file in memory that holds the header's format and the samples read: the whole of what a
// decoder is handed.
QByteArray ReadBoundedWav(QIODevice &file, const WavHeader &header);

} // namespace lumora
