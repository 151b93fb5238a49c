/*
 * Draws the selection over the preview and takes the mouse on its sizing handles. The decoration
 * covers its whole parent, follows the parent's size through an event filter, and inverts the
 * pixels of an outline and eight squares. Its setters only store places and ask for a repaint. The
 * handles paint nothing themselves: they set a pointer shape and turn mouse events into signals
 * that carry their index.
 */
#include "editor/selectiondecoration.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

namespace lumora {

SelectionDecoration::SelectionDecoration(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Shape1"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Inverting needs the pixels of the widgets beneath, so no background may be filled in first.
    setAttribute(Qt::WA_NoSystemBackground);
    setGeometry(parent->rect());
    parent->installEventFilter(this); // follows the preview's size
}

void SelectionDecoration::setOutline(const QRect &outline)
{
    if (outline == m_outline)
        return;
    // The old place is repainted as well as the new one, or the old outline would stay on the
    // screen.
    update(m_outline.adjusted(0, 0, 1, 1));
    m_outline = outline;
    update(m_outline.adjusted(0, 0, 1, 1));
}

void SelectionDecoration::setSquares(const std::array<QPoint, 8> &topLefts, int size)
{
    if (topLefts == m_squares && size == m_squareSize)
        return;
    for (const QPoint &p : m_squares)
        update(QRect(p, QSize(m_squareSize, m_squareSize)));
    m_squares = topLefts;
    m_squareSize = size;
    for (const QPoint &p : m_squares)
        update(QRect(p, QSize(m_squareSize, m_squareSize)));
}

// Inverting twice gives the pixel back: where a square lies on the outline, the outline's
// pixels show through it, as on the system the menus come from.
void SelectionDecoration::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setCompositionMode(QPainter::RasterOp_NotDestination);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    const QRect r = m_outline;
    if (r.width() > 0 && r.height() > 0) {
        painter.drawRect(QRect(r.left(), r.top(), r.width(), 1));
        // No pixel may be drawn twice, as that would undo it. A 10 x 5 outline takes two rows of
        // 10 and two sides of 3, the corners belonging to the rows; a height of 1 has just the top
        // row.
        if (r.height() > 1)
            painter.drawRect(QRect(r.left(), r.bottom(), r.width(), 1));
        if (r.height() > 2) {
            painter.drawRect(QRect(r.left(), r.top() + 1, 1, r.height() - 2));
            if (r.width() > 1)
                painter.drawRect(QRect(r.right(), r.top() + 1, 1, r.height() - 2));
        }
    }
    for (const QPoint &p : m_squares)
        painter.drawRect(QRect(p, QSize(m_squareSize, m_squareSize)));
}

bool SelectionDecoration::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parent() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return false;
}

SizingHandle::SizingHandle(int index, QWidget *parent) : QWidget(parent), m_index(index)
{
    setObjectName(QStringLiteral("Handl1_%1").arg(index));
    setAttribute(Qt::WA_NoSystemBackground);
    setCursor(PointerOf(index));
}

// Handles four apart share a pointer; 3 and 7 take the default.
Qt::CursorShape SizingHandle::PointerOf(int index)
{
    switch (index) {
    case 0:
    case 4:
        return Qt::SizeFDiagCursor; // top-left to bottom-right
    case 2:
    case 6:
        return Qt::SizeBDiagCursor; // top-right to bottom-left
    case 1:
    case 5:
        return Qt::SizeVerCursor;
    default:
        return Qt::SizeHorCursor;
    }
}

void SizingHandle::mousePressEvent(QMouseEvent *event)
{
    // QWidget's own handler is not called, so the event stays accepted and does not go on to the
    // parent.
    emit pressed(m_index, event->button());
}

void SizingHandle::mouseMoveEvent(QMouseEvent *event)
{
    emit moved(m_index, event->position().toPoint());
}

void SizingHandle::mouseReleaseEvent(QMouseEvent *)
{
    emit released(m_index);
}

} // namespace lumora
