/*
 * Tells which sounds of the program directory one of the players would refuse or cut short.
 * CheckSounds looks up each name and puts the file to two independent verdicts, one for each
 * player, since the two accept different formats and sizes. A verdict is a sentence for the
 * author, and an empty one means there is nothing to report.
 */
#include "medium/soundcheck.h"

#include "core/windowswave.h"
#include "platform/boundedwav.h"

#include <QFile>
#include <QFileInfo>

namespace lumora {

namespace {

const char *const SoundNames[] = {"start.wav", "over.wav", "click.wav", "change.wav", "exit.wav"};

// Counts 1024 * 1024 bytes to the megabyte and keeps one decimal: 1572864 bytes give "1.5 MB".
QString Megabytes(double bytes)
{
    return QString::number(bytes / (1024.0 * 1024.0), 'f', 1) + QStringLiteral(" MB");
}

// The Linux player reads the header itself and hands SDL at most its first seconds.
QString LinuxVerdict(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("the Linux player cannot read it");
    const std::optional<WavHeader> header = ReadWavHeader(file);
    if (!header) {
        return QStringLiteral("the Linux player will not play it: it is not a WAV file of a format it "
                              "plays (PCM, float, ADPCM, A-law or mu-law; %1 to %2 Hz; 1 to %3 channels)")
            .arg(LowestSampleRate)
            .arg(HighestSampleRate)
            .arg(MostChannels);
    }
    // Fewer bytes to read than the header announces means that the end of the sound is not heard.
    if (SampleBytesToRead(*header) < header->dataLength) {
        return QStringLiteral("the Linux player plays only its first %1 seconds (and at most %2 of samples)")
            .arg(LongestSoundSeconds)
            .arg(Megabytes(double(LargestSoundBytes)));
    }
    return {};
}

// Gives the reason that CheckWaveHeader finds from the first bytes and the size of the whole file;
// the samples are not read in full.
QString WindowsVerdict(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("the Windows player cannot read it");
    const QByteArray head = file.read(qint64(WindowsSoundHeaderBytes));
    const WaveFacts facts =
        CheckWaveHeader(std::string_view(head.constData(), size_t(head.size())), std::uint64_t(file.size()));
    switch (facts.refusal) {
    case WaveRefusal::None:
        return {};
    case WaveRefusal::Size:
        return QStringLiteral("the Windows player will not play it: at %1 it is bigger than %2")
            .arg(Megabytes(double(file.size())), Megabytes(double(WindowsLargestSoundFile)));
    case WaveRefusal::Length:
        return QStringLiteral("the Windows player will not play it: it lasts %1 s, more than %2 s")
            .arg(facts.durationMs / 1000)
            .arg(WindowsLongestSoundMs / 1000);
    // Leaves the switch for the message about the format, which thus also ends the function for a
    // value without a case.
    case WaveRefusal::Format:
        break;
    }
    return QStringLiteral("the Windows player will not play it: it is not a WAV file of PCM or float "
                          "samples (8 to 32 bits, 1 to 8 channels, %1 to %2 Hz)")
        .arg(WindowsLowestSampleRate)
        .arg(WindowsHighestSampleRate);
}

} // namespace

QList<Problem> CheckSounds(const MediumPlace &place, const FolderNames &names)
{
    QList<Problem> problems;
    for (const char *name : SoundNames) {
        const QString path = FindCaseInsensitive(place.programDir, QLatin1String(name), names);
        // A sound that is not there is no problem, and neither is a folder with its name.
        if (path.isEmpty() || !QFileInfo(path).isFile())
            continue;
        // Both verdicts are always asked for, so one file can give two problems, the Linux one
        // first.
        for (const QString &verdict : {LinuxVerdict(path), WindowsVerdict(path)}) {
            if (!verdict.isEmpty()) {
                problems.append(Problem{ProblemCode::SoundUnplayable, place.shown(path), 0, verdict});
            }
        }
    }
    return problems;
}

} // namespace lumora
