#include "core/entryanimation.h"

#include "core/layout.h"

#include <algorithm>
#include <array>
#include <utility>

namespace lumora {

namespace {

constexpr std::array<const char *, AnimationCount> AnimationNames = {
    "Do Not Animate Buttons",
    "Glide In from Top, Top Down",
    "Glide In from Right, Top Down",
    "Glide In from Bottom, Top Down",
    "Glide In from Left, Top Down",
    "Fly In from Corner, Top Down",
    "Spill Out, Top Down",
    "Glide In & Spill Out, Top Down",
    "Glide In from Top, Bottom Up",
    "Glide In from Right, Bottom Up",
    "Glide In from Bottom, Bottom Up",
    "Glide In from Left, Bottom Up",
    "Fly In from Corner, Bottom Up",
    "Spill Out, Bottom Up",
    "Glide In & Spill Out, Bottom Up",
};

constexpr int FlyInSteps = 101;

std::u16string Widened(const char *latin1)
{
    std::u16string text;
    for (; *latin1; ++latin1)
        text.push_back(char16_t(static_cast<unsigned char>(*latin1)));
    return text;
}

// A run from `from` towards `to`: from, from + step, ... up to the last value not past `to`.
// When `from` already lies past `to` the body never runs.
template <typename Body> void Run(double from, double to, double step, Body body)
{
    for (double value = from; step > 0 ? value <= to : value >= to; value += step)
        body(value);
}

// Holds the buttons' places as the window would (single precision) and records every set.
class MoveRecorder {
  public:
    explicit MoveRecorder(int count) : m_left(std::size_t(count)), m_top(std::size_t(count)) {}

    void set(int button, float left, float top)
    {
        m_left[button] = left;
        m_top[button] = top;
        m_moves.push_back({m_step, button, RoundHalfEven(left), RoundHalfEven(top)});
    }
    void setLeft(int button, float left) { set(button, left, m_top[button]); }
    void setTop(int button, float top) { set(button, m_left[button], top); }
    float left(int button) const { return m_left[button]; }
    float top(int button) const { return m_top[button]; }
    void yield() { ++m_step; }
    std::vector<ButtonMove> takeMoves() { return std::move(m_moves); }

  private:
    std::vector<float> m_left;
    std::vector<float> m_top;
    std::vector<ButtonMove> m_moves;
    int m_step = 0;
};

class EntryAnimation {
  public:
    explicit EntryAnimation(const AnimationInput &input)
        : m_in(input), m_count(int(input.targets.size())), m_recorder(m_count),
          // A step of zero or against the direction would never end a run.
          m_twipp(std::max(1, input.twipp)), m_order(input.choice.loadOrd == 0 ? 1 : -1),
          m_firstOfOrder(m_order > 0 ? 0 : m_count - 1)
    {
    }

    std::vector<ButtonMove> play()
    {
        if (m_count == 0)
            return {};
        park();
        const int first = m_firstOfOrder;
        const int last = m_order > 0 ? m_count - 1 : 0;
        const int outerStep = last - first + 0.25 > 0 ? 1 : -1;
        for (int i = first; outerStep > 0 ? i <= last : i >= last; i += outerStep) {
            enter(i);
            m_recorder.set(i, targetLeft(i), targetTop(i));
        }
        return m_recorder.takeMoves();
    }

  private:
    int targetLeft(int i) const { return m_in.targets[i].x; }
    int targetTop(int i) const { return m_in.targets[i].y; }
    // A button without a size of its own has none.
    Size sizeAt(int i) const
    {
        return i >= 0 && std::size_t(i) < m_in.sizes.size() ? m_in.sizes[std::size_t(i)] : Size{};
    }
    int width(int i) const { return sizeAt(i).width; }
    int height(int i) const { return sizeAt(i).height; }
    int windowWidth() const { return m_in.window.width; }
    int windowHeight() const { return m_in.window.height; }

