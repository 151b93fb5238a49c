// A right drag of 20 buttons on the editor's preview: the time to handle one mouse move and
// repaint, 99th percentile, against one 60 Hz frame and against the bare window's frame (20 push
// buttons moved by setGeometry and repainted).

#include "editorbench.h"

#include "editor/previewwindow.h"

#include <QMouseEvent>

using namespace lumora;
using namespace lumora::bench;

namespace {

constexpr int Moves = 600;
constexpr double FrameMs = 1000.0 / 60;

void SendMouse(QWidget *target, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent event(type, QPointF(pos), QPointF(target->mapToGlobal(pos)), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    BareWindow bare;
    bare.show();
    QCoreApplication::processEvents();
    const Changes bareFrames = TimeChanges(&bare, Moves, 0, [&](int i) {
        bare.place(150, QPoint(30 + (i % 100), 20 + (i % 50)));
        bare.update();
    });
    bare.hide();

    BenchEditor bench;
    QWidget *preview = bench.editor->preview()->widget();
    auto *first = preview->findChild<QWidget *>(QStringLiteral("LButton0"));
    SendMouse(first, QEvent::MouseButtonPress, {10, 10}, Qt::RightButton, Qt::RightButton);
    for (int i = 0; i < 7; ++i) // the moves before the buttons follow
        SendMouse(first, QEvent::MouseMove, {10, 10}, Qt::NoButton, Qt::RightButton);
    // Each move is one pixel from the press point inside the (moving) first button: the column
    // follows by one pixel, right and down for a while, then back.
    const Changes editorFrames = TimeChanges(preview, Moves, 0, [&](int i) {
        const int d = (i / 100) % 2 == 0 ? 1 : -1;
        SendMouse(first, QEvent::MouseMove, {10 + d, 10 + d}, Qt::NoButton, Qt::RightButton);
    });
    SendMouse(first, QEvent::MouseButtonRelease, {10, 10}, Qt::RightButton, Qt::NoButton);

    const double editor99 = Percentile(editorFrames.wallMs, 0.99);
    const double bare99 = Percentile(bareFrames.wallMs, 0.99);
    std::printf(
        "right drag of 20 buttons, %d moves: editor p99 %.3f ms (median %.3f, cpu p99 %.3f), bare window "
        "p99 %.3f ms (median %.3f, cpu p99 %.3f); p99 is %.2f of a 60 Hz frame (target < 0.25), "
        "%.2f times the bare window's\n",
        Moves, editor99, Percentile(editorFrames.wallMs, 0.5), Percentile(editorFrames.cpuMs, 0.99), bare99,
        Percentile(bareFrames.wallMs, 0.5), Percentile(bareFrames.cpuMs, 0.99), editor99 / FrameMs,
        editor99 / bare99);
    return 0;
}
