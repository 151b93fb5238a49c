#include "editor/previewwindow.h"

#include "core/entryanimation.h"
#include "core/minexitcontrol.h"
#include "editor/selectiondecoration.h"
#include "editor/textareaframe.h"
#include "view/animationdriver.h"
#include "view/coreconvert.h"
#include "view/menuview.h"
#include "view/minexitwidget.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QShortcut>

namespace lumora {

namespace {

const QMouseEvent *MouseEventOf(const QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        return static_cast<const QMouseEvent *>(event);
    default:
        return nullptr;
    }
}

} // namespace

PreviewWindow::PreviewWindow(int twipp, QObject *parent)
    : QObject(parent), m_twipp(std::max(1, twipp)), m_view(std::make_unique<MenuView>()),
      m_animation(std::make_unique<AnimationDriver>())
{
    m_view->setTwipp(m_twipp);
    m_view->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    m_view->installEventFilter(this);
    m_view->textArea()->installEventFilter(this);
    m_view->minExit()->installEventFilter(this);
    // The text area is a control over its whole rectangle, also while it holds no text: the
    // author clicks, drags and right-clicks it as one with text. The player leaves it hidden.
    m_view->textArea()->show();

    // Made after the view's own children, the decoration and the handles lie over all of them; the
    // buttons the view makes later go under its minimise/exit control, so under these too.
    m_emptyFrame = new TextAreaFrame(m_view.get());
    m_emptyFrame->hide();
    m_decoration = new SelectionDecoration(m_view.get());
    m_decoration->hide();
    for (int i = 0; i < 8; ++i) {
        auto *handle = new SizingHandle(i, m_view.get());
        handle->hide();
        connect(handle, &SizingHandle::pressed, this,
                [this](int index, Qt::MouseButton) { emit handlePressed(index); });
        connect(handle, &SizingHandle::moved, this, &PreviewWindow::handleMoved);
        connect(handle, &SizingHandle::released, this, &PreviewWindow::handleReleased);
        m_handles[i] = handle;
    }
    connect(m_view.get(), &MenuView::buttonClicked, this, &PreviewWindow::buttonClicked);
    connect(m_animation.get(), &AnimationDriver::finished, this, &PreviewWindow::animationFinished);

    auto *help = new QShortcut(QKeySequence(Qt::Key_F1), m_view.get());
    help->setContext(Qt::WindowShortcut);
    connect(help, &QShortcut::activated, this, &PreviewWindow::helpRequested);
}

// The view takes its children with it; none of their last events is ours to look at.
PreviewWindow::~PreviewWindow()
{
    m_view->removeEventFilter(this);
    m_view->textArea()->removeEventFilter(this);
    m_view->minExit()->removeEventFilter(this);
    for (int i = 0; i < m_watchedButtons; ++i)
        m_view->button(i)->removeEventFilter(this);
}

QWidget *PreviewWindow::widget() const
{
    return m_view.get();
}

int PreviewWindow::toPixels(int twips) const
{
    return qRound(double(twips) / m_twipp);
}

QPoint PreviewWindow::toPixels(QPoint twips) const
{
    return {toPixels(twips.x()), toPixels(twips.y())};
}

void PreviewWindow::watchButtons(int count)
{
    for (; m_watchedButtons < std::min(count, int(MaxButtons)); ++m_watchedButtons)
        m_view->button(m_watchedButtons)->installEventFilter(this);
}

