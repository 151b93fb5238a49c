/*
 * Draws the minimise/exit control from a list of coloured lines and reports presses and releases
 * on it. A widget cannot paint outside its own area, so pixels that fall beyond it are handed to
 * the parent window through overhangPixels(), with drawnRect() telling the window where to look.
 * Mouse events and click() share one pressed flag, which pairs each release with a press.
 */
#include "view/minexitwidget.h"

#include "view/coreconvert.h"

#include <QMouseEvent>
#include <QPainter>

namespace lumora {

MinExitWidget::MinExitWidget(QWidget *parent) : QWidget(parent), m_lines(MinExitLines())
{
    setObjectName(QStringLiteral("MinButt"));
    setMouseTracking(true); // a move over the control is no move over the background
    setFixedSize(MinExitWidth, MinExitHeight);
    // Needs the fixed size set above, because linesReach() starts from size().
    m_drawn = linesReach();
}

void MinExitWidget::setLines(const std::vector<ControlLine> &lines)
{
    if (m_lines == lines)
        return;
    m_lines = lines;
    m_drawn = linesReach();
    update();
    // update() covers this widget's own area only; the overhang is the parent's to repaint.
    if (parentWidget())
        parentWidget()->update(drawnRect());
}

// Known once per set of lines: the window asks on every paint whether it reaches the control.
QRect MinExitWidget::linesReach() const
{
    // Starting from the widget's area means the result is never smaller than the control, even
    // with no lines.
    QRect drawn(QPoint(0, 0), size());
    for (const ControlLine &line : m_lines) {
        for (const QPoint &p : ToQt(ControlLinePixels(line)))
            drawn |= QRect(p, QSize(1, 1));
    }
    return drawn;
}

// In the parent's coordinates. The stored rectangle is relative to the widget, so a move does not
// make it stale.
QRect MinExitWidget::drawnRect() const
{
    return m_drawn.translated(pos());
}

// Positions are relative to the widget, and the window adds pos(). They keep the order of the
// lines, so where two cross, the later one is painted on top.
QList<QPair<QPoint, QColor>> MinExitWidget::overhangPixels() const
{
    QList<QPair<QPoint, QColor>> pixels;
    const QRect area(QPoint(0, 0), size());
    for (const ControlLine &line : m_lines) {
        const QColor colour = colourOf(line.colour);
        for (const QPoint &p : ToQt(ControlLinePixels(line))) {
            if (!area.contains(p))
                pixels.append({p, colour});
        }
    }
    return pixels;
}

QColor MinExitWidget::colourOf(ControlColour colour) const
{
    switch (colour) {
    case ControlColour::Highlight:
        return palette().color(QPalette::Light);
    case ControlColour::Light:
        return palette().color(QPalette::Midlight);
    case ControlColour::Shadow:
        return palette().color(QPalette::Dark);
    case ControlColour::DarkShadow:
        return palette().color(QPalette::Shadow);
    }
    // Reached only by a value that none of the cases names.
    return Qt::black;
}

void MinExitWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(QRect(0, 0, MinExitWidth, MinExitHeight), palette().color(QPalette::Button));
    for (const ControlLine &line : m_lines) {
        const QColor colour = colourOf(line.colour);
        for (const QPoint &p : ToQt(ControlLinePixels(line)))
            painter.fillRect(QRect(p, QSize(1, 1)), colour);
    }
}

void MinExitWidget::mousePressEvent(QMouseEvent *event)
{
    m_pressed = true;
    emit pressed(event->position().toPoint(), event->button());
}

void MinExitWidget::mouseMoveEvent(QMouseEvent *event)
{
    // Accepted so that it does not travel on to the parent, which would report a move over the
    // background.
    event->accept();
}

void MinExitWidget::mouseReleaseEvent(QMouseEvent *event)
{
    // With two mouse buttons down, the first release ends the press and the second is ignored.
    if (!m_pressed)
        return;
    m_pressed = false;
    emit released(event->position().toPoint());
}

QRect MinExitWidget::halfRect(ControlHalf half) const
{
    const Rect area = HalfArea(half);
    return QRect(area.left, area.top, area.width, area.height);
}

void MinExitWidget::click(ControlHalf half)
{
    const QPoint middle = halfRect(half).center();
    // Set before the signal, as for a real press, so that a receiver can clear it and the check
    // below sees that.
    m_pressed = true;
    emit pressed(middle, Qt::LeftButton);
    if (!m_pressed) // the press ended the program, or took the control away
        return;
    m_pressed = false;
    emit released(middle);
}

} // namespace lumora
