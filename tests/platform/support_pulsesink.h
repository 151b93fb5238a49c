#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// A PulseAudio daemon of our own with one null sink, "ci", whose monitor can be recorded.
// It runs in a private runtime and home folder, set in this process's environment, and is
// stopped with the object.
class PulseNullSink {
  public:
    struct Heard {
        double maxAmplitude = 0.0; // 0..1
        double seconds = 0.0;      // from the first to the last sample that is not silence
    };

    ~PulseNullSink();
    static bool installed();
    bool start();

    bool startRecording(const QString &wavPath);
    // Ends the recording after the sink's latency has passed and measures what was heard.
    Heard stopRecording();

  private:
    QTemporaryDir m_dir;
    QProcess m_recorder;
    QString m_recording;
    bool m_running = false;
};
