#include "view/menubuttonwidget.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionButton>

namespace lumora {

namespace {

// The face is drawn this far beyond the window's edges, so that no edge of it shows there.
constexpr int FaceMargin = 4;
constexpr int FocusInset = 3;

} // namespace

MenuButtonWidget::MenuButtonWidget(QWidget *parent) : QPushButton(parent) {}

QRect MenuButtonWidget::focusMarkRect() const
{
    return rect().adjusted(FocusInset, FocusInset, -FocusInset, -FocusInset);
}

void MenuButtonWidget::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        if (!event->isAutoRepeat())
            click();
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}

QRect MenuButtonWidget::shownRect() const
{
    const QWidget *window = parentWidget();
    return window ? rect() & window->rect().translated(-pos()) : rect();
}

void MenuButtonWidget::paintEvent(QPaintEvent *)
{
    const QRect shown = shownRect();
    if (shown.isEmpty())
        return;
    QPainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.state &= ~QStyle::State_HasFocus; // the focus has a mark of its own, below
    const QStyleOptionButton whole = option;
    // A style draws a face into a picture as large as the face: it is given only what shows.
    option.rect = rect() & shown.adjusted(-FaceMargin, -FaceMargin, FaceMargin, FaceMargin);
    style()->drawControl(QStyle::CE_PushButtonBevel, &option, &painter, this);
    // The caption keeps its place on the whole button.
    QStyleOptionButton label = whole;
    label.rect = style()->subElementRect(QStyle::SE_PushButtonContents, &whole, this);
    style()->drawControl(QStyle::CE_PushButtonLabel, &label, &painter, this);
    if (hasFocus())
        paintFocusMark(painter, shown);
}

// Every other pixel of the rectangle, black and white by turns: one of the two stands out
// whatever lies beneath.
void MenuButtonWidget::paintFocusMark(QPainter &painter, const QRect &shown) const
{
    const QRect mark = focusMarkRect();
    if (mark.width() < 2 || mark.height() < 2)
        return;
    const QRect visible = mark & shown;
    const auto dot = [&painter](int x, int y) {
        painter.fillRect(QRect(x, y, 1, 1), (x + y) % 4 == 0 ? Qt::black : Qt::white);
    };
    for (int x = visible.left(); x <= visible.right(); ++x) {
        if ((x + mark.top()) % 2 == 0 && shown.contains(x, mark.top()))
            dot(x, mark.top());
        if ((x + mark.bottom()) % 2 == 0 && shown.contains(x, mark.bottom()))
            dot(x, mark.bottom());
    }
    for (int y = visible.top(); y <= visible.bottom(); ++y) {
        if ((mark.left() + y) % 2 == 0 && shown.contains(mark.left(), y))
            dot(mark.left(), y);
        if ((mark.right() + y) % 2 == 0 && shown.contains(mark.right(), y))
            dot(mark.right(), y);
    }
}

} // namespace lumora
