/*
 * Runs a private PulseAudio daemon, records what is played into its null sink and measures the
 * recording with sox. start() must succeed before anything is recorded or played, because it sets
 * the environment through which clients find this daemon. startRecording() leaves parecord running
 * while the sound plays; stopRecording() ends it and reads loudness and length from sox's text
 * output. The destructor stops whatever is still running.
 */
#include "support_pulsesink.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

namespace {

// Sound reaches a recording of the monitor late: end it only after this much more.
constexpr int RecordingTailMs = 2200;

double StatValue(const QString &statOutput, const QString &label)
{
    // The label is escaped because "Length (seconds)" has parentheses that would otherwise form a
    // group. A missing line captures nothing and so gives 0.
    const QRegularExpression line(QRegularExpression::escape(label) + QStringLiteral(R"(:\s*(-?[0-9.]+))"));
    return line.match(statOutput).captured(1).toDouble();
}

// `sox ... stat` of the recording, with silence trimmed off both ends when asked.
QString SoxStat(const QString &wavPath, bool trimSilence)
{
    QStringList arguments{wavPath, QStringLiteral("-n")};
    if (trimSilence) {
        // The silence effect trims only the start, so the sound is reversed, trimmed again and
        // turned back. Anything below 2% counts as silence.
        arguments << QStringLiteral("silence") << QStringLiteral("1") << QStringLiteral("0.005")
                  << QStringLiteral("2%") << QStringLiteral("reverse") << QStringLiteral("silence")
                  << QStringLiteral("1") << QStringLiteral("0.005") << QStringLiteral("2%")
                  << QStringLiteral("reverse");
    }
    arguments << QStringLiteral("stat");
    QProcess sox;
    sox.start(QStringLiteral("sox"), arguments);
    sox.waitForFinished(30000);
    // The stat effect prints its figures to standard error.
    return QString::fromLocal8Bit(sox.readAllStandardError());
}

// Gives -1 when the program did not start, crashed or took over 30 seconds, so that only 0 means
// success.
int RunQuietly(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit) {
        return -1;
    }
    return process.exitCode();
}

} // namespace

PulseNullSink::~PulseNullSink()
{
    // The recorder goes first, as it is a client of the daemon.
    if (m_recorder.state() != QProcess::NotRunning) {
        m_recorder.kill();
        m_recorder.waitForFinished(5000);
    }
    if (m_running) {
        // Finds the daemon through the runtime folder, so the environment must still be the one
        // set by start().
        RunQuietly(QStringLiteral("pulseaudio"), {QStringLiteral("--kill")});
    }
}

bool PulseNullSink::installed()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pulseaudio")).isEmpty();
}

bool PulseNullSink::start()
{
    const QString runtime = m_dir.filePath(QStringLiteral("runtime"));
    const QString home = m_dir.filePath(QStringLiteral("home"));
    if (!m_dir.isValid() || !QDir().mkpath(runtime) || !QDir().mkpath(home) ||
        !QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)) {
        return false;
    }
    qputenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit());
    qputenv("HOME", home.toLocal8Bit());
    // Either variable could lead clients to another server than the one in the private folder.
    qunsetenv("PULSE_SERVER");
    qunsetenv("PULSE_RUNTIME_PATH");
    // Without norewinds a short sound takes seconds to come out and the monitor stays silent.
    const int code =
        RunQuietly(QStringLiteral("pulseaudio"),
                   {QStringLiteral("-D"), QStringLiteral("-n"), QStringLiteral("--exit-idle-time=-1"),
                    QStringLiteral("--load=module-native-protocol-unix"),
                    QStringLiteral("--load=module-null-sink sink_name=ci norewinds=1")});
    if (code != 0) {
        return false;
    }
    // Set before the daemon answers, so that the destructor stops it even if the wait below fails.
    m_running = true;
    // The daemon may not accept clients at once: up to 50 tries with 100 ms between them, about
    // five seconds plus the time of the calls.
    for (int attempt = 0; attempt < 50; ++attempt) {
        if (RunQuietly(QStringLiteral("pactl"), {QStringLiteral("info")}) == 0) {
            return true;
        }
        QTest::qWait(100);
    }
    return false;
}

bool PulseNullSink::startRecording(const QString &wavPath)
{
    m_recording = wavPath;
    m_recorder.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_recorder.start(QStringLiteral("parecord"),
                     {QStringLiteral("--device=ci.monitor"), QStringLiteral("--file-format=wav"), wavPath});
    if (!m_recorder.waitForStarted(5000)) {
        return false;
    }
    QTest::qWait(500); // connected and recording before the sound starts
    // A recorder that could not connect has exited by now.
    return m_recorder.state() == QProcess::Running;
}

PulseNullSink::Heard PulseNullSink::stopRecording()
{
    QTest::qWait(RecordingTailMs);
    // A polite end first, which lets parecord finish the file; it is killed only after five
    // seconds.
    m_recorder.terminate();
    if (!m_recorder.waitForFinished(5000)) {
        m_recorder.kill();
        m_recorder.waitForFinished(5000);
    }
    Heard heard;
    heard.maxAmplitude = StatValue(SoxStat(m_recording, false), QStringLiteral("Maximum amplitude"));
    // In a silent recording there is nothing to measure, and the length stays 0.
    if (heard.maxAmplitude > 0.0) {
        heard.seconds = StatValue(SoxStat(m_recording, true), QStringLiteral("Length (seconds)"));
    }
    return heard;
}
