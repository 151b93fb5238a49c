// The core alone: reading a 20-button menu definition file from its bytes and laying it out as
// the player does (the buttons' places, the window's place), against decoding the same bytes from
// Windows-1252 and nothing else, the least any reader of the file must do. Prints MB/s of file
// and microseconds per menu, the fastest and the median of several rounds, and the ratios to that
// baseline.

#include "core/codepage1252.h"
#include "core/layout.h"
#include "core/menureader.h"
#include "core/menuwriter.h"
#include "tests/support/samplemenu.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

using namespace lumora;

namespace {

constexpr int Twipp = 15;
constexpr int Rounds = 9;
constexpr auto RoundLength = std::chrono::milliseconds(200);

std::u16string Text(const std::string &ascii)
{
    return DecodeWindows1252(ascii);
}

// A menu as authors write them: twenty buttons with a caption, a command, an argument and a
// description of two lines each.
MenuDefinition TwentyButtons()
{
    return test::SampleMenu(0, [](MenuDefinition &menu) {
        menu.caption = u"Lumora Benchmark – twenty buttons";
        menu.buttonGap = 4;
        menu.buttonWide = 180;
        menu.buttonHigh = 22;
        menu.bTop = 127.0 / 15;
        menu.bLeft = 20;
        menu.mny1 = 4;
        menu.defText = u"Welcome to the disc.\r\nRest the pointer on a button to read what it does.";
        menu.look.red = 0;
        menu.textArea.left = 220;
        menu.textArea.top = 40;
        menu.textArea.right = 620;
        menu.textArea.bottom = 460;
        menu.animation = 6;
        for (int i = 0; i < MaxButtons; ++i) {
            const std::string n = std::to_string(i + 1);
            menu.buttons.push_back({Text("&Program " + n), Text("\\programs\\setup" + n + "\\setup.exe"),
                                    i % 2, Text("/s /dir=%CD%:\\programs\\" + n),
                                    Text("Installs program " + n + " from this disc.\r\nIt needs about " + n +
                                         "0 MB of space.")});
        }
    });
}

struct Laid {
    std::vector<Point> targets;
    Point window;
};

// What the player does with a menu once read: pixels to twips, the column, the window's place.
Laid LayOut(const MenuDefinition &menu)
{
    const Size button{menu.buttonWide * Twipp, menu.buttonHigh * Twipp};
    const Point first{int(menu.bLeft) * Twipp, int(menu.bTop) * Twipp};
    Laid laid;
    laid.targets =
        ColumnOrRow(first, button, menu.buttonGap * Twipp, menu.alignVal, int(menu.buttons.size()));
    laid.window = WindowPlace(menu.displayPos, {1024 * Twipp, 768 * Twipp}, {640 * Twipp, 480 * Twipp});
    return laid;
}

// Keeps the optimiser from dropping work whose result is never used.
volatile std::size_t Sink = 0;

// One call's time in microseconds over rounds of repeated calls: the fastest round tells what the
// code costs on a quiet machine, the median what a machine busy with other work gives it; the CPU
// share (process CPU time over wall time of all rounds) says how much of the wall time the program
// had the CPU at all. A machine whose cores are all busy gives every round only a share of a core,
// the fastest too: the CPU time of a call (in the round that needed least) is what the code costs
// there.
struct Timing {
    double fastest = 0;
    double median = 0;
    double cpuShare = 0;
    double cpuFastest = 0;
};

double ProcessCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

template <typename Work> Timing TimeCalls(Work work)
{
    using Clock = std::chrono::steady_clock;
    std::vector<double> rounds;
    std::vector<double> cpuRounds;
    double wallSeconds = 0;
    const double cpuStart = ProcessCpuSeconds();
    for (int r = 0; r < Rounds; ++r) {
        long calls = 0;
        const double roundCpuStart = ProcessCpuSeconds();
        const Clock::time_point start = Clock::now();
        Clock::time_point now = start;
        while (now - start < RoundLength) {
            for (int i = 0; i < 100; ++i)
                Sink = Sink + work();
            calls += 100;
            now = Clock::now();
        }
        wallSeconds += std::chrono::duration<double>(now - start).count();
        rounds.push_back(std::chrono::duration<double, std::micro>(now - start).count() / double(calls));
        cpuRounds.push_back((ProcessCpuSeconds() - roundCpuStart) * 1e6 / double(calls));
    }
    const double cpuSeconds = ProcessCpuSeconds() - cpuStart;
    std::sort(rounds.begin(), rounds.end());
    return {rounds.front(), rounds[rounds.size() / 2], cpuSeconds / wallSeconds,
            *std::min_element(cpuRounds.begin(), cpuRounds.end())};
}

void Print(const char *what, const Timing &timing, std::size_t bytes, const Timing &baseline)
{
    const double megabytesPerSecond = double(bytes) / timing.fastest; // bytes per µs is MB/s
    std::printf("%-31s %8.2f us %8.2f us %8.1f MB/s %6.2fx %6.2fx %5.0f %% %8.2f us\n", what, timing.fastest,
                timing.median, megabytesPerSecond, timing.fastest / baseline.fastest,
                timing.median / baseline.median, 100 * timing.cpuShare, timing.cpuFastest);
}

} // namespace

int main()
{
    const std::string file = ComposeMenuDefinition(TwentyButtons(), Writer::Programmer);
    MenuDefinition check;
    ReadMenuDefinition(file, check, LineBreak::Cr);
    if (check.buttons.size() != std::size_t(MaxButtons) ||
        LayOut(check).targets.size() != check.buttons.size()) {
        std::fprintf(stderr, "bench_core: the benchmark menu does not read back\n");
        return 1;
    }

    const Timing decode = TimeCalls([&] { return DecodeWindows1252(file).size(); });
    const Timing read = TimeCalls([&] {
        MenuDefinition menu;
        ReadMenuDefinition(file, menu, LineBreak::Cr);
        return menu.buttons.size();
    });
    const Timing readAndLayOut = TimeCalls([&] {
        MenuDefinition menu;
        ReadMenuDefinition(file, menu, LineBreak::Cr);
        return LayOut(menu).targets.size();
    });

    std::printf("a menu of %d buttons, %zu bytes; %d rounds of %lld ms each\n", MaxButtons, file.size(),
                Rounds, static_cast<long long>(RoundLength.count()));
    std::printf("%-31s %11s %11s %13s %7s %7s %7s %11s\n", "", "fastest", "median", "of file", "ratio",
                "(med.)", "cpu", "cpu time");
    Print("decoding the bytes (baseline)", decode, file.size(), decode);
    Print("reading the menu", read, file.size(), decode);
    Print("reading and laying it out", readAndLayOut, file.size(), decode);
    return 0;
}
