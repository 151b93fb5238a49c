#pragma once

// What the editor's two benchmarks share: a program folder with a 20-button menu, a bare window
// that does what the preview does by hand, a wait for a widget's next paint, and the figures.

#include "editor/editor.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <optional>
#include <vector>

namespace lumora::bench {

constexpr QSize Picture{800, 700};

// A menu of 20 buttons in a column on an 800 x 700 bitmap, written into `dir`.
inline void WriteTwentyButtonMenu(const QString &dir)
{
    QImage image(Picture, QImage::Format_RGB32);
    image.fill(QColor(30, 60, 90));
    image.save(dir + QStringLiteral("/back.bmp"), "BMP");
    QByteArray menu =
        "Lumora Programmer Menu Definition File. Version: 4.0.0\r\nBench\r\nback.bmp\r\n0\r\n5\r\n"
        "150\r\n25\r\n20\r\n30\r\n0\r\n700\r\n4\r\nWelcome\r\n9.75\r\nFalse\r\nFalse\r\nFalse\r\n"
        "255\r\n255\r\n0\r\n300\r\n60\r\n700\r\n300\r\n0\r\n";
    for (int i = 0; i < 20; ++i)
        menu += "Button " + QByteArray::number(i + 1) + "\r\n\r\n0\r\n\r\nAbout it\r\n";
    menu += "\r\n";
    QFile file(dir + QStringLiteral("/lumorun.ini"));
    file.open(QIODevice::WriteOnly);
    file.write(menu);
}

// Counts the paints of one widget, so a measurement can wait for the next one.
class PaintWatch : public QObject {
  public:
    explicit PaintWatch(QWidget *widget) : m_widget(widget) { widget->installEventFilter(this); }
    int paints() const { return m_paints; }
    // Processes events until the widget has painted since it had painted `seen` times (a program
    // may paint at once, before it returns from the change).
    void waitForPaintAfter(int seen)
    {
        QElapsedTimer guard;
        guard.start();
        while (m_paints == seen && guard.elapsed() < 2000)
            QCoreApplication::processEvents(QEventLoop::AllEvents);
    }

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_widget && event->type() == QEvent::Paint)
            ++m_paints;
        return false;
    }

  private:
    QWidget *m_widget;
    int m_paints = 0;
};

// The floor: a plain window with the same bitmap and 20 push buttons, moved by setGeometry.
class BareWindow : public QWidget {
  public:
    BareWindow()
    {
        m_picture = QImage(Picture, QImage::Format_RGB32);
        m_picture.fill(QColor(30, 60, 90));
        setFixedSize(Picture);
        setAttribute(Qt::WA_OpaquePaintEvent);
        for (int i = 0; i < 20; ++i) {
            auto *button = new QPushButton(QStringLiteral("Button %1").arg(i + 1), this);
            button->setFont(QFont(QStringLiteral("Arial"), 8));
            m_buttons.push_back(button);
        }
        place(150, QPoint(30, 20));
    }
    // Moves the buttons and asks for a repaint of one rectangle over where they stood and stand,
    // as the preview paints what moved.
    void place(int width, QPoint first)
    {
        QRect moved;
        for (int i = 0; i < 20; ++i) {
            moved |= m_buttons[i]->geometry();
            m_buttons[i]->setGeometry(first.x(), first.y() + i * 30, width, 25);
            moved |= m_buttons[i]->geometry();
        }
        update(moved);
    }

  protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).drawImage(0, 0, m_picture); }

  private:
    QImage m_picture;
    std::vector<QPushButton *> m_buttons;
};

inline double Percentile(std::vector<double> values, double fraction)
{
    std::sort(values.begin(), values.end());
    const size_t index = std::min(values.size() - 1, size_t(fraction * double(values.size() - 1) + 0.5));
    return values[index];
}

inline double ProcessCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// The wall time of each change until the widget's next paint, and the CPU time the process spent
// on it (all its threads): where the wall time is much longer, the program waited for the machine
// (a busy CPU, the X server), not for itself.
struct Changes {
    std::vector<double> wallMs;
    std::vector<double> cpuMs;
    std::vector<double> restMs; // after the paint, what the change left (the other window's repaint)
};

