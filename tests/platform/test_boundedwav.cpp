// The sound file's header is checked before anything else, and what is read of it is bounded.
#include "platform/boundedwav.h"

#include <QBuffer>
#include <QTemporaryFile>
#include <QtEndian>
#include <QtTest>

using namespace lumora;

namespace {

// The rows fill this by position, so the order of the fields is part of every row. Left empty, it
// is 16-bit mono PCM at 22050 Hz.
struct Format {
    quint16 tag = 1;
    quint16 channels = 1;
    quint32 rate = 22050;
    quint16 bits = 16;
    int blockAlign = -1; // -1: what the channels and bits make
};

// Gives the low `bytes` bytes of the value, lowest first, for at most 4 bytes: Le(0x55, 2) is 55
// 00.
QByteArray Le(quint32 value, int bytes)
{
    char buffer[4];
    qToLittleEndian(value, buffer);
    return QByteArray(buffer, bytes);
}

// The declared size is separate from the body so that a chunk can lie about its length. An odd
// body gets a zero byte that is not counted: "INFOabc" declares 7 but takes 8 after the chunk's
// 8-byte head.
QByteArray Chunk(const QByteArray &id, const QByteArray &body, quint32 declared)
{
    return id + Le(declared, 4) + body + (body.size() % 2 ? QByteArray(1, '\0') : QByteArray());
}

QByteArray FormatChunk(const Format &f)
{
    // 16-bit stereo makes 2 * 16 / 8 = 4 bytes a frame. For 4-bit mono the division gives 0, so
    // the ADPCM row states its block size itself.
    const quint16 align = f.blockAlign >= 0 ? quint16(f.blockAlign) : quint16(f.channels * f.bits / 8);
    const QByteArray body = Le(f.tag, 2) + Le(f.channels, 2) + Le(f.rate, 4) + Le(f.rate * align, 4) +
                            Le(align, 2) + Le(f.bits, 2);
    return Chunk("fmt ", body, body.size());
}

// A WAV file of `samples` sample bytes whose data chunk declares `declared` of them.
QByteArray Wav(const Format &f, int samples, quint32 declared, const QByteArray &before = {})
{
    // Written without Chunk(), so no padding follows and the sample bytes end the file exactly
    // where the test says.
    const QByteArray data = "data" + Le(declared, 4) + QByteArray(samples, '\x40');
    const QByteArray body = "WAVE" + before + FormatChunk(f) + data;
    return "RIFF" + Le(quint32(body.size()), 4) + body;
}

// QBuffer reads the array in place and needs one it can point to, hence the copy taken by value.
std::optional<WavHeader> HeaderOf(QByteArray bytes)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return ReadWavHeader(buffer);
}

} // namespace

// Follows a sound from its header to the bytes handed on: ReadWavHeader() accepts or refuses,
// SampleBytesToRead() limits the length, and ReadBoundedWav() builds the shortened file. The row
// test covers the first step, the two others the lengths.
class WavHeaderTest : public QObject {
    Q_OBJECT

