// The editor's check after Save: the time from "Menu Saved" to the message of what the player would
// find in the menu just saved, on a saved menu file. Prints the first check's time and the median of
// ROUNDS more; exits 1 when the median is over 50 ms.
//   bench_editorsavecheck MENUFILE [ROUNDS]

#include "editor/dialogs/savedmenucheck.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace lumora;

namespace {

constexpr double TargetMs = 50;

double CheckMs(const QString &menuFile)
{
    QElapsedTimer timer;
    timer.start();
    const auto message = SavedMenuProblemsMessage(menuFile);
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    static bool told = false;
    if (!told && message) {
        std::fprintf(stderr, "bench_editorsavecheck: the saved menu has errors, the editor says so\n");
        told = true;
    }
    return ms;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_editorsavecheck MENUFILE [ROUNDS]\n");
        return 2;
    }
    const QString menuFile = QString::fromLocal8Bit(argv[1]);
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 21;
    const double first = CheckMs(menuFile);
    std::vector<double> times;
    for (int i = 0; i < rounds; ++i)
        times.push_back(CheckMs(menuFile));
    std::sort(times.begin(), times.end());
    const double median = times[times.size() / 2];
    std::printf("check after Save (median of %d): %.1f ms, the first %.1f ms (target <= %.0f ms): %s\n",
                rounds, median, first, TargetMs, median <= TargetMs ? "ok" : "over target");
    return median <= TargetMs ? 0 : 1;
}