// One side of a comparison: the change number i, the widget whose next paint shows it, and the
// widget of another window that repaints for the same change (in the settings window, the value
// beside the scroll bar that made it), whose paint is part of the change too.
struct Subject {
    QWidget *painted;
    std::function<void(int)> change;
    QWidget *alsoPainted = nullptr;
};

// Runs the change of `subject` and waits for its paints, timed; then lets every event it left
// behind (a queued event) run, untimed, so that nothing of one change is paid inside the next one
// or inside the other side's.
inline void TimeOneChange(const Subject &subject, PaintWatch &watch, PaintWatch *alsoWatch, int i,
                          Changes *into)
{
    QElapsedTimer clock;
    clock.start();
    const double cpuStart = ProcessCpuMs();
    const int seen = watch.paints();
    const int alsoSeen = alsoWatch ? alsoWatch->paints() : 0;
    subject.change(i);
    watch.waitForPaintAfter(seen);
    if (alsoWatch)
        alsoWatch->waitForPaintAfter(alsoSeen);
    const double wallMs = double(clock.nsecsElapsed()) / 1e6;
    const double cpuMs = ProcessCpuMs() - cpuStart;
    clock.restart();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    if (into) {
        into->wallMs.push_back(wallMs);
        into->cpuMs.push_back(cpuMs);
        into->restMs.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
}

struct Comparison {
    Changes bare;
    Changes editor;
};

// The bare window's and the editor's changes taken in turns, `count` of each after `warmUp` of
// each that warm the caches up: a machine whose load comes and goes (other programs, a build
// beside it) slows both alike. The side that goes first turns each round as well.
inline Comparison TimeInTurns(const Subject &bare, const Subject &editor, int count, int warmUp)
{
    PaintWatch bareWatch(bare.painted);
    PaintWatch editorWatch(editor.painted);
    std::optional<PaintWatch> bareAlso, editorAlso;
    if (bare.alsoPainted)
        bareAlso.emplace(bare.alsoPainted);
    if (editor.alsoPainted)
        editorAlso.emplace(editor.alsoPainted);
    Comparison comparison;
    for (int i = 0; i < count + warmUp; ++i) {
        const bool measured = i >= warmUp;
        const auto bareTurn = [&] {
            TimeOneChange(bare, bareWatch, bareAlso ? &*bareAlso : nullptr, i,
                          measured ? &comparison.bare : nullptr);
        };
        const auto editorTurn = [&] {
            TimeOneChange(editor, editorWatch, editorAlso ? &*editorAlso : nullptr, i,
                          measured ? &comparison.editor : nullptr);
        };
        if (i % 2 == 0) {
            bareTurn();
            editorTurn();
        } else {
            editorTurn();
            bareTurn();
        }
    }
    return comparison;
}

// "min 0.301, median 0.352, p99 0.610 ms (cpu median 0.280, p99 0.450); then the rest median
// 0.120, p99 0.300 ms"
inline QByteArray Figures(const Changes &changes)
{
    return QStringLiteral("min %1, median %2, p99 %3 ms (cpu median %4, p99 %5); the rest after it "
                          "median %6, p99 %7 ms")
        .arg(Percentile(changes.wallMs, 0), 0, 'f', 3)
        .arg(Percentile(changes.wallMs, 0.5), 0, 'f', 3)
        .arg(Percentile(changes.wallMs, 0.99), 0, 'f', 3)
        .arg(Percentile(changes.cpuMs, 0.5), 0, 'f', 3)
        .arg(Percentile(changes.cpuMs, 0.99), 0, 'f', 3)
        .arg(Percentile(changes.restMs, 0.5), 0, 'f', 3)
        .arg(Percentile(changes.restMs, 0.99), 0, 'f', 3)
        .toUtf8();
}

// A started editor on the 20-button menu, its messages unanswered.
struct BenchEditor {
    QTemporaryDir dir;
    std::unique_ptr<Editor> editor;
    BenchEditor()
    {
        QDir(dir.path()).mkpath(QStringLiteral("menu"));
        const QString program = dir.filePath(QStringLiteral("menu"));
        WriteTwentyButtonMenu(program);
        EditorEnvironment environment;
        environment.location = ProgramLocation::ForDirectory(program, dir.path(), QLatin1Char('D'));
        environment.screenPixels = QSize(1024, 768);
        editor = std::make_unique<Editor>(environment);
        editor->start(QString());
    }
};

} // namespace lumora::bench
