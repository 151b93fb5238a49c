// bench_firstframe X Y RRGGBB COMMAND [ARGUMENTS...]: starts COMMAND and prints the milliseconds
// until the X server maps a window of it (a top-level window of at least 64 x 64 pixels: the
// program has started and made its window) and until the screen pixel (X, Y) shows the colour
// RRGGBB (the window is painted), the CPU time its threads had used by then, and then the program's
// peak resident memory. Output:
//   first_frame_ms=N peak_rss_kb=N mapped_ms=N cpu_us=N

#include <QDir>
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

#include <xcb/xcb.h>

#include <cstdlib>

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

// The CPU time of all the process's threads so far, as the scheduler counts it (user and system,
// in nanoseconds), in microseconds.
qint64 CpuMicroseconds(qint64 pid)
{
    const QString tasks = QStringLiteral("/proc/%1/task").arg(pid);
    qint64 nanoseconds = 0;
    for (const QString &task : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile schedstat(tasks + QLatin1Char('/') + task + QStringLiteral("/schedstat"));
        if (schedstat.open(QIODevice::ReadOnly))
            nanoseconds += schedstat.readAll().split(' ').value(0).toLongLong();
    }
    return nanoseconds / 1000;
}

void Stop(QProcess &process)
{
    process.terminate();
    if (!process.waitForFinished(3000)) {
        process.kill();
        process.waitForFinished(3000);
    }
}

// Watches the screen's top-level windows on a connection of its own (Qt reads its own connection on
// a thread of its own), and tells when the first large enough window was mapped.
class MapWatch {
  public:
    MapWatch()
    {
        m_connection = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(m_connection))
            return;
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(m_connection);
    }
    ~MapWatch() { xcb_disconnect(m_connection); }
    // Passes over what was mapped so far: it is not the program's.
    void forget()
    {
        mapped();
        m_mapped = false;
    }
    // Reads the events that came in; true once a window of at least 64 x 64 was mapped.
    bool mapped()
    {
        while (!m_mapped) {
            xcb_generic_event_t *event = xcb_poll_for_event(m_connection);
            if (!event)
                break;
            if ((event->response_type & 0x7F) == XCB_MAP_NOTIFY)
                m_mapped = isLarge(reinterpret_cast<xcb_map_notify_event_t *>(event)->window);
            std::free(event);
        }
        return m_mapped;
    }

  private:
    bool isLarge(xcb_window_t window)
    {
        xcb_get_geometry_reply_t *geometry =
            xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, window), nullptr);
        const bool large = geometry && geometry->width >= 64 && geometry->height >= 64;
        std::free(geometry);
        return large;
    }

    xcb_connection_t *m_connection = nullptr;
    xcb_window_t m_root = 0;
    bool m_mapped = false;
};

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

    MapWatch maps;
    maps.forget();
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    QElapsedTimer clock;
    clock.start();
    process.start(args[4], args.mid(5));
    qint64 mappedMs = -1;
    while (ScreenPixel(screen, x, y) != colour) {
        if (mappedMs < 0 && maps.mapped())
            mappedMs = clock.elapsed();
        if (clock.elapsed() > TimeoutMs || process.waitForFinished(0)) {
            err << "bench_firstframe: no first frame from " << args[4] << '\n';
            Stop(process);
            return 1;
        }
        QThread::usleep(500);
    }
    const qint64 firstFrameMs = clock.elapsed();
    const qint64 cpuUs = CpuMicroseconds(process.processId());
    if (mappedMs < 0) // mapped and painted between two looks
        mappedMs = maps.mapped() ? firstFrameMs : -1;
    QThread::msleep(SettleMs);
    const qint64 peakKb = PeakResidentKb(process.processId());
    Stop(process);
    out << "first_frame_ms=" << firstFrameMs << " peak_rss_kb=" << peakKb << " mapped_ms=" << mappedMs
        << " cpu_us=" << cpuUs << '\n';
    return 0;
}
