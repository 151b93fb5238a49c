/*
 * Plays generated WAV files through SdlSoundPlayer and judges the result by the time play() takes
 * and by what a recording of the sound server's output contains. initTestCase() writes the files,
 * starts the sink and creates the one player that the tests in this process share. Tests that need
 * a fresh process start this executable again with --play or --loading, and main() sends it to a
 * helper whose printed result the test reads.
 */
#include "platform/soundsdl.h"

#include "support_pulsesink.h"
#include "support_wavfile.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <memory>

using namespace lumora;

namespace {

const char *PlayArgument = "--play";
const char *LoadingArgument = "--loading";

// With wait set, the result covers the whole sound; without it, just the time needed to start it.
qint64 TimedPlay(SoundPlayer &player, const QString &path, bool wait)
{
    QElapsedTimer clock;
    clock.start();
    player.play(path, wait);
    return clock.elapsed();
}

// The helper side: one waiting play in a fresh process, so SDL starts with its environment.
int PlayOnce(const QString &path)
{
    SdlSoundPlayer player;
    // The milliseconds go to standard output, where the parent test parses them.
    std::printf("%lld\n", static_cast<long long>(TimedPlay(player, path, true)));
    return 0;
}

bool SdlIsMapped()
{
    // Linux lists the files mapped into a process here, including libraries loaded at run time. If
    // the list cannot be opened, the answer is false.
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libSDL2");
}

// The helper side: whether SDL is in the process after each step, as three digits.
int ReportLoading(const QString &path)
{
    // Taken before the player exists, so this digit shows whether the executable itself pulls SDL
    // in.
    const bool atStart = SdlIsMapped();
    SdlSoundPlayer player;
    // A missing file must not be reason enough to load SDL.
    player.play(path + QStringLiteral(".missing"), true);
    const bool afterMissing = SdlIsMapped();
    player.play(path, true);
    std::printf("%d%d%d\n", atStart, afterMissing, SdlIsMapped());
    return 0;
}

} // namespace

// Sounds go into a PulseAudio null sink and are measured on a recording of its monitor.
class TestSdlSound : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void waitingPlayLastsTheSoundAndIsHeard_data();
    void waitingPlayLastsTheSoundAndIsHeard();
    void playWithoutWaitingReturnsAtOnceAndIsHeard();
    void newSoundStopsTheOnePlaying();
    void timersRunWhileWaiting();
    void unplayableFileIsSilent_data();
    void unplayableFileIsSilent();
    void withoutSoundServerAWaitingPlayReturnsAtOnce_data();
    void withoutSoundServerAWaitingPlayReturnsAtOnce();
    void sdlIsLoadedWithTheFirstSound();

  private:
    QString file(const QString &name) const { return m_dir.filePath(name); }
    void requireSink();

    QTemporaryDir m_dir;
    // Stays null where PulseAudio is not installed. Members are destroyed in reverse order, so the
    // player declared below goes before the sink it plays into.
    std::unique_ptr<PulseNullSink> m_sink;
    std::unique_ptr<SdlSoundPlayer> m_player;
};

void TestSdlSound::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The numbers are sample rate, bits per sample, channels and length in milliseconds.
    QVERIFY(WriteToneWav(file("tone16.wav"), 44100, 16, 2, 300));
    QVERIFY(WriteToneWav(file("tone8.wav"), 11025, 8, 1, 300));
    QVERIFY(WriteToneWav(file("tone22.wav"), 22050, 16, 1, 300));
    // Two seconds, long enough to tell a sound that was cut short or never waited for from one
    // played to its end.
    QVERIFY(WriteToneWav(file("long.wav"), 22050, 16, 1, 2000));
    // sox makes a compressed copy of the tone. It has to be installed, since a command that cannot
    // be started does not return 0 either.
    QCOMPARE(QProcess::execute("sox", {file("tone22.wav"), "-e", "ima-adpcm", file("adpcm.wav")}), 0);
    QFile garbage(file("garbage.wav"));
    QVERIFY(garbage.open(QIODevice::WriteOnly));
    // The length is passed because the text contains zero bytes, and a plain C string would end at
    // the first of them.
    garbage.write("RIFF\x10\0\0\0WAVEjunkjunkjunk", 20);
    garbage.close();
    // Opening for writing is enough to create a file of zero bytes.
    QFile(file("empty.wav")).open(QIODevice::WriteOnly);

    qunsetenv("SDL_AUDIODRIVER"); // the player's own choice of drivers is what is tested
    if (PulseNullSink::installed()) {
        m_sink = std::make_unique<PulseNullSink>();
        // The sink has to be up before the first sound is played, or there would be nothing to
        // record from.
        QVERIFY2(m_sink->start(), "the PulseAudio null sink did not start");
    }
    m_player = std::make_unique<SdlSoundPlayer>();
}

void TestSdlSound::requireSink()
{
    if (!m_sink) {
        QSKIP("pulseaudio is not installed");
    }
}

void TestSdlSound::waitingPlayLastsTheSoundAndIsHeard_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("16-bit stereo 44.1 kHz") << "tone16.wav";
    QTest::newRow("8-bit mono 11 kHz") << "tone8.wav";
    QTest::newRow("IMA ADPCM 22 kHz") << "adpcm.wav";
}

