#pragma once

#include "core/animationschedule.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPoint>
#include <QTimer>

#include <functional>
#include <vector>

namespace lumora {

// Plays the entry animation's schedule on a Qt timer, for the editor's preview. Between frames the
// window handles input as usual; when nothing is playing no timer runs.
class AnimationDriver : public QObject {
    Q_OBJECT

  public:
    using Apply = std::function<void(int button, QPoint topLeftTwips)>;

    explicit AnimationDriver(QObject *parent = nullptr);

    // Ends a running animation first (its buttons onto their final places), then shows step 0 at
    // once. When the moves hold nothing after step 0, finished() is emitted before this returns.
    void start(std::vector<ButtonMove> moves, Apply apply, int intervalMs = EntryStepIntervalMs);
    void finish(); // every button of the running animation onto its final place now
    void stop();   // leaves the buttons where they are; finished() is not emitted
    bool isRunning() const { return m_schedule.isRunning(); }

    static int nominalDurationMs(const std::vector<ButtonMove> &moves, int intervalMs = EntryStepIntervalMs)
    {
        return AnimationSchedule::nominalDurationMs(moves, intervalMs);
    }

  signals:
    // Once per animation that ran to its end or was finished; not when stopped or replaced.
    void finished();

  private:
    void advance();
    void apply(const std::vector<ButtonMove> &moves);
    void end();

    AnimationSchedule m_schedule;
    Apply m_apply;
    int m_generation = 0; // changes whenever a run ends, so a callback may start another safely
    QElapsedTimer m_clock;
    QTimer m_timer;
};

} // namespace lumora
