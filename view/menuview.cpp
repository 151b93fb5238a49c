#include "view/menuview.h"

#include "core/sharppicture.h"
#include "view/menuaccessibility.h"
#include "view/menubuttonwidget.h"
#include "view/minexitwidget.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>

namespace lumora {

MenuView::MenuView(QWidget *parent) : QWidget(parent)
{
    InstallMenuAccessibility();
    setObjectName(QStringLiteral("Form1"));
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent); // the background or black covers every pixel

    m_minExit = new MinExitWidget(this);

    m_textArea = new QLabel(this);
    m_textArea->setObjectName(QStringLiteral("Label2"));
    m_textArea->setTextFormat(Qt::PlainText); // an ampersand or a "<" is shown as it is
    m_textArea->setWordWrap(true);
    m_textArea->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_textArea->setAttribute(Qt::WA_TranslucentBackground);
    m_textArea->setMouseTracking(true);
    m_textArea->installEventFilter(this);
    m_textArea->setFont(QFont(QStringLiteral("Arial"), 8));
    m_textArea->hide();
}

// Buttons come into being as a menu needs them: a window shows sooner without twenty of them.
QPushButton *MenuView::button(int index)
{
    if (index < 0 || index >= MaxButtons)
        return nullptr;
    if (!m_buttons[index])
        m_buttons[index] = createButton(index);
    return m_buttons[index];
}

QPushButton *MenuView::createButton(int index)
{
    auto *button = new MenuButtonWidget(this);
    button->setObjectName(QStringLiteral("LButton%1").arg(index));
    button->setMouseTracking(true);
    button->setAutoDefault(false);
    // The system's button face of the menus' home platform; one family with the text area, too.
    button->setFont(QFont(QStringLiteral("Arial"), 8));
    button->hide();
    // A new child lies in front of the others: buttons stand over the text area and the control,
    // as the buttons of the menus' home platform stand over its labels and lines.
    button->installEventFilter(this);
    connect(button, &QPushButton::clicked, this, [this, index] { emit buttonClicked(index); });
    return button;
}

int MenuView::buttonIndex(const QObject *object) const
{
    for (int i = 0; i < MaxButtons; ++i) {
        if (m_buttons[i] && m_buttons[i] == object)
            return i;
    }
    return -1;
}

int MenuView::toPixels(int twips) const
{
    return qRound(double(twips) / std::max(1, m_twipp));
}

void MenuView::setBackground(const QImage &image, const QImage &sharp)
{
    m_background = image;
    m_sharpBackground = sharp;
    setFixedSize(image.size());
    update();
}

bool MenuView::showsSharpBackground() const
{
    return !m_sharpBackground.isNull() && UsesSharpPicture(devicePixelRatioF());
}

void MenuView::setButtonSizeTwips(int index, QSize size)
{
    if (QPushButton *b = button(index))
        b->resize(std::max(0, toPixels(size.width())), std::max(0, toPixels(size.height())));
}

void MenuView::moveButtonTwips(int index, QPoint topLeft)
{
    if (QPushButton *b = button(index))
        b->move(toPixels(topLeft.x()), toPixels(topLeft.y()));
}

void MenuView::hideAllButtons()
{
    for (int i = MaxButtons - 1; i >= 0; --i) {
        if (m_buttons[i])
            m_buttons[i]->hide();
    }
}

void MenuView::setTextAreaText(const QString &text)
{
    // An empty text area that was never shown looks the same shown: it is left alone, which spares
    // the window its fonts until there is something to write.
    if (text.isEmpty() && m_textArea->isHidden()) {
        m_text.clear();
        return;
    }
    m_text = text;
    // The menu file keeps a line break as CR (player) or CR LF (editor); a label breaks on LF.
    QString shown = text;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    m_textArea->setText(shown);
    m_textArea->show();
}

void MenuView::setTextAreaRectTwips(const QRect &rect)
{
    if (rect.width() < 0 || rect.height() < 0)
        return;
    m_textArea->setGeometry(toPixels(rect.left()), toPixels(rect.top()), toPixels(rect.width()),
                            toPixels(rect.height()));
    m_textAreaPlaced = true;
}

// The text area keeps its place while it is empty and hidden: a press there is no drag.
bool MenuView::inHiddenTextArea(QPoint pos) const
{
    return m_textAreaPlaced && m_textArea->isHidden() && m_textArea->geometry().contains(pos);
}

