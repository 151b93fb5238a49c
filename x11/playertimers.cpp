/*
 * Keeps a deadline for each timer and reads no clock itself: the caller passes in the time. A loop
 * sleeps for waitMs, asks due what has expired, then confirms each timer with takeIfDue just
 * before firing it.
 */
#include "x11/playertimers.h"

#include <algorithm>

namespace lumora::x11 {

void PlayerTimers::start(PlayerTimer timer, int intervalMs, long long nowMs, int firstMs)
{
    Entry &e = m_entries[slot(timer)];
    e.active = true;
    e.intervalMs = std::max(0, intervalMs);
    // With interval 500 and firstMs 120, a start at 1000 is due at 1120; taken at 1130, it is next
    // due at 1630.
    e.deadline = nowMs + (firstMs >= 0 ? firstMs : e.intervalMs);
}

void PlayerTimers::stop(PlayerTimer timer)
{
    m_entries[slot(timer)].active = false;
}

bool PlayerTimers::isActive(PlayerTimer timer) const
{
    return m_entries[slot(timer)].active;
}

std::optional<long long> PlayerTimers::remainingMs(PlayerTimer timer, long long nowMs) const
{
    const Entry &e = m_entries[slot(timer)];
    if (!e.active)
        return std::nullopt;
    return std::max(0LL, e.deadline - nowMs);
}

std::optional<long long> PlayerTimers::waitMs(long long nowMs) const
{
    std::optional<long long> wait;
    for (const Entry &e : m_entries) {
        // An overdue timer gives a negative wait here, raised to 0 after the loop.
        if (e.active)
            wait = std::min(wait.value_or(e.deadline - nowMs), e.deadline - nowMs);
    }
    if (wait)
        wait = std::max(0LL, *wait);
    return wait;
}

std::array<std::optional<PlayerTimer>, 2> PlayerTimers::due(long long nowMs) const
{
    std::array<std::optional<PlayerTimer>, 2> out;
    size_t n = 0;
    for (const PlayerTimer t : {PlayerTimer::Revert, PlayerTimer::Animation}) {
        const Entry &e = m_entries[slot(t)];
        if (e.active && e.deadline <= nowMs)
            out[n++] = t;
    }
    // On equal deadlines Revert stays first.
    if (n == 2 && m_entries[slot(*out[1])].deadline < m_entries[slot(*out[0])].deadline)
        std::swap(out[0], out[1]);
    return out;
}

bool PlayerTimers::takeIfDue(PlayerTimer timer, long long nowMs)
{
    Entry &e = m_entries[slot(timer)];
    if (!e.active || e.deadline > nowMs)
        return false;
    // Counting from now, not from the old deadline, makes a loop that was held up fire once
    // instead of catching up in a burst.
    e.deadline = nowMs + e.intervalMs;
    return true;
}

} // namespace lumora::x11
