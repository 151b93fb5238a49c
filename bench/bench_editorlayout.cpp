// The editor's layout: from a change of the buttons' width with 20 buttons to the preview painted
// and the settings window repainted (the value beside the scroll bar that made the change, and the
// bar where its slider moved), against a bare window that moves 20 push buttons by setGeometry and
// repaints, the two taken in turns. Target: a median of at most 1.5 times the bare window's.

#include "editorbench.h"

#include "editor/previewwindow.h"
#include "editor/settingswindow.h"

#include <QLabel>
#include <QScrollBar>

#include <cmath>

using namespace lumora;
using namespace lumora::bench;

namespace {

constexpr int ChangeCount = 500;
constexpr double Target = 1.5;

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    BenchEditor bench;
    BareWindow bare;
    bare.show();
    QCoreApplication::processEvents();

    // The value beside the bar shows every new value; the bar itself paints in the same pass of the
    // settings window, before it, when its slider moves (150 and 151 share a pixel of its travel).
    QScrollBar *width = bench.editor->settings()->bar(SettingsBar::Width);
    const Subject bareSide{&bare, [&](int i) { bare.place(150 + i % 2, QPoint(30, 20)); }};
    const Subject editorSide{bench.editor->preview()->widget(), [&](int i) { width->setValue(150 + i % 2); },
                             bench.editor->settings()->barLabel(SettingsBar::Width)};
    const Comparison times = TimeInTurns(bareSide, editorSide, ChangeCount, 20);

    // The verdict is on the ratio as printed, so a ratio shown at the target is within it.
    const double ratio =
        std::round(Percentile(times.editor.wallMs, 0.5) / Percentile(times.bare.wallMs, 0.5) * 1000) / 1000;
    std::printf("layout, %d changes of each in turns (the editor's with its settings window's repaint):\n"
                "  editor      %s\n  bare window %s\n"
                "  ratio of the medians %.3f (target <= %.3f): %s; of the cpu medians %.3f\n",
                ChangeCount, Figures(times.editor).constData(), Figures(times.bare).constData(), ratio,
                Target, ratio <= Target ? "ok" : "over target",
                Percentile(times.editor.cpuMs, 0.5) / Percentile(times.bare.cpuMs, 0.5));
    return ratio <= Target ? 0 : 1;
}
