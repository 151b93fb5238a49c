/*
 * Paces button moves by elapsed time that the caller supplies. start() sorts the moves and resets
 * a cursor; due() and rest() choose how far to go, and take() advances the cursor, keeps each
 * button's latest move and clears the list once it is used up.
 */
#include "core/animationschedule.h"

#include <algorithm>

namespace lumora {

void AnimationSchedule::start(std::vector<ButtonMove> moves, int intervalMs)
{
    // Stable, because take() lets the later of two moves with equal step and button win.
    std::stable_sort(moves.begin(), moves.end(),
                     [](const ButtonMove &a, const ButtonMove &b) { return a.step < b.step; });
    m_moves = std::move(moves);
    m_next = 0;
    // due() divides by the interval, so it must not be zero.
    m_intervalMs = std::max(1, intervalMs);
}

void AnimationSchedule::stop()
{
    m_moves.clear();
    m_next = 0;
}

std::vector<ButtonMove> AnimationSchedule::due(long long elapsedMs)
{
    // Rounds down, so no step comes early: 33 ms at 2 ms per step gives step 16.
    const long long dueStep = elapsedMs / m_intervalMs;
    size_t end = m_next;
    while (end < m_moves.size() && m_moves[end].step <= dueStep)
        ++end;
    return take(end);
}

std::vector<ButtonMove> AnimationSchedule::rest()
{
    return take(m_moves.size());
}

std::vector<ButtonMove> AnimationSchedule::take(size_t end)
{
    std::vector<ButtonMove> latest;
    std::vector<int> seen;
    // Backwards, so the first move met for a button is its latest; the reversal below restores
    // playing order.
    for (size_t i = end; i-- > m_next;) {
        const int button = m_moves[i].button;
        if (std::find(seen.begin(), seen.end(), button) == seen.end()) {
            seen.push_back(button);
            latest.push_back(m_moves[i]);
        }
    }
    std::reverse(latest.begin(), latest.end());
    m_next = end;
    if (!isRunning())
        stop();
    return latest;
}

// Wakes for the next step that is due, but no more often than once a frame, and never past the
// last step, so the animation ends on time.
long long AnimationSchedule::nextFrameMs(long long elapsedMs) const
{
    if (!isRunning())
        return elapsedMs;
    const long long next = (long long)(m_moves[m_next].step) * m_intervalMs;
    const long long last = (long long)(m_moves.back().step) * m_intervalMs;
    // At 33 ms with the next step at 34, this gives 49, or 40 if the last step is at 40.
    return std::min(std::max(next, elapsedMs + AnimationFrameMs), last);
}

int AnimationSchedule::nominalDurationMs(const std::vector<ButtonMove> &moves, int intervalMs)
{
    int lastStep = 0;
    for (const ButtonMove &move : moves)
        lastStep = std::max(lastStep, move.step);
    return lastStep * std::max(1, intervalMs);
}

} // namespace lumora
