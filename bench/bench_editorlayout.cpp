// The editor's layout: from a change of the buttons' width with 20 buttons to the preview painted,
// against a bare window that moves 20 push buttons by setGeometry and repaints, the two taken in
// turns. Target: a median of at most 1.5 times the bare window's.

#include "editorbench.h"

#include "editor/previewwindow.h"
#include "editor/settingswindow.h"

#include <QScrollBar>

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

    QScrollBar *width = bench.editor->settings()->bar(SettingsBar::Width);
    const Subject bareSide{&bare, [&](int i) { bare.place(150 + i % 2, QPoint(30, 20)); }};
    const Subject editorSide{bench.editor->preview()->widget(), [&](int i) { width->setValue(150 + i % 2); }};
    const Comparison times = TimeInTurns(bareSide, editorSide, ChangeCount, 20);

    const double ratio = Percentile(times.editor.wallMs, 0.5) / Percentile(times.bare.wallMs, 0.5);
    std::printf("layout, %d changes of each in turns:\n  editor      %s\n  bare window %s\n"
                "  ratio of the medians %.2f (target <= %.1f), of the cpu medians %.2f\n",
                ChangeCount, Figures(times.editor).constData(), Figures(times.bare).constData(), ratio,
                Target, Percentile(times.editor.cpuMs, 0.5) / Percentile(times.bare.cpuMs, 0.5));
    return ratio <= Target ? 0 : 1;
}
