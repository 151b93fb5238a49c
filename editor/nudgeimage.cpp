/*
 * Draws the nine-image nudge pad and reduces mouse and keyboard input to one pair of signals,
 * pressed and released, each with an image index. Indexes run row by row from 0 at the top left to
 * 8 at the bottom right, and names, positions, arrows and keys all depend on that order. The
 * images report the mouse and the pad forwards their signals, while the pad itself takes the focus
 * and handles the keys.
 */
#include "editor/nudgeimage.h"

#include "editor/focusmark.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace lumora {

namespace {

const QColor Orange(0xff, 0x98, 0x1a);
const QColor ArrowColour(0x5a, 0x2a, 0x00);

// In index order. The constructor names image 4 differently, but its entry keeps the later ones in
// place.
const char *const Directions[NudgePad::ImageCount] = {
    "up and left", "up", "up and right", "left", "home", "right", "down and left", "down", "down and right"};

} // namespace

NudgeImage::NudgeImage(int index, QWidget *parent) : QWidget(parent), m_index(index)
{
    setObjectName(QStringLiteral("Nudge%1").arg(index));
    setAccessibleName(index == 4
                          ? QStringLiteral("Bring lost elements home")
                          : QStringLiteral("Nudge the buttons %1").arg(QLatin1String(Directions[index])));
    setToolTip(accessibleName());
    setFixedSize(NudgePad::ImageSize, NudgePad::ImageSize);
}

void NudgeImage::setPressedLook(bool pressed)
{
    if (m_pressed == pressed)
        return;
    m_pressed = pressed;
    update();
}

void NudgeImage::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Orange);
    if (m_pressed) {
        painter.setPen(Qt::black);
        // A one-pixel outline reaches one pixel past the rectangle's size, so it is shrunk to stay
        // inside the widget.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    painter.setRenderHint(QPainter::Antialiasing);
    paintArrow(painter);
}

// An arrow from the centre towards this image's side of the pad; the centre gets a ring.
void NudgeImage::paintArrow(QPainter &painter) const
{
    const QPointF centre = QRectF(rect()).center();
    if (m_index == 4) {
        painter.setPen(QPen(ArrowColour, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(centre, 4, 4);
        return;
    }
    // Column and row become steps of -1, 0 or 1. Image 2 gives dx 1 and dy -1, an angle of -45
    // degrees, which points up and right because y grows downwards; image 7 gives 0 and 1, so 90
    // degrees, straight down.
    const int dx = m_index % 3 - 1;
    const int dy = m_index / 3 - 1;
    painter.translate(centre);
    painter.rotate(std::atan2(double(dy), double(dx)) * 180.0 / M_PI);
    // Pointing right before the turn: a shaft and a head.
    const QPointF arrow[] = {{-6, -1.2}, {0.5, -1.2}, {0.5, -4.5}, {6.5, 0},
                             {0.5, 4.5}, {0.5, 1.2},  {-6, 1.2}};
    painter.setPen(Qt::NoPen);
    painter.setBrush(ArrowColour);
    painter.drawPolygon(arrow, 7);
    painter.resetTransform();
}

void NudgeImage::mousePressEvent(QMouseEvent *event)
{
    // True only when no other mouse button was already down. Together with the release test below,
    // which waits for the last button to come up, a hold with several buttons gives one press and
    // one release.
    if (event->buttons() == event->button())
        emit pressed(m_index);
}

void NudgeImage::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->buttons() == Qt::NoButton)
        emit released(m_index);
}

NudgePad::NudgePad(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("NudgePad"));
    for (int i = 0; i < ImageCount; ++i) {
        auto *image = new NudgeImage(i, this);
        // Image 5 is in column 2 and row 1, so it sits two image widths right and one down from
        // the margin.
        image->move(FocusMargin + (i % 3) * ImageSize, FocusMargin + (i / 3) * ImageSize);
        connect(image, &NudgeImage::pressed, this, &NudgePad::pressed);
        connect(image, &NudgeImage::released, this, &NudgePad::released);
        m_images[i] = image;
    }
    setFixedSize(sizeHint());
    setFocusPolicy(Qt::TabFocus);
}

QSize NudgePad::sizeHint() const
{
    return {3 * ImageSize + 2 * FocusMargin, 3 * ImageSize + 2 * FocusMargin};
}

// The keys lie as on the numeric keypad, with Home at the top left and Page Down at the bottom
// right. -1 means the key is not the pad's.
int NudgePad::ImageOfKey(int key)
{
    switch (key) {
    case Qt::Key_Home:
        return 0;
    case Qt::Key_Up:
        return 1;
    case Qt::Key_PageUp:
        return 2;
    case Qt::Key_Left:
        return 3;
    case Qt::Key_Space:
        return 4;
    case Qt::Key_Right:
        return 5;
    case Qt::Key_End:
        return 6;
    case Qt::Key_Down:
        return 7;
    case Qt::Key_PageDown:
        return 8;
    default:
        return -1;
    }
}

// A held key repeats by itself; the pad's own timer repeats the nudge, so only the first press
// and the last release count, as for the mouse. One key at a time.
void NudgePad::keyPressEvent(QKeyEvent *event)
{
    const int index = ImageOfKey(event->key());
    if (index < 0 || event->modifiers() & ~Qt::KeypadModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    // Repeats and second keys are accepted before being dropped, so they don't travel on to the
    // parent.
    if (event->isAutoRepeat() || m_keyHeld >= 0)
        return;
    // Set before the signal, because a slot may open a message box, and the focus loss that
    // follows must find the key to release it.
    m_keyHeld = index;
    emit pressed(index);
}

void NudgePad::keyReleaseEvent(QKeyEvent *event)
{
    const int index = ImageOfKey(event->key());
    if (index < 0 || event->isAutoRepeat() || index != m_keyHeld) {
        QWidget::keyReleaseEvent(event);
        return;
    }
    event->accept();
    m_keyHeld = -1;
    emit released(index);
}

// A message box or another window that takes the focus takes the key's release with it.
void NudgePad::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    if (m_keyHeld < 0)
        return;
    const int index = m_keyHeld;
    // Cleared first, so a late key release no longer matches and no second signal goes out.
    m_keyHeld = -1;
    emit released(index);
}

void NudgePad::paintEvent(QPaintEvent *)
{
    // The margin around the images leaves room for the mark, which they would otherwise cover.
    if (hasFocus())
        DrawFocusMark(this, rect());
}

} // namespace lumora