void MenuView::setTextAreaColour(const QColor &colour)
{
    QPalette p = m_textArea->palette();
    p.setColor(QPalette::WindowText, colour);
    m_textArea->setPalette(p);
}

void MenuView::setTextAreaFont(const QFont &font)
{
    m_textArea->setFont(font);
}

void MenuView::moveMinExitPixels(QPoint topLeft)
{
    update(m_minExit->drawnRect());
    m_minExit->move(topLeft);
    update(m_minExit->drawnRect());
}

void MenuView::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    // On a scaled screen the picture is stretched smoothly, or its sharp twin drawn in its place.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (m_background.isNull()) {
        painter.fillRect(rect(), Qt::black);
    } else if (showsSharpBackground()) {
        painter.drawImage(QRect(QPoint(0, 0), m_background.size()), m_sharpBackground);
    } else {
        painter.drawImage(0, 0, m_background);
    }
    paintMinExitOverhang(painter, event->rect());
}

// The control's lines lie on the window: where they reach beyond its area, the window shows them.
// A paint of the buttons alone (a layout, a drag) lies away from them.
void MenuView::paintMinExitOverhang(QPainter &painter, const QRect &painted)
{
    if (m_minExit->isHidden() || !painted.intersects(m_minExit->drawnRect()))
        return;
    for (const auto &[pixel, colour] : m_minExit->overhangPixels())
        painter.fillRect(QRect(m_minExit->pos() + pixel, QSize(1, 1)), colour);
}

namespace {

// The events of a button that filterButtonEvent() answers.
bool IsButtonReaction(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::FocusIn:
        return true;
    default:
        return false;
    }
}

} // namespace

bool MenuView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_textArea)
        return filterTextAreaEvent(event);
    if (!IsButtonReaction(event->type()))
        return false; // a button's paint, move or resize: a layout sends many of them
    const int index = buttonIndex(watched);
    return index >= 0 ? filterButtonEvent(index, event) : false;
}

// A move that a child leaves alone would reach the background too, and count as a move there.
bool MenuView::filterTextAreaEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseMove:
        emit pointerOverTextArea();
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        return true; // the text area is no handle for dragging the window
    default:
        return false;
    }
}

bool MenuView::filterButtonEvent(int index, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseMove:
        emit pointerOverButton(index);
        // While pressed, the button follows the pointer itself to show whether it is still down.
        return static_cast<QMouseEvent *>(event)->buttons() == Qt::NoButton;
    case QEvent::MouseButtonPress:
        emit buttonPressed(index);
        break;
    case QEvent::KeyPress: {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (isHeldEnter(key))
            return true;
        // Tab moves the focus: it is the keyboard's way onto a button, not a press on one.
        if (key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab)
            emit buttonPressed(index);
        break;
    }
    case QEvent::KeyRelease:
        isHeldEnter(static_cast<QKeyEvent *>(event));
        break;
    case QEvent::FocusIn:
        emit buttonFocused(index, static_cast<QFocusEvent *>(event)->reason());
        break;
    default:
        break;
    }
    return false;
}

// Enter held down clicks once. The keyboard repeats a held key as a release and a press of the same
// moment; Qt marks the press as a repeat only when both have arrived by the time it reads the
// release, which a busy window (one that has just loaded a menu or played a sound) often misses.
// The moment tells what the mark may not.
bool MenuView::isHeldEnter(const QKeyEvent *event)
{
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        return false;
    if (event->type() == QEvent::KeyRelease) {
        if (!event->isAutoRepeat())
            m_enterReleasedAt = event->timestamp();
        return false;
    }
    return event->isAutoRepeat() || (m_enterReleasedAt != 0 && event->timestamp() == m_enterReleasedAt);
}

void MenuView::mouseMoveEvent(QMouseEvent *event)
{
    // A move with a button held belongs to where the press was.
    if (event->buttons() == Qt::NoButton && inHiddenTextArea(event->position().toPoint())) {
        emit pointerOverTextArea();
    } else {
        emit pointerOverBackground(event->globalPosition().toPoint());
    }
}

void MenuView::mousePressEvent(QMouseEvent *event)
{
    if (inHiddenTextArea(event->position().toPoint()))
        return;
    emit backgroundPressed(event->button(), event->globalPosition().toPoint());
}

void MenuView::mouseReleaseEvent(QMouseEvent *)
{
    emit backgroundReleased();
}

} // namespace lumora