  private slots:
    void refusesWhatNoSoundIs_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("accepted");
        const auto row = [](const char *name, const QByteArray &bytes, bool accepted) {
            QTest::newRow(name) << bytes << accepted;
        };
        row("16-bit mono 22 kHz", Wav({}, 100, 100), true);
        row("8-bit stereo 11 kHz", Wav({1, 2, 11025, 8}, 100, 100), true);
        row("32-bit float 48 kHz", Wav({3, 2, 48000, 32}, 80, 80), true);
        row("IMA ADPCM", Wav({0x11, 1, 22050, 4, 512}, 512, 512), true);
        // Both ends of the range, 4000 and 192000 Hz, are accepted; the rows with 3999 and 192001
        // lie one outside it. In the same way 8 channels pass and 9 do not.
        row("lowest rate", Wav({1, 1, 4000, 16}, 100, 100), true);
        row("highest rate", Wav({1, 8, 192000, 16}, 160, 160), true);
        row("1 Hz", Wav({1, 1, 1, 8}, 100, 100), false);
        row("just below the lowest rate", Wav({1, 1, 3999, 16}, 100, 100), false);
        row("just above the highest rate", Wav({1, 1, 192001, 16}, 100, 100), false);
        // The block size is given so that the missing channel is the only thing wrong; computed,
        // it would be 0 too.
        row("no channel", Wav({1, 0, 22050, 16, 2}, 100, 100), false);
        row("nine channels", Wav({1, 9, 22050, 16}, 180, 180), false);
        row("12-bit PCM", Wav({1, 1, 22050, 12, 2}, 100, 100), false);
        row("block size that the format cannot have", Wav({1, 1, 22050, 16, 7}, 100, 100), false);
        row("MPEG", Wav({0x55, 2, 44100, 0, 1}, 100, 100), false);
        row("no samples", Wav({}, 0, 0), false);
        row("samples before the format", "RIFF" + Le(36, 4) + "WAVE" + Chunk("data", "abcd", 4), false);
        row("not RIFF", "RIFX" + Wav({}, 100, 100).mid(4), false);
        // The format chunk's body covers bytes 20 to 35, so 30 bytes end in the middle of it.
        row("cut inside the header", Wav({}, 100, 100).left(30), false);
        // The 7-byte body is followed by a padding byte. A reader that did not step over it would
        // look for the format one byte too early.
        row("an unknown chunk first", Wav({}, 100, 100, Chunk("LIST", "INFOabc", 7)), true);
        row("a chunk that claims more than the file", Wav({}, 100, 100, Chunk("junk", "x", 0x7fffffff)),
            false);
        // These chunks are well formed and take only 800 bytes, so the refusal shows that the
        // number of chunks searched is limited, not only their size.
        QByteArray manyChunks;
        for (int i = 0; i < 100; ++i)
            manyChunks += Chunk("pad ", "", 0);
        row("a hundred empty chunks before the format", Wav({}, 100, 100, manyChunks), false);
    }
    void refusesWhatNoSoundIs()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, accepted);
        QCOMPARE(HeaderOf(bytes).has_value(), accepted);
    }

    void takesTheSamplesThereAreInWholeFrames()
    {
        // 1000 bytes declared, 301 there: 300 of them make whole frames of 4 bytes (16-bit stereo).
        const std::optional<WavHeader> header = HeaderOf(Wav({1, 2, 22050, 16}, 301, 1000));
        QVERIFY(header);
        QCOMPARE(header->dataLength, 300);
        // 12 bytes of RIFF head, 24 of format chunk and 8 of data chunk head come before the
        // samples.
        QCOMPARE(header->dataOffset, 44);
        QCOMPARE(SampleBytesToRead(*header), 300);
    }

    void readsNoMoreThanTenSecondsOfAHugeFile()
    {
        // Two gigabytes on the disk (a sparse file), all declared as samples.
        QTemporaryFile file;
        QVERIFY(file.open());
        const Format format{1, 2, 44100, 16};
        // The declared size, nearly 4 GB, exceeds both the file and a signed 32-bit number, so it
        // must be neither believed nor turned negative.
        file.write(Wav(format, 0, 0xfffffff0u));
        QVERIFY(file.resize(qint64(2) << 30));
        const std::optional<WavHeader> header = ReadWavHeader(file);
        QVERIFY(header);
        QCOMPARE(SampleBytesToRead(*header), qint64(44100) * 4 * LongestSoundSeconds);
        const QByteArray wav = ReadBoundedWav(file, *header);
        QCOMPARE(wav.size(), 44 + 44100 * 4 * LongestSoundSeconds);
        // What the decoder gets is a whole file of its own, with sizes that agree.
        const std::optional<WavHeader> again = HeaderOf(wav);
        QVERIFY(again);
        QCOMPARE(again->dataLength, qint64(44100) * 4 * LongestSoundSeconds);
        // The size in the RIFF head leaves out its own first 8 bytes.
        QCOMPARE(qFromLittleEndian<quint32>(wav.constData() + 4), quint32(wav.size() - 8));

        // However fast the rate and wide the frames, no more than the byte bound is read.
        QTemporaryFile wide;
        QVERIFY(wide.open());
        // Frames of 8 * 32 / 8 = 32 bytes at 192000 Hz make 6144000 bytes a second, so here the
        // byte bound is reached before the time bound.
        wide.write(Wav({1, 8, 192000, 32}, 0, 0xfffffff0u));
        QVERIFY(wide.resize(qint64(2) << 30));
        QCOMPARE(SampleBytesToRead(*ReadWavHeader(wide)), LargestSoundBytes);
    }
};

QTEST_MAIN(WavHeaderTest)
#include "test_boundedwav.moc"
