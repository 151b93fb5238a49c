#include "wizard/notepanel.h"

#include <QPainter>

namespace lumora::wizard {

NotePanel::NotePanel(const QString &label, bool bold, QWidget *parent) : QWidget(parent), m_label(label)
{
    QFont labelFont = font();
    labelFont.setBold(bold);
    setFont(labelFont);
    setAccessibleName(label);
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(2);
    connect(&m_timer, &QTimer::timeout, this, &NotePanel::tick);
}

// The label stands at the panel's top-left corner, two pixels narrower than the panel, so the red
// edge of the sweep's last column stays inside it.
QRect NotePanel::labelRect() const
{
    return QRect(0, 0, qMax(1, width() - 2), height());
}

void NotePanel::clear()
{
    m_picture = QImage(size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    m_picture.fill(palette().color(QPalette::Window));
    // The sweep keeps black pixels only: text drawn on a picture of two colours stays whole.
    QImage text(m_picture.size(), QImage::Format_Mono);
    text.setColorTable({qRgba(0, 0, 0, 0), qRgb(0, 0, 0)});
    text.fill(0);
    QPainter textPainter(&text);
    textPainter.setFont(font());
    textPainter.setPen(Qt::color1);
    textPainter.drawText(labelRect(), Qt::AlignLeft | Qt::AlignVCenter, m_label);
    textPainter.end();
    QPainter painter(&m_picture);
    painter.drawImage(0, 0, text);
    painter.end();
    update();
    emit repainted();
}

void NotePanel::startSweep()
{
    m_sweep.restart();
    m_elapsed.start();
    m_timer.start();
}

void NotePanel::stopSweep()
{
    m_timer.stop();
}

void NotePanel::stepSweep()
{
    m_sweep.step(m_picture);
    update();
}

// How many columns should stand by now, so that the sweep ends on time even when ticks come late.
int NotePanel::dueColumns() const
{
    const int columns = m_sweep.columnCount();
    const qint64 due = m_elapsed.elapsed() * columns / SweepMilliseconds + 1;
    return int(qMin<qint64>(due, columns));
}

void NotePanel::tick()
{
    const int due = dueColumns();
    bool painted = false;
    while (m_sweep.column() < due) {
        const int before = m_sweep.column();
        m_sweep.step(m_picture);
        painted = true;
        if (m_sweep.column() < before + 1) {
            m_elapsed.start(); // the panel was cleared meanwhile: again from the left, on a new clock
            break;
        }
    }
    if (painted) {
        update();
    }
    if (m_sweep.done()) {
        m_timer.stop();
    }
}

void NotePanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawImage(0, 0, m_picture);
}

void NotePanel::resizeEvent(QResizeEvent *)
{
    // A sweep under way notices the cleared panel itself and starts again from the left. A hidden
    // panel is painted when it shows: its text is drawn once, not once more for each resize.
    m_sweep = HighlightSweep(labelRect().adjusted(0, 0, -1, -1));
    if (isVisible()) {
        clear();
    }
}

void NotePanel::showEvent(QShowEvent *)
{
    clear();
}

void NotePanel::hideEvent(QHideEvent *)
{
    stopSweep();
}

} // namespace lumora::wizard
