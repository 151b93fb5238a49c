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

constexpr int ChangeCount = 200;

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    BareWindow bare;
    bare.show();
    QCoreApplication::processEvents();
    const Changes bareChanges = TimeChanges(&bare, ChangeCount, 10, [&](int i) {
        bare.place(150 + i % 2, QPoint(30, 20));
        bare.update();
    });
    bare.hide();

    BenchEditor bench;
    QScrollBar *width = bench.editor->settings()->bar(SettingsBar::Width);
    const Changes editorChanges = TimeChanges(bench.editor->preview()->widget(), ChangeCount, 10,
                                              [&](int i) { width->setValue(150 + i % 2); });

    const double editorMs = Percentile(editorChanges.wallMs, 0.5);
    const double bareMs = Percentile(bareChanges.wallMs, 0.5);
    std::printf(
        "layout, median of %d changes: editor %.3f ms (cpu %.3f ms), bare window %.3f ms (cpu %.3f ms), "
        "ratio %.2f (target <= 1.5)\n",
        ChangeCount, editorMs, Percentile(editorChanges.cpuMs, 0.5), bareMs,
        Percentile(bareChanges.cpuMs, 0.5), editorMs / bareMs);
    return 0;
}
