// The editor's layout: from a change of the buttons' width with 20 buttons to the preview painted,
// median of 200 changes, against a bare window that moves 20 push buttons by setGeometry and
// repaints. Target: at most 1.5 times the bare window.

#include "editorbench.h"

#include "editor/previewwindow.h"
#include "editor/settingswindow.h"

#include <QScrollBar>

using namespace lumora;
using namespace lumora::bench;

namespace {

constexpr int Changes = 200;

double MedianOfChanges(QWidget *painted, const std::function<void(int)> &change)
{
    PaintWatch watch(painted);
    std::vector<double> times;
    for (int i = 0; i < Changes + 10; ++i) {
        QElapsedTimer clock;
        clock.start();
        change(i);
        watch.waitForPaint();
        if (i >= 10) // the first changes warm the caches up
            times.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    return Percentile(times, 0.5);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    BareWindow bare;
    bare.show();
    QCoreApplication::processEvents();
    const double bareMs = MedianOfChanges(&bare, [&](int i) {
        bare.place(150 + i % 2, QPoint(30, 20));
        bare.update();
    });
    bare.hide();

    BenchEditor bench;
    QScrollBar *width = bench.editor->settings()->bar(SettingsBar::Width);
    const double editorMs =
        MedianOfChanges(bench.editor->preview()->widget(), [&](int i) { width->setValue(150 + i % 2); });

    std::printf(
        "layout, median of %d changes: editor %.3f ms, bare window %.3f ms, ratio %.2f (target <= 1.5)\n",
        Changes, editorMs, bareMs, editorMs / bareMs);
    return 0;
}