// Only what changed is set again: a layout runs on every change of a setting and every drag step.
void PreviewWindow::present(const PreviewState &state)
{
    MenuView *v = m_view.get();
    const std::vector<QRect> placesBefore = places();
    if (v->windowTitle() != state.caption)
        v->setWindowTitle(state.caption);
    if (!state.picture.isNull() &&
        (state.picture != v->background() || state.sharpPicture != v->sharpBackground()))
        v->setBackground(state.picture, state.sharpPicture);
    if (v->background().isNull()) {
        const QSize size(toPixels(state.windowSizeTwips.width()), toPixels(state.windowSizeTwips.height()));
        if (size.isValid() && (v->minimumSize() != size || v->maximumSize() != size))
            v->setFixedSize(size);
    }
    const QPoint place = toPixels(state.windowPlaceTwips);
    if (v->pos() != place)
        v->move(place);

    const int shown = std::min<int>(state.shownButtons, MaxButtons);
    watchButtons(shown);
    const bool animating = m_animation->isRunning();
    for (int i = 0; i < shown; ++i) {
        QPushButton *b = v->button(i);
        v->setButtonSizeTwips(i, state.buttonSizeTwips);
        const QString caption = state.captions.value(i);
        if (b->text() != caption)
            b->setText(caption);
        if (!animating) {
            v->moveButtonTwips(i, state.buttonPlacesTwips.value(i));
            b->show();
        }
    }
    for (int i = shown; i < m_watchedButtons; ++i)
        v->button(i)->hide();

    if (!m_presented || state.font != m_font) {
        v->setTextAreaFont(state.font);
        m_font = state.font;
    }
    if (!m_presented || state.textColour != m_colour) {
        v->setTextAreaColour(state.textColour);
        m_colour = state.textColour;
    }
    v->setTextAreaRectTwips(state.textAreaTwips);
    // Moving the control repaints where its lines reach, wherever it stood: only a new place moves it.
    if (const QPoint minExit = toPixels(state.minExitTwips); !m_presented || v->minExit()->pos() != minExit)
        v->moveMinExitPixels(minExit);
    // Which of the buttons, the text area and the control is in front is the view's own order, as
    // in the player; only the decoration and the handles go over everything.
    if (!m_presented)
        v->minExit()->setLines(MinExitLines());
    presentSelection(state);
    presentEmptyFrame();
    m_presented = true;
    if (!v->isVisible()) {
        v->show();
    } else {
        paintNow(movedArea(placesBefore));
    }
}

// The children that a presentation moves, resizes, shows or hides: the buttons made so far, the
// text area, its selection, its sizing handles and its empty frame.
std::vector<QWidget *> PreviewWindow::placedChildren() const
{
    std::vector<QWidget *> children{m_view->textArea(), m_decoration, m_emptyFrame};
    children.insert(children.end(), m_handles.begin(), m_handles.end());
    for (int i = 0; i < m_watchedButtons; ++i)
        children.push_back(m_view->button(i));
    return children;
}

// Where each of them stands, an empty rectangle for one that is hidden.
std::vector<QRect> PreviewWindow::places() const
{
    std::vector<QRect> result;
    for (const QWidget *child : placedChildren())
        result.push_back(child->isHidden() ? QRect() : child->geometry());
    return result;
}

// One rectangle over where the children that moved stood and stand now (a child made since
// stood nowhere).
QRect PreviewWindow::movedArea(const std::vector<QRect> &before) const
{
    const std::vector<QRect> now = places();
    QRect area;
    for (size_t i = 0; i < now.size(); ++i) {
        const QRect then = i < before.size() ? before[i] : QRect();
        if (then != now[i])
            area |= then | now[i];
    }
    return area;
}

// The author watches the preview while dragging a scroll bar or the buttons: it is painted at once,
// not queued behind the settings window's own repaint (each window's frame waits for the X server
// to take the one before, which a busy machine makes slow). What is painted is what changed: one
// rectangle over what moved (the buttons of a drag, not the whole picture with the text and the
// control), with whatever else the change left to paint. One rectangle, because the painter
// copies the picture into a rectangle at once, and through a region line by line on threads.
void PreviewWindow::paintNow(const QRect &moved)
{
    if (moved.isEmpty()) {
        QCoreApplication::sendPostedEvents(m_view.get(), QEvent::UpdateRequest);
    } else {
        m_view->repaint(moved);
    }
}

// The handles go first, then the outline on the text area as it now stands, then the squares.
void PreviewWindow::presentSelection(const PreviewState &state)
{
    const int size = std::max(1, toPixels(state.handleSizeTwips));
    std::array<QPoint, 8> squares{};
    for (int i = 0; i < 8; ++i) {
        squares[i] = toPixels(state.handlePlacesTwips[i]);
        m_handles[i]->setGeometry(QRect(squares[i], QSize(size, size)));
        m_handles[i]->setVisible(state.selected);
    }
    m_decoration->setOutline(m_view->textArea()->geometry());
    m_decoration->setSquares(squares, size);
    m_decoration->setVisible(state.selected);
}

// Text of nothing but spaces and line breaks leaves the area as hard to find as no text.
void PreviewWindow::presentEmptyFrame()
{
    const bool empty = m_view->textAreaText().trimmed().isEmpty();
    m_emptyFrame->setGeometry(m_view->textArea()->geometry());
    m_emptyFrame->setVisible(empty && !m_decoration->isVisible());
}

