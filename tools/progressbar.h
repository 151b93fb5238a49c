#pragma once

#include <QElapsedTimer>

#include <cstdio>

namespace lumora {

// A bar with the per cent, the megabytes written and the rate, redrawn in place on a terminal a
// few times a second; nothing at all when the stream is not a terminal.
class ProgressBar {
  public:
    explicit ProgressBar(std::FILE *stream);
    void show(qint64 done, qint64 total);
    void finish();

  private:
    std::FILE *m_stream;
    bool m_terminal;
    bool m_drawn = false;
    QElapsedTimer m_clock;
    qint64 m_lastDrawMs = -1;
};

} // namespace lumora
