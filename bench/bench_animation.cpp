// How long entry animations really take against their nominal duration (last step x interval),
// on an idle machine and with the other cores (then all cores) kept busy, in one run.
// The driver paces by the clock, so the ratios should stay within 5 % of 1 under load.

#include "core/entryanimation.h"
#include "core/layout.h"
#include "view/animationdriver.h"
#include "view/coreconvert.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPushButton>
#include <QWidget>

#include <atomic>
#include <cstdio>
#include <thread>
#include <vector>

using namespace lumora;

namespace {

constexpr int Twipp = 15;
constexpr int ButtonCount = 6;

// A demo-like menu: 640 x 480 pixels, a column of six 150 x 30 buttons 10 pixels apart.
AnimationInput DemoMenu(int listIndex)
{
    AnimationInput input;
    const Size size{150 * Twipp, 30 * Twipp};
    input.targets = ColumnOrRow(Point{40 * Twipp, 100 * Twipp}, size, 10 * Twipp, 0, ButtonCount);
    input.sizes = std::vector<Size>(ButtonCount, size);
    input.window = Size{640 * Twipp, 480 * Twipp};
    input.twipp = Twipp;
    input.choice = AnimationFromListIndex(listIndex);
    return input;
}

// Spins on every thread it owns until it goes out of scope.
class BusyCores {
  public:
    explicit BusyCores(int threads)
    {
        for (int i = 0; i < threads; ++i) {
            m_threads.emplace_back([this] {
                volatile unsigned long sink = 0;
                while (!m_stop.load(std::memory_order_relaxed))
                    sink = sink + 1;
            });
        }
    }
    ~BusyCores()
    {
        m_stop = true;
        for (std::thread &thread : m_threads)
            thread.join();
    }

  private:
    std::atomic<bool> m_stop{false};
    std::vector<std::thread> m_threads;
};

qint64 PlayOnce(AnimationDriver &driver, const std::vector<ButtonMove> &moves, QList<QPushButton *> &buttons)
{
    QEventLoop loop;
    QObject::connect(&driver, &AnimationDriver::finished, &loop, &QEventLoop::quit);
    QElapsedTimer clock;
    clock.start();
    driver.start(moves, [&](int button, QPoint topLeft) { buttons[button]->move(topLeft / Twipp); });
    if (driver.isRunning())
        loop.exec();
    return clock.elapsed();
}

struct Condition {
    const char *name;
    int busyThreads;
};

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    QWidget window;
    window.resize(640, 480);
    QList<QPushButton *> buttons;
    for (int i = 0; i < ButtonCount; ++i)
        buttons.append(new QPushButton(QStringLiteral("Button %1").arg(i + 1), &window));
    window.show();
    QApplication::processEvents();

    const int cores = int(std::max(1u, std::thread::hardware_concurrency()));
    const Condition conditions[] = {
        {"idle", 0}, {"other cores busy", std::max(1, cores - 1)}, {"all cores busy", cores}};
    const int animations[] = {1, 5, 6, 7, 9};

    std::printf("step interval %d ms, %d cores\n", EntryStepIntervalMs, cores);
    std::printf("%-18s %-34s %8s %8s %7s\n", "condition", "animation", "nominal", "real", "ratio");
    AnimationDriver driver;
    double worst = 0;
    for (const Condition &condition : conditions) {
        BusyCores busy(condition.busyThreads);
        for (int listIndex : animations) {
            const std::vector<ButtonMove> moves = EntryAnimationSteps(DemoMenu(listIndex));
            const int nominal = AnimationDriver::nominalDurationMs(moves, EntryStepIntervalMs);
            const qint64 real = PlayOnce(driver, moves, buttons);
            const double ratio = double(real) / nominal;
            worst = std::max(worst, std::abs(ratio - 1));
            std::printf("%-18s %-34s %6d ms %5lld ms %7.3f\n", condition.name,
                        qPrintable(ToQt(AnimationName(listIndex))), nominal, static_cast<long long>(real),
                        ratio);
        }
    }
    std::printf("largest deviation %.1f %% (target within 5 %%): %s\n", worst * 100,
                worst <= 0.05 ? "met" : "missed");
    return 0;
}
