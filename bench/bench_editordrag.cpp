// A right drag of 20 buttons on the editor's preview: the time to handle one mouse move and
// repaint, 99th percentile, against one 60 Hz frame and against the bare window's frame (20 push
// buttons moved by setGeometry and repainted), the two taken in turns.

#include "editorbench.h"

#include "editor/previewwindow.h"

#include <QMouseEvent>

using namespace lumora;
using namespace lumora::bench;

namespace {

constexpr int Moves = 1000;
constexpr double FrameMs = 1000.0 / 60;
constexpr double Target = 0.25; // of a frame

void SendMouse(QWidget *target, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent event(type, QPointF(pos), QPointF(target->mapToGlobal(pos)), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    BenchEditor bench;
    BareWindow bare;
    bare.show();
    QCoreApplication::processEvents();

    QWidget *preview = bench.editor->preview()->widget();
    auto *first = preview->findChild<QWidget *>(QStringLiteral("LButton0"));
    SendMouse(first, QEvent::MouseButtonPress, {10, 10}, Qt::RightButton, Qt::RightButton);
    for (int i = 0; i < 7; ++i) // the moves before the buttons follow
        SendMouse(first, QEvent::MouseMove, {10, 10}, Qt::NoButton, Qt::RightButton);
    // Each move is one pixel from the press point inside the (moving) first button: the column
    // follows by one pixel, right and down for a while, then back. The bare window's column goes
    // the same way.
    const auto step = [](int i) { return (i / 100) % 2 == 0 ? 1 : -1; };
    const Subject bareSide{&bare, [&](int i) {
                               const int along = i % 200 < 100 ? i % 100 : 100 - i % 100;
                               bare.place(150, QPoint(30 + along, 20 + along));
                           }};
    const Subject editorSide{
        preview, [&](int i) {
            const int d = step(i);
            SendMouse(first, QEvent::MouseMove, {10 + d, 10 + d}, Qt::NoButton, Qt::RightButton);
        }};
    const Comparison frames = TimeInTurns(bareSide, editorSide, Moves, 20);
    SendMouse(first, QEvent::MouseButtonRelease, {10, 10}, Qt::RightButton, Qt::NoButton);

    const double editor99 = Percentile(frames.editor.wallMs, 0.99);
    const double bare99 = Percentile(frames.bare.wallMs, 0.99);
    std::printf("right drag of 20 buttons, %d moves of each in turns:\n  editor      %s\n  bare window %s\n"
                "  the editor's p99 is %.2f of a 60 Hz frame (target < %.2f; the bare window's %.2f), "
                "%.2f times the bare window's\n",
                Moves, Figures(frames.editor).constData(), Figures(frames.bare).constData(),
                editor99 / FrameMs, Target, bare99 / FrameMs, editor99 / bare99);
    return editor99 / FrameMs < Target ? 0 : 1;
}
