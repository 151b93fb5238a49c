#pragma once

#include "core/playerport.h"

#include <array>
#include <optional>

namespace lumora::x11 {

// The player's two timers as deadlines on a steady clock of milliseconds, for an event loop that
// waits on the display's connection until the next of them. A timer fires at most once each time
// the loop asks, and is then due again one interval later.
class PlayerTimers {
  public:
    // Fires after `firstMs` (the interval when negative), then after every interval.
    void start(PlayerTimer timer, int intervalMs, long long nowMs, int firstMs = -1);
    void stop(PlayerTimer timer);
    bool isActive(PlayerTimer timer) const;
    // What is left until the timer fires; nullopt when it is stopped.
    std::optional<long long> remainingMs(PlayerTimer timer, long long nowMs) const;

    // How long the loop may wait: until the nearest deadline, 0 when one has passed, nullopt when
    // both timers are stopped.
    std::optional<long long> waitMs(long long nowMs) const;
    // The timers due now, nearest deadline first.
    std::array<std::optional<PlayerTimer>, 2> due(long long nowMs) const;
    // Whether the timer is still due, and if so its next deadline: a timer stopped or started anew
    // by what fired before it in the same pass is left alone.
    bool takeIfDue(PlayerTimer timer, long long nowMs);

  private:
    struct Entry {
        bool active = false;
        int intervalMs = 0;
        long long deadline = 0;
    };
    static size_t slot(PlayerTimer timer) { return timer == PlayerTimer::Revert ? 0 : 1; }

    std::array<Entry, 2> m_entries{};
};

} // namespace lumora::x11
