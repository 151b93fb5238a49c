// The core alone: reading a 20-button menu definition file from its bytes and laying it out as
// the player does (the buttons' places, the window's place), against decoding the same bytes from
// Windows-1252 and nothing else, the least any reader of the file must do. Prints MB/s of file
// and microseconds per menu, as medians of several rounds, and the ratio to that baseline.

#include "core/codepage1252.h"
#include "core/layout.h"
#include "core/menureader.h"
#include "core/menuwriter.h"
#include "tests/support/samplemenu.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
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
        menu.msgR = 0;
        menu.ftx1 = 220;
        menu.fty1 = 40;
        menu.ftx2 = 620;
        menu.fty2 = 460;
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

// Median time of one call, in microseconds, over rounds of repeated calls.
template <typename Work> double MedianMicroseconds(Work work)
{
    using Clock = std::chrono::steady_clock;
    std::vector<double> rounds;
    for (int r = 0; r < Rounds; ++r) {
        long calls = 0;
        const Clock::time_point start = Clock::now();
        Clock::time_point now = start;
        while (now - start < RoundLength) {
            for (int i = 0; i < 100; ++i)
                Sink = Sink + work();
            calls += 100;
            now = Clock::now();
        }
        rounds.push_back(std::chrono::duration<double, std::micro>(now - start).count() / double(calls));
    }
    std::sort(rounds.begin(), rounds.end());
    return rounds[rounds.size() / 2];
}

void Print(const char *what, double microseconds, std::size_t bytes, double baseline)
{
    const double megabytesPerSecond = double(bytes) / microseconds; // bytes per µs is MB/s
    std::printf("%-34s %9.2f us %9.1f MB/s %7.2fx\n", what, microseconds, megabytesPerSecond,
                microseconds / baseline);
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

    const double decode = MedianMicroseconds([&] { return DecodeWindows1252(file).size(); });
    const double read = MedianMicroseconds([&] {
        MenuDefinition menu;
        ReadMenuDefinition(file, menu, LineBreak::Cr);
        return menu.buttons.size();
    });
    const double readAndLayOut = MedianMicroseconds([&] {
        MenuDefinition menu;
        ReadMenuDefinition(file, menu, LineBreak::Cr);
        return LayOut(menu).targets.size();
    });

    std::printf("a menu of %d buttons, %zu bytes; medians of %d rounds\n", MaxButtons, file.size(), Rounds);
    std::printf("%-34s %12s %14s %8s\n", "", "per menu", "of file", "ratio");
    Print("decoding the bytes (baseline)", decode, file.size(), decode);
    Print("reading the menu", read, file.size(), decode);
    Print("reading and laying it out", readAndLayOut, file.size(), decode);
    return 0;
}
