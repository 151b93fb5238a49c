#pragma once

#include "core/entryanimation.h"

#include <vector>

namespace lumora {

// 2 ms per step: a glide (2 pixels per step) crosses 1000 pixels a second, a spill 500, and a fly-in
// settles in about 0.2 s, so a column of six buttons gliding a few hundred pixels each is in place
// within about one to three seconds: brisk, yet every button is seen to travel.
constexpr int EntryStepIntervalMs = 2;
// About sixty frames a second: the screen shows no more, so several steps share one frame.
constexpr int AnimationFrameMs = 16;

// The entry animation paced by the clock: step n is due n intervals after the start, however late
// the frames come, so an animation lasts as long on a slow machine as on a fast one. It holds no
// clock of its own: whoever drives it says how much time has passed.
class AnimationSchedule {
  public:
    void start(std::vector<ButtonMove> moves, int intervalMs = EntryStepIntervalMs);
    void stop();
    bool isRunning() const { return m_next < m_moves.size(); }

    // The moves due `elapsedMs` after the start that have not been given yet, only the last one
    // of each button (the others could not be seen).
    std::vector<ButtonMove> due(long long elapsedMs);
    std::vector<ButtonMove> rest(); // every move not given yet, as due() gives them
    // Milliseconds after the start at which the next frame is wanted.
    long long nextFrameMs(long long elapsedMs) const;

    // The time from the start to the last step: the last step's number times the interval.
    static int nominalDurationMs(const std::vector<ButtonMove> &moves, int intervalMs = EntryStepIntervalMs);

  private:
    std::vector<ButtonMove> take(size_t end);

    std::vector<ButtonMove> m_moves;
    size_t m_next = 0;
    int m_intervalMs = EntryStepIntervalMs;
};

} // namespace lumora
