#pragma once

#include "core/entryanimation.h"

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QTimer>

#include <functional>
#include <vector>

namespace lumora {

// 2 ms per step: a glide (2 pixels per step) crosses 1000 pixels a second, a spill 500, and a fly-in
// settles in about 0.2 s, so a column of six buttons gliding a few hundred pixels each is in place
// within about one to three seconds: brisk, yet every button is seen to travel.
constexpr int EntryStepIntervalMs = 2;

// Plays a list of button moves by the clock: step n is shown n intervals after the start, however
// late the frames come, so an animation lasts as long on a slow machine as on a fast one. Between
// frames the window handles input as usual; when nothing is playing no timer runs.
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
    bool isRunning() const;

    // The time from the start to the last step: the last step's number times the interval.
    static int nominalDurationMs(const std::vector<ButtonMove> &moves, int intervalMs = EntryStepIntervalMs);

  signals:
    // Once per animation that ran to its end or was finished; not when stopped or replaced.
    void finished();

  private:
    void advance();
    void applyUpTo(qsizetype end);
    void applyFinalPlaces();
    void scheduleNextFrame();
    void end();

    std::vector<ButtonMove> m_moves;
    Apply m_apply;
    qsizetype m_next = 0; // the first move not yet applied
    int m_intervalMs = EntryStepIntervalMs;
    int m_generation = 0; // changes whenever a run ends, so a callback may start another safely
    QElapsedTimer m_clock;
    QTimer m_timer;
};

} // namespace lumora