void PreviewWindow::setText(const QString &text)
{
    if (m_view->textAreaText() == text)
        return;
    m_view->setTextAreaText(text);
    presentEmptyFrame();
}

QString PreviewWindow::text() const
{
    return m_view->textAreaText();
}

void PreviewWindow::playAnimation(const Animation &animation)
{
    AnimationInput input;
    input.targets = ToCore(animation.targetsTwips);
    input.sizes.assign(input.targets.size(), ToCore(animation.buttonSizeTwips));
    input.window = ToCore(animation.windowTwips);
    input.twipp = m_twipp;
    input.alignVal = animation.alignVal;
    input.choice = AnimationChoice{animation.animr, animation.loadOrd};
    watchButtons(int(animation.targetsTwips.size()));
    m_animation->start(EntryAnimationSteps(input), [this](int button, QPoint topLeft) {
        m_view->moveButtonTwips(button, topLeft);
        m_view->button(button)->show();
    });
}

bool PreviewWindow::animating() const
{
    return m_animation->isRunning();
}

QImage PreviewWindow::grabWithoutDecoration()
{
    const bool decorated = m_decoration->isVisible();
    const bool framed = m_emptyFrame->isVisible();
    m_decoration->hide();
    m_emptyFrame->hide();
    QImage image = m_view->grab().toImage();
    m_decoration->setVisible(decorated);
    m_emptyFrame->setVisible(framed);
    return image;
}

bool PreviewWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_view->textArea())
        return filterTextArea(event);
    if (watched == m_view->minExit())
        return filterMinExit(event);
    if (watched == m_view.get())
        return filterBackground(event);
    if (!MouseEventOf(event))
        return false; // a button's paint, move or resize: a layout sends many of them
    const int index = m_view->buttonIndex(watched);
    return index >= 0 ? filterButton(index, event) : false;
}

// The button and the view still see every event: the button shows its pressed look and clicks.
bool PreviewWindow::filterButton(int index, QEvent *event)
{
    const QMouseEvent *mouse = MouseEventOf(event);
    if (!mouse)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        emit buttonPressed(index, mouse->button(), mouse->position().toPoint());
        break;
    case QEvent::MouseMove:
        emit buttonMoved(index, mouse->position().toPoint());
        break;
    case QEvent::MouseButtonRelease:
        emit buttonReleased(index);
        break;
    default:
        break;
    }
    return false;
}

bool PreviewWindow::filterTextArea(QEvent *event)
{
    const QMouseEvent *mouse = MouseEventOf(event);
    if (!mouse)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        emit textAreaPressed(mouse->button(), mouse->position().toPoint());
        return true;
    case QEvent::MouseMove:
        emit textAreaMoved(mouse->position().toPoint());
        return true;
    case QEvent::MouseButtonRelease:
        emit textAreaReleased();
        return true;
    case QEvent::MouseButtonDblClick:
        emit textAreaDoubleClicked();
        return true;
    default:
        return false;
    }
}

bool PreviewWindow::filterMinExit(QEvent *event)
{
    const QMouseEvent *mouse = MouseEventOf(event);
    if (!mouse)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        emit minExitPressed(mouse->button(), mouse->position().toPoint());
        return true;
    case QEvent::MouseMove:
        emit minExitMoved(mouse->position().toPoint());
        return true;
    case QEvent::MouseButtonRelease:
        emit minExitReleased();
        return true;
    default:
        return false;
    }
}

bool PreviewWindow::filterBackground(QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        m_backgroundPressed = true;
        return true;
    case QEvent::MouseButtonRelease: {
        const auto *mouse = static_cast<const QMouseEvent *>(event);
        const bool click = m_backgroundPressed && mouse->button() == Qt::LeftButton &&
                           m_view->rect().contains(mouse->position().toPoint());
        m_backgroundPressed = false;
        if (click)
            emit backgroundClicked();
        return true;
    }
    case QEvent::MouseMove: {
        // A button passes on a move that it leaves alone (one with the right button held): the
        // pointer is still over the button, whose description stays on show.
        const QPoint pointer = static_cast<const QMouseEvent *>(event)->position().toPoint();
        if (m_view->buttonIndex(m_view->childAt(pointer)) < 0)
            emit backgroundMoved();
        return true;
    }
    case QEvent::Close:
        // The preview lives as long as the settings window; it is not closed on its own.
        event->ignore();
        return true;
    default:
        return false;
    }
}

} // namespace lumora
