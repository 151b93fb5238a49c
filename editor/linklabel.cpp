#include "editor/linklabel.h"

#include "editor/focusmark.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>

namespace lumora {

LinkLabel::LinkLabel(const QString &text, QWidget *parent) : QLabel(text, parent)
{
    QFont underlined = font();
    underlined.setUnderline(true);
    setFont(underlined);
    QPalette blue = palette();
    blue.setColor(QPalette::WindowText, Qt::blue);
    setPalette(blue);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit activated();
    QLabel::mouseReleaseEvent(event);
}

// Enter activates the focused text rather than the window's default button, as a focused
// button takes it.
void LinkLabel::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        emit activated();
        event->accept();
        return;
    default:
        QLabel::keyPressEvent(event);
    }
}

// The mark goes round the words, which stand at the right of the label.
void LinkLabel::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    const QRect words = QStyle::alignedRect(layoutDirection(), alignment(),
                                            fontMetrics().size(Qt::TextSingleLine, text()), rect());
    DrawFocusMark(this, words.adjusted(-2, -1, 2, 1).intersected(rect()));
}

} // namespace lumora
