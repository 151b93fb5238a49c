#include "view/minexitwidget.h"

#include <QMouseEvent>
#include <QPainter>

namespace lumora {

MinExitWidget::MinExitWidget(QWidget *parent) : QWidget(parent), m_lines(MinExitLines())
{
    setObjectName(QStringLiteral("MinButt"));
    setMouseTracking(true); // a move over the control is no move over the background
    // One row more than the area: the outer right edges reach one pixel below it.
    setFixedSize(MinExitWidth, MinExitHeight + 1);
}

void MinExitWidget::setLines(const std::vector<ControlLine> &lines)
{
    if (m_lines == lines)
        return;
    m_lines = lines;
    update();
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
    return Qt::black;
}

// Lines are set pixel by pixel, both end points included, so the drawing does not depend on
// how a paint engine rounds a pen. A line two pixels wide grows across its direction: downwards
// for a flat line, to the right for a steep one.
QList<QPoint> MinExitWidget::LinePixels(const ControlLine &line)
{
    QList<QPoint> pixels;
    const int dx = line.to.x - line.from.x;
    const int dy = line.to.y - line.from.y;
    const int steps = std::max(std::abs(dx), std::abs(dy));
    const bool flat = std::abs(dx) >= std::abs(dy);
    for (int s = 0; s <= steps; ++s) {
        const double t = steps == 0 ? 0.0 : double(s) / steps;
        const QPoint p(line.from.x + qRound(dx * t), line.from.y + qRound(dy * t));
        for (int w = 0; w < std::max(1, line.width); ++w)
            pixels.append(flat ? p + QPoint(0, w) : p + QPoint(w, 0));
    }
    return pixels;
}

void MinExitWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(QRect(0, 0, MinExitWidth, MinExitHeight), palette().color(QPalette::Button));
    for (const ControlLine &line : m_lines) {
        const QColor colour = colourOf(line.colour);
        for (const QPoint &p : LinePixels(line))
            painter.fillRect(QRect(p, QSize(1, 1)), colour);
    }
}

void MinExitWidget::mousePressEvent(QMouseEvent *event)
{
    if (event->position().y() >= MinExitHeight) {
        event->ignore(); // below the area: the background's
        return;
    }
    emit pressed(event->position().toPoint(), event->button());
}

void MinExitWidget::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
}

void MinExitWidget::mouseReleaseEvent(QMouseEvent *event)
{
    emit released(event->position().toPoint());
}

} // namespace lumora
