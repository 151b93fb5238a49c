/*
 * Applies the moves due at the elapsed time through the callback, then arms a single-shot timer
 * for the next frame until the schedule runs out. A callback may start or stop a run, so end()
 * changes m_generation and the code compares it after callbacks: an outdated run then neither
 * moves further buttons nor emits finished().
 */
#include "view/animationdriver.h"

#include <algorithm>
#include <climits>

namespace lumora {

AnimationDriver::AnimationDriver(QObject *parent) : QObject(parent)
{
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &AnimationDriver::advance);
}

void AnimationDriver::start(std::vector<ButtonMove> moves, Apply apply, int intervalMs)
{
    if (isRunning()) {
        this->apply(m_schedule.rest());
        end();
    }
    m_schedule.start(std::move(moves), intervalMs);
    m_apply = std::move(apply);
    m_clock.start();
    advance();
}

void AnimationDriver::finish()
{
    if (!isRunning())
        return;
    const int generation = m_generation;
    apply(m_schedule.rest());
    if (generation != m_generation)
        return;
    end();
    emit finished();
}

void AnimationDriver::stop()
{
    end();
}

void AnimationDriver::advance()
{
    const int generation = m_generation;
    apply(m_schedule.due(m_clock.elapsed()));
    if (generation != m_generation)
        return;
    if (isRunning()) {
        // Read again because the callbacks took time; a frame already overdue gives a negative
        // wait, which becomes 0.
        const qint64 elapsed = m_clock.elapsed();
        const qint64 wait = m_schedule.nextFrameMs(elapsed) - elapsed;
        m_timer.start(int(std::clamp<qint64>(wait, 0, INT_MAX)));
        return;
    }
    // Ended before the signal, so a run started by a slot is not cut off here.
    end();
    emit finished();
}

void AnimationDriver::apply(const std::vector<ButtonMove> &moves)
{
    // The callback may start, finish or stop this driver; a copy outlives such a change.
    const Apply apply = m_apply;
    const int generation = m_generation;
    for (const ButtonMove &move : moves) {
        apply(move.button, QPoint(move.left, move.top));
        if (generation != m_generation)
            return;
    }
}

void AnimationDriver::end()
{
    m_timer.stop();
    m_schedule.stop();
    m_apply = {};
    ++m_generation;
}

} // namespace lumora
