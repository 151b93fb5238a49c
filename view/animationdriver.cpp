#include "view/animationdriver.h"

#include <QSet>

#include <algorithm>
#include <climits>

namespace lumora {

namespace {

// About sixty frames a second: the screen shows no more, so several steps share one frame.
constexpr int FrameIntervalMs = 16;

} // namespace

AnimationDriver::AnimationDriver(QObject *parent) : QObject(parent)
{
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &AnimationDriver::advance);
}

void AnimationDriver::start(std::vector<ButtonMove> moves, Apply apply, int intervalMs)
{
    if (isRunning()) {
        applyFinalPlaces();
        end();
    }
    std::stable_sort(moves.begin(), moves.end(),
                     [](const ButtonMove &a, const ButtonMove &b) { return a.step < b.step; });
    m_moves = std::move(moves);
    m_apply = std::move(apply);
    m_intervalMs = std::max(1, intervalMs);
    m_next = 0;
    m_clock.start();
    advance();
}

void AnimationDriver::finish()
{
    if (!isRunning())
        return;
    const int generation = m_generation;
    applyFinalPlaces();
    if (generation != m_generation)
        return;
    end();
    emit finished();
}

void AnimationDriver::stop()
{
    end();
}

bool AnimationDriver::isRunning() const
{
    return m_next < qsizetype(m_moves.size());
}

int AnimationDriver::nominalDurationMs(const std::vector<ButtonMove> &moves, int intervalMs)
{
    int lastStep = 0;
    for (const ButtonMove &move : moves)
        lastStep = std::max(lastStep, move.step);
    return lastStep * std::max(1, intervalMs);
}

void AnimationDriver::advance()
{
    const int generation = m_generation;
    const qint64 dueStep = m_clock.elapsed() / m_intervalMs;
    qsizetype dueEnd = m_next;
    while (dueEnd < qsizetype(m_moves.size()) && m_moves[dueEnd].step <= dueStep)
        ++dueEnd;
    applyUpTo(dueEnd);
    if (generation != m_generation)
        return;
    if (isRunning()) {
        scheduleNextFrame();
        return;
    }
    end();
    emit finished();
}

// Only the last of a button's due moves can be seen, so each button is set once per frame.
void AnimationDriver::applyUpTo(qsizetype end)
{
    QList<ButtonMove> latest;
    QSet<int> seen;
    for (qsizetype i = end - 1; i >= m_next; --i) {
        if (!seen.contains(m_moves[i].button)) {
            seen.insert(m_moves[i].button);
            latest.prepend(m_moves[i]);
        }
    }
    m_next = end;
    // The callback may start, finish or stop this driver; a copy outlives such a change.
    const Apply apply = m_apply;
    const int generation = m_generation;
    for (const ButtonMove &move : latest) {
        apply(move.button, QPoint(move.left, move.top));
        if (generation != m_generation)
            return;
    }
}

void AnimationDriver::applyFinalPlaces()
{
    applyUpTo(qsizetype(m_moves.size()));
}

// Wakes for the next step that is due, but no more often than once a frame, and never past the
// last step, so the animation ends on time.
void AnimationDriver::scheduleNextFrame()
{
    const qint64 elapsed = m_clock.elapsed();
    const qint64 untilNext = qint64(m_moves[m_next].step) * m_intervalMs - elapsed;
    const qint64 untilLast = qint64(m_moves.back().step) * m_intervalMs - elapsed;
    const qint64 wait = std::min(std::max<qint64>(untilNext, FrameIntervalMs), untilLast);
    m_timer.start(int(std::clamp<qint64>(wait, 0, INT_MAX)));
}

void AnimationDriver::end()
{
    m_timer.stop();
    m_moves.clear();
    m_next = 0;
    m_apply = {};
    ++m_generation;
}

} // namespace lumora
