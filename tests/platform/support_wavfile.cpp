/*
 * Generates a sine tone in memory and writes it behind a 44-byte PCM header, with all numbers
 * little-endian as WAV requires. The samples are made first because the header states their size.
 */
#include "support_wavfile.h"

#include <QDataStream>
#include <QFile>

#include <cmath>
#include <numbers>

namespace {

QByteArray ToneSamples(int sampleRate, int bits, int channels, int durationMs, double frequency,
                       double amplitude)
{
    QByteArray samples;
    QDataStream out(&samples, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    // Widened before multiplying so that long tones do not overflow: 44100 Hz for 250 ms gives
    // 11025 frames.
    const qint64 frames = qint64(sampleRate) * durationMs / 1000;
    for (qint64 i = 0; i < frames; ++i) {
        const double phase = 2.0 * std::numbers::pi * frequency * double(i) / sampleRate;
        const double value = amplitude * std::sin(phase);
        for (int c = 0; c < channels; ++c) {
            if (bits == 8) {
                // 8-bit samples are unsigned around 128: full swing reaches from 1 to 255.
                out << quint8(std::lround(128.0 + 127.0 * value));
            } else {
                out << qint16(std::lround(32767.0 * value));
            }
        }
    }
    return samples;
}

} // namespace

bool WriteToneWav(const QString &path, int sampleRate, int bits, int channels, int durationMs,
                  double frequency, double amplitude)
{
    const QByteArray samples = ToneSamples(sampleRate, bits, channels, durationMs, frequency, amplitude);
    // Bytes per frame over all channels: 16-bit stereo gives 2 * 16 / 8 = 4.
    const quint16 blockAlign = quint16(channels * bits / 8);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    QDataStream out(&file);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    // The size counts what follows this field: the 44 header bytes less the first 8, plus the
    // samples.
    out << quint32(36 + samples.size());
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << quint16(channels) << quint32(sampleRate)
        << quint32(sampleRate * blockAlign) << blockAlign << quint16(bits);
    out.writeRawData("data", 4);
    out << quint32(samples.size());
    out.writeRawData(samples.constData(), int(samples.size()));
    return out.status() == QDataStream::Ok;
}
