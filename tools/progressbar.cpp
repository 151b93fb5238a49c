/*
 * Draws a one-line progress bar over itself with a carriage return, timed from construction;
 * show() draws and finish() ends the line if one was drawn.
 */
#include "tools/progressbar.h"

#include <QByteArray>

#include <unistd.h>

namespace lumora {

namespace {

constexpr int BarWidth = 30;
constexpr qint64 RedrawEveryMs = 100;
constexpr double Megabyte = 1024.0 * 1024.0;

} // namespace

ProgressBar::ProgressBar(std::FILE *stream) : m_stream(stream), m_terminal(isatty(fileno(stream)) == 1)
{
    m_clock.start();
}

void ProgressBar::show(qint64 done, qint64 total)
{
    const qint64 now = m_clock.elapsed();
    // The last state (done == total) is drawn even within 100 ms of the previous draw, so the bar
    // does not stop short of 100%.
    if (!m_terminal || total <= 0 ||
        (done < total && m_lastDrawMs >= 0 && now - m_lastDrawMs < RedrawEveryMs))
        return;
    m_lastDrawMs = now;
    const double part = double(done) / double(total);
    // 50 of 200 bytes gives 0.25, so 7 marks, 23 dashes and 25%.
    const int filled = int(part * BarWidth);
    const QByteArray bar = QByteArray(filled, '#') + QByteArray(BarWidth - filled, '-');
    const double seconds = now > 0 ? double(now) / 1000.0 : 0.001;
    std::fprintf(m_stream, "\r[%s] %3d%%  %8.1f MB  %6.1f MB/s", bar.constData(), int(part * 100),
                 double(done) / Megabyte, double(done) / Megabyte / seconds);
    std::fflush(m_stream);
    m_drawn = true;
}

void ProgressBar::finish()
{
    if (m_drawn)
        std::fputc('\n', m_stream);
    m_drawn = false;
}

} // namespace lumora
