/*
 * Checks how menu sounds are played: how long a play call takes, what is then heard, and which
 * files stay silent. The setup writes tone files into a temporary directory and starts a
 * PulseAudio null sink where one is installed; the tests record around a play call and judge
 * length and loudness. Two tests need a fresh process, so the program starts itself again with a
 * special argument, and main then runs a small helper instead of the tests. The helper answers on
 * standard output, which the test parses.
 */
#include "x11/menusound.h"

#include "tests/platform/support_pulsesink.h"
#include "tests/platform/support_wavfile.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <memory>

using namespace lumora;

namespace {

const char *PlayArgument = "--play";
const char *LoadingArgument = "--loading";

// Milliseconds spent inside play alone: about the sound's length when waiting, only the time to
// get it going when not.
qint64 TimedPlay(x11::MenuSound &sound, const QString &path, bool wait,
                 const std::function<void()> &whileWaiting = {})
{
    QElapsedTimer clock;
    clock.start();
    sound.play(path.toStdString(), wait, whileWaiting);
    return clock.elapsed();
}

// The helper side: one waiting play in a fresh process, with the environment it was given.
int PlayOnce(const QString &path)
{
    // The number must be all that reaches standard output, since the parent turns the whole output
    // into an integer.
    x11::MenuSound sound;
    std::printf("%lld\n", static_cast<long long>(TimedPlay(sound, path, true)));
    return 0;
}

// Linux lists the files mapped into a process here, so a library loaded at run time shows up as
// well as a linked one. A list that can't be opened counts as not mapped.
bool PulseIsMapped()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libpulse-simple");
}

// The helper side: whether PulseAudio is in the process after each step, as three digits.
int ReportLoading(const QString &path)
{
    // Taken before the MenuSound exists, so a library linked into the program itself would already
    // show as 1.
    const bool atStart = PulseIsMapped();
    x11::MenuSound sound;
    sound.play((path + QStringLiteral(".missing")).toStdString(), true);
    const bool afterMissing = PulseIsMapped();
    sound.play(path.toStdString(), true);
    std::printf("%d%d%d\n", atStart, afterMissing, PulseIsMapped());
    return 0;
}

} // namespace

// Sounds go into a PulseAudio null sink and are measured on a recording of its monitor.
class TestMenuSound : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void waitingPlayLastsTheSoundAndIsHeard_data();
    void waitingPlayLastsTheSoundAndIsHeard();
    void theWindowIsCalledWhileASoundIsWaitedFor();
    void playWithoutWaitingReturnsAtOnceAndIsHeard();
    void newSoundStopsTheOnePlaying();
    void whatIsNoShortSoundIsSilent();
    void withoutSoundServerAWaitingPlayReturnsAtOnce();
    void pulseIsLoadedWithTheFirstSound();

  private:
    QString file(const QString &name) const { return m_dir.filePath(name); }
    void requireSink();

    // Members are destroyed in reverse order: the sound goes first, then the sink, and the
    // directory with the files last.
    QTemporaryDir m_dir;
    // Stays null where PulseAudio is not installed.
    std::unique_ptr<PulseNullSink> m_sink;
    std::unique_ptr<x11::MenuSound> m_sound;
};

void TestMenuSound::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The numbers are sample rate, bits, channels and milliseconds.
    QVERIFY(WriteToneWav(file("tone16.wav"), 44100, 16, 2, 300));
    QVERIFY(WriteToneWav(file("tone8.wav"), 11025, 8, 1, 300));
    QVERIFY(WriteToneWav(file("tone22.wav"), 22050, 16, 1, 300));
    QVERIFY(WriteToneWav(file("long.wav"), 22050, 16, 1, 2000));
    QVERIFY(WriteToneWav(file("toolong.wav"), 8000, 8, 1, 31000));
    // A sox that can't be started gives a negative result, so its absence fails the setup.
    QCOMPARE(QProcess::execute("sox", {file("tone22.wav"), "-b", "24", file("tone24.wav")}), 0);
    QCOMPARE(
        QProcess::execute("sox", {file("tone22.wav"), "-e", "floating-point", "-b", "32", file("float.wav")}),
        0);
    QCOMPARE(QProcess::execute("sox", {file("tone22.wav"), "-e", "ima-adpcm", file("adpcm.wav")}), 0);
    QFile garbage(file("garbage.wav"));
    QVERIFY(garbage.open(QIODevice::WriteOnly));
    // The length is given because the text holds NUL bytes; measured as a C string it would end
    // after 5.
    garbage.write("RIFF\x10\0\0\0WAVEjunkjunkjunk", 20);
    garbage.close();
    QFile(file("empty.wav")).open(QIODevice::WriteOnly);
    QFile cut(file("cut.wav"));
    QVERIFY(cut.open(QIODevice::WriteOnly));
    // The samples alone take 22050 x 0.3 x 2 = 13230 bytes, so the first 2000 bytes cut well into
    // them.
    QFile whole(file("tone22.wav"));
    QVERIFY(whole.open(QIODevice::ReadOnly));
    cut.write(whole.read(2000)); // the data chunk promises more than the file holds
    cut.close();

    if (PulseNullSink::installed()) {
        m_sink = std::make_unique<PulseNullSink>();
        QVERIFY2(m_sink->start(), "the PulseAudio null sink did not start");
    }
    m_sound = std::make_unique<x11::MenuSound>();
}

void TestMenuSound::requireSink()
{
    if (!m_sink)
        QSKIP("pulseaudio is not installed");
}