    // Just outside the window's top-right corner, where no button can be seen.
    void park()
    {
        for (int k = 0; k < m_count; ++k)
            m_recorder.set(k, windowWidth(), -height(k));
    }

    // The motion of one button, up to (not including) the set onto its target.
    void enter(int i)
    {
        switch (m_in.choice.animr) {
        case 1:
            glideVertically(i, -height(i), 2 * m_twipp);
            break;
        case 2:
            glideHorizontally(i, windowWidth(), -2 * m_twipp);
            break;
        case 3:
            glideVertically(i, windowHeight(), -2 * m_twipp);
            break;
        case 4:
            glideHorizontally(i, -width(i), 2 * m_twipp);
            break;
        case 5:
            flyIn(i);
            break;
        case 6:
            spill(i);
            break;
        case 7:
            glideInOrSpill(i);
            break;
        default:
            // No motion: 0, and any unknown kind, which would otherwise leave the buttons parked
            // out of sight for ever.
            break;
        }
    }

    void glideVertically(int i, double fromTop, int step)
    {
        m_recorder.setLeft(i, targetLeft(i));
        runTop(i, fromTop, step);
    }

    void glideHorizontally(int i, double fromLeft, int step)
    {
        m_recorder.setTop(i, targetTop(i));
        runLeft(i, fromLeft, step);
    }

    void runTop(int i, double fromTop, int step)
    {
        Run(fromTop, targetTop(i), step, [&](double y) {
            m_recorder.setTop(i, y);
            m_recorder.yield();
        });
    }

    void runLeft(int i, double fromLeft, int step)
    {
        Run(fromLeft, targetLeft(i), step, [&](double x) {
            m_recorder.setLeft(i, x);
            m_recorder.yield();
        });
    }

    void flyIn(int i)
    {
        float left = -width(i);
        float top = -height(i);
        m_recorder.set(i, left, top);
        for (int n = 0; n < FlyInSteps; ++n) {
            left = left + (targetLeft(i) - left) / 5.0f;
            top = top + (targetTop(i) - top) / 5.0f;
            m_recorder.set(i, left, top);
            m_recorder.yield();
        }
    }

    // Out from under the button that entered just before, one pixel per step.
    void spill(int i)
    {
        if (i == m_firstOfOrder)
            return;
        const int p = i - m_order;
        m_recorder.set(i, m_recorder.left(p), m_recorder.top(p));
        if (m_in.alignVal == 0) {
            runTop(i, m_recorder.top(p), m_order * m_twipp);
        } else {
            runLeft(i, m_recorder.left(p), m_order * m_twipp);
        }
    }

    // The first button glides in across the column (or row); the others spill out of it.
    void glideInOrSpill(int i)
    {
        if (i != m_firstOfOrder) {
            spill(i);
            return;
        }
        if (m_in.alignVal == 0) {
            m_recorder.set(i, windowWidth(), targetTop(i));
            runLeft(i, windowWidth(), -2 * m_twipp);
        } else {
            m_recorder.set(i, targetLeft(i), windowHeight());
            runTop(i, windowHeight(), -2 * m_twipp);
        }
    }

    const AnimationInput &m_in;
    const int m_count;
    MoveRecorder m_recorder;
    const int m_twipp;
    const int m_order; // +1 top down, -1 bottom up
    const int m_firstOfOrder;
};

} // namespace

AnimationChoice AnimationFromListIndex(int listIndex)
{
    if (listIndex > 7)
        return {listIndex - 7, 1};
    return {listIndex, 0};
}

std::u16string AnimationName(int listIndex)
{
    if (listIndex < 0 || listIndex >= AnimationCount)
        return {};
    return Widened(AnimationNames[std::size_t(listIndex)]);
}

std::vector<ButtonMove> EntryAnimationSteps(const AnimationInput &input)
{
    return EntryAnimation(input).play();
}

} // namespace lumora