void TestSdlSound::waitingPlayLastsTheSoundAndIsHeard()
{
    requireSink();
    QFETCH(QString, name);
    // Recording starts before the sound so that its beginning is not lost.
    QVERIFY(m_sink->startRecording(file("heard.wav")));
    const qint64 elapsed = TimedPlay(*m_player, file(name), true);
    const PulseNullSink::Heard heard = m_sink->stopRecording();
    // The tone lasts 300 ms. A play that did not wait would fall below 250 ms, and the upper bound
    // leaves room for opening the device.
    QVERIFY2(elapsed >= 250 && elapsed < 1000, qPrintable(QString::number(elapsed)));
    // Length alone would not reveal a silent output, so the loudness is checked as well.
    QVERIFY2(heard.maxAmplitude > 0.2, qPrintable(QString::number(heard.maxAmplitude)));
    QVERIFY2(heard.seconds > 0.25 && heard.seconds < 0.5, qPrintable(QString::number(heard.seconds)));
}

void TestSdlSound::playWithoutWaitingReturnsAtOnceAndIsHeard()
{
    requireSink();
    QVERIFY(m_sink->startRecording(file("heard.wav")));
    const qint64 elapsed = TimedPlay(*m_player, file("tone16.wav"), false);
    const PulseNullSink::Heard heard = m_sink->stopRecording();
    // The limit is half the tone's 300 ms, so a play that waited for the end cannot pass.
    QVERIFY2(elapsed < 150, qPrintable(QString::number(elapsed)));
    QVERIFY2(heard.maxAmplitude > 0.2, qPrintable(QString::number(heard.maxAmplitude)));
}

void TestSdlSound::newSoundStopsTheOnePlaying()
{
    requireSink();
    QVERIFY(m_sink->startRecording(file("heard.wav")));
    m_player->play(file("long.wav"), false);
    // About 100 ms of the long sound and 300 ms of the tone make roughly 0.4 s, inside the limits
    // checked below.
    QTest::qWait(100);
    m_player->play(file("tone22.wav"), true);
    const PulseNullSink::Heard heard = m_sink->stopRecording();
    // Two seconds of the first sound would have been heard had it gone on.
    QVERIFY2(heard.seconds > 0.3 && heard.seconds < 1.0, qPrintable(QString::number(heard.seconds)));
}

void TestSdlSound::timersRunWhileWaiting()
{
    requireSink();
    bool fired = false;
    // The timer is due after 50 ms, well within the 300 ms tone. It can fire only if play()
    // handles events while it waits, as nothing else here runs the event loop.
    QTimer::singleShot(50, this, [&fired] { fired = true; });
    m_player->play(file("tone22.wav"), true);
    QVERIFY(fired);
}

void TestSdlSound::unplayableFileIsSilent_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("missing") << "missing.wav";
    QTest::newRow("not a WAV file") << "garbage.wav";
    QTest::newRow("empty") << "empty.wav";
}

void TestSdlSound::unplayableFileIsSilent()
{
    QFETCH(QString, name);
    // These files need no sink. The small limit shows that the player gives up at once although it
    // was asked to wait.
    QVERIFY(TimedPlay(*m_player, file(name), true) < 50);
}

void TestSdlSound::withoutSoundServerAWaitingPlayReturnsAtOnce_data()
{
    QTest::addColumn<QByteArray>("driver");
    QTest::newRow("PulseAudio only") << QByteArray("pulseaudio");
    // An empty value stands for leaving SDL_AUDIODRIVER unset.
    QTest::newRow("the player's default drivers") << QByteArray();
}

void TestSdlSound::withoutSoundServerAWaitingPlayReturnsAtOnce()
{
    QFETCH(QByteArray, driver);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Points PulseAudio clients at a socket that does not exist, so connecting fails even while
    // this test's own sink is running.
    environment.insert("PULSE_SERVER", "unix:" + file("no-such-socket"));
    if (driver.isEmpty()) {
        // An inherited value would override the player's own choice, which is what this row is
        // about.
        environment.remove("SDL_AUDIODRIVER");
    } else {
        environment.insert("SDL_AUDIODRIVER", QString::fromLatin1(driver));
    }
    QProcess helper;
    helper.setProcessEnvironment(environment);
    helper.start(QCoreApplication::applicationFilePath(),
                 {QString::fromLatin1(PlayArgument), file("long.wav")});
    QVERIFY(helper.waitForFinished(20000));
    QCOMPARE(helper.exitCode(), 0);
    bool ok = false;
    const int elapsed = helper.readAllStandardOutput().trimmed().toInt(&ok);
    // Without this check, empty or garbled output would be read as 0 and pass the limit below.
    QVERIFY(ok);
    QVERIFY2(elapsed < 1000, qPrintable(QString::number(elapsed))); // the sound lasts 2 s
}

// The window's start must not wait for SDL and its libraries, nor carry them without a sound.
void TestSdlSound::sdlIsLoadedWithTheFirstSound()
{
    // A new process is needed because earlier tests may already have loaded SDL into this one.
    QProcess helper;
    helper.start(QCoreApplication::applicationFilePath(),
                 {QString::fromLatin1(LoadingArgument), file("tone22.wav")});
    QVERIFY(helper.waitForFinished(20000));
    QCOMPARE(helper.exitCode(), 0);
    // The digits stand for the start, after the missing file and after the real sound, so SDL may
    // appear only in the last one.
    QCOMPARE(helper.readAllStandardOutput().trimmed(), QByteArray("001"));
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // The helper options are handled before qExec(), which does not know them. The application
    // object already exists at this point, and the players in the helpers run under it.
    if (argc == 3 && qstrcmp(argv[1], PlayArgument) == 0) {
        return PlayOnce(QString::fromLocal8Bit(argv[2]));
    }
    if (argc == 3 && qstrcmp(argv[1], LoadingArgument) == 0) {
        return ReportLoading(QString::fromLocal8Bit(argv[2]));
    }
    TestSdlSound test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_soundsdl.moc"