void TestMenuSound::waitingPlayLastsTheSoundAndIsHeard_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("16-bit stereo 44.1 kHz") << "tone16.wav";
    QTest::newRow("8-bit mono 11 kHz") << "tone8.wav";
    QTest::newRow("24-bit mono 22 kHz") << "tone24.wav";
    QTest::newRow("32-bit float mono 22 kHz") << "float.wav";
}

void TestMenuSound::waitingPlayLastsTheSoundAndIsHeard()
{
    requireSink();
    QFETCH(QString, name);
    QVERIFY(m_sink->startRecording(file("heard.wav")));
    const qint64 elapsed = TimedPlay(*m_sound, file(name), true);
    const PulseNullSink::Heard heard = m_sink->stopRecording();
    // The tone lasts 300 ms: under 250 the call did not wait for its end, while the upper bound
    // leaves room for a slow start.
    QVERIFY2(elapsed >= 250 && elapsed < 1500, qPrintable(QString::number(elapsed)));
    QVERIFY2(heard.maxAmplitude > 0.2, qPrintable(QString::number(heard.maxAmplitude)));
    QVERIFY2(heard.seconds > 0.25 && heard.seconds < 0.5, qPrintable(QString::number(heard.seconds)));
}

void TestMenuSound::theWindowIsCalledWhileASoundIsWaitedFor()
{
    requireSink();
    int calls = 0;
    // At one call every 20 ms, 300 ms give about 15; asking for 5 tolerates a busy machine.
    m_sound->play(file("tone22.wav").toStdString(), true, [&calls] { ++calls; });
    QVERIFY2(calls >= 5, qPrintable(QString::number(calls))); // every ~20 ms of 300
}

void TestMenuSound::playWithoutWaitingReturnsAtOnceAndIsHeard()
{
    requireSink();
    QVERIFY(m_sink->startRecording(file("heard.wav")));
    const qint64 elapsed = TimedPlay(*m_sound, file("tone16.wav"), false);
    const PulseNullSink::Heard heard = m_sink->stopRecording();
    // Half the tone's 300 ms, so a call that waited for the end would fail.
    QVERIFY2(elapsed < 150, qPrintable(QString::number(elapsed)));
    QVERIFY2(heard.maxAmplitude > 0.2, qPrintable(QString::number(heard.maxAmplitude)));
}

void TestMenuSound::newSoundStopsTheOnePlaying()
{
    requireSink();
    QVERIFY(m_sink->startRecording(file("heard.wav")));
    m_sound->play(file("long.wav").toStdString(), false);
    QTest::qWait(100);
    // Waiting here keeps the recording open until the second sound ends: about 0.1 + 0.3 = 0.4 s
    // in all. Played one after the other, the two would give 2.3 s.
    m_sound->play(file("tone22.wav").toStdString(), true);
    const PulseNullSink::Heard heard = m_sink->stopRecording();
    // Two seconds of the first sound would have been heard had it gone on.
    QVERIFY2(heard.seconds > 0.3 && heard.seconds < 1.0, qPrintable(QString::number(heard.seconds)));
}

void TestMenuSound::whatIsNoShortSoundIsSilent()
{
    if (m_sink)
        QVERIFY(m_sink->startRecording(file("heard.wav")));
    // The last name is the directory itself. All are played with waiting on, so a file wrongly
    // accepted would also show in the time taken, 31 s for the longest.
    for (const char *name :
         {"missing.wav", "garbage.wav", "empty.wav", "cut.wav", "adpcm.wav", "toolong.wav", "."}) {
        QVERIFY2(TimedPlay(*m_sound, file(name), true) < 50, name);
    }
    if (m_sink)
        QCOMPARE(m_sink->stopRecording().maxAmplitude, 0.0);
}

void TestMenuSound::withoutSoundServerAWaitingPlayReturnsAtOnce()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Nothing creates this socket, so the helper finds no server there, while this process keeps
    // its own environment and sink.
    environment.insert("PULSE_SERVER", "unix:" + file("no-such-socket"));
    QProcess helper;
    helper.setProcessEnvironment(environment);
    helper.start(QCoreApplication::applicationFilePath(),
                 {QString::fromLatin1(PlayArgument), file("long.wav")});
    QVERIFY(helper.waitForFinished(20000));
    QCOMPARE(helper.exitStatus(), QProcess::NormalExit);
    QCOMPARE(helper.exitCode(), 0);
    bool ok = false;
    // Without the check of ok, empty or garbled output would read as 0 and pass the time limit.
    const int elapsed = helper.readAllStandardOutput().trimmed().toInt(&ok);
    QVERIFY(ok);
    QVERIFY2(elapsed < 1000, qPrintable(QString::number(elapsed))); // the sound lasts 2 s
}

// The window's start must not wait for PulseAudio, nor carry it without a sound.
void TestMenuSound::pulseIsLoadedWithTheFirstSound()
{
    // A new process is needed because earlier tests have already played sounds in this one.
    QProcess helper;
    helper.start(QCoreApplication::applicationFilePath(),
                 {QString::fromLatin1(LoadingArgument), file("tone22.wav")});
    QVERIFY(helper.waitForFinished(20000));
    QCOMPARE(helper.exitCode(), 0);
    // Not mapped at the start, still not after a missing file, mapped once a real sound was
    // played.
    QCOMPARE(helper.readAllStandardOutput().trimmed(), QByteArray("001"));
}

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    // The helper arguments are handled before Qt Test sees the command line, as it would reject
    // them as unknown options.
    if (argc == 3 && qstrcmp(argv[1], PlayArgument) == 0)
        return PlayOnce(QString::fromLocal8Bit(argv[2]));
    if (argc == 3 && qstrcmp(argv[1], LoadingArgument) == 0)
        return ReportLoading(QString::fromLocal8Bit(argv[2]));
    TestMenuSound test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_menusound.moc"
