// bench_firstframe X Y RRGGBB COMMAND [ARGUMENTS...]: starts COMMAND and prints the milliseconds
// until the screen pixel (X, Y) shows the colour RRGGBB, that is until the program's window is
// mapped and painted, and then the program's peak resident memory. Output:
//   first_frame_ms=N peak_rss_kb=N

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTextStream>
#include <QThread>

namespace {

constexpr qint64 TimeoutMs = 10000;
// Read the peak a while after the first frame: the program goes on starting up behind it.
constexpr unsigned long SettleMs = 1000;

QRgb ScreenPixel(QScreen *screen, int x, int y)
{
    return screen->grabWindow(0, x, y, 1, 1).toImage().pixel(0, 0) & 0xFFFFFF;
}

qint64 PeakResidentKb(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    static const QRegularExpression hwm(QStringLiteral("^VmHWM:\\s+(\\d+)\\s+kB"),
                                        QRegularExpression::MultilineOption);
    const auto match = hwm.match(QString::fromLatin1(status.readAll()));
    return match.hasMatch() ? match.captured(1).toLongLong() : -1;
}

void Stop(QProcess &process)
{
    process.terminate();
    if (!process.waitForFinished(3000)) {
        process.kill();
        process.waitForFinished(3000);
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QStringList args = QGuiApplication::arguments();
    bool xOk = false, yOk = false, colourOk = false;
    const int x = args.value(1).toInt(&xOk);
    const int y = args.value(2).toInt(&yOk);
    const QRgb colour = args.value(3).toUInt(&colourOk, 16);
    if (args.size() < 5 || !xOk || !yOk || !colourOk) {
        err << "usage: bench_firstframe X Y RRGGBB COMMAND [ARGUMENTS...]\n";
        return 2;
    }
    QScreen *screen = QGuiApplication::primaryScreen();
    if (ScreenPixel(screen, x, y) == colour) {
        err << "bench_firstframe: the pixel shows the colour before the program starts\n";
        return 1;
    }

    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    QElapsedTimer clock;
    clock.start();
    process.start(args[4], args.mid(5));
    while (ScreenPixel(screen, x, y) != colour) {
        if (clock.elapsed() > TimeoutMs || process.waitForFinished(0)) {
            err << "bench_firstframe: no first frame from " << args[4] << '\n';
            Stop(process);
            return 1;
        }
        QThread::usleep(500);
    }
    const qint64 firstFrameMs = clock.elapsed();
    QThread::msleep(SettleMs);
    const qint64 peakKb = PeakResidentKb(process.processId());
    Stop(process);
    out << "first_frame_ms=" << firstFrameMs << " peak_rss_kb=" << peakKb << '\n';
    return 0;
}
