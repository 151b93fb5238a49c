/*
 * Puts a dialog at a fixed spot of a screen and holds it there while its frame settles.
 * PlaceDialog sizes and moves the window at once, then installs an event filter that the window
 * owns. The filter repeats the same move after the show, and after moves that come within a second
 * of it.
 */
#include "editor/dialogs/windowplacement.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QTimer>
#include <QWidget>

namespace lumora {

namespace {

constexpr int EdgeMargin = 5;

// The parent may be a child widget, so the screen is that of its top-level window. The result can
// be null when there is no screen at all.
QScreen *ScreenOf(const QWidget &window)
{
    if (const QWidget *parent = window.parentWidget()) {
        if (QScreen *screen = parent->window()->screen()) {
            return screen;
        }
    }
    return QGuiApplication::primaryScreen();
}

void MoveTo(QWidget &window, DialogPlace place)
{
    const QScreen *screen = ScreenOf(window);
    if (!screen) {
        return;
    }
    const QRect area = screen->geometry();
    // Before the window manager framed it, the frame is the window itself.
    const QSize outer = window.frameGeometry().size();
    // On a screen 1920 wide starting at 0, a 400 wide frame gets left 760 when centred and 1515 at
    // the right edge.
    int left = area.left() + (area.width() - outer.width()) / 2;
    int top = area.top() + (area.height() - outer.height()) / 2;
    if (place != DialogPlace::ScreenCentre) {
        left = area.left() + area.width() - outer.width() - EdgeMargin;
    }
    if (place == DialogPlace::TopRightCorner) {
        top = area.top() + EdgeMargin;
    }
    // Our own move raises a Move event that brings us back here, so skipping a move to the same
    // place ends the cycle.
    if (window.frameGeometry().topLeft() != QPoint(left, top)) {
        window.move(left, top);
    }
}

// Places the window again while the window manager frames it: only then does its frame have its
// real size, and the frame arrives some time after the window is shown.
class PlaceOnShow : public QObject {
  public:
    PlaceOnShow(QWidget &window, DialogPlace place) : QObject(&window), m_window(window), m_place(place) {}

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            m_shown.start();
            // The zero timer lets the window finish handling the event before it is moved.
            QTimer::singleShot(0, this, [this] { settle(); });
        } else if (event->type() == QEvent::Move && m_shown.isValid() && m_shown.elapsed() < SettleMs) {
            QTimer::singleShot(0, this, [this] { settle(); });
        }
        return false;
    }

  private:
    static constexpr int SettleMs = 1000;

    void settle() { MoveTo(m_window, m_place); }

    QWidget &m_window;
    DialogPlace m_place;
    QElapsedTimer m_shown;
};

} // namespace

void PlaceDialog(QWidget &window, DialogPlace place)
{
    window.adjustSize();
    MoveTo(window, place);
    window.installEventFilter(new PlaceOnShow(window, place));
}

void MakeFixedDialogWindow(QWidget &window)
{
    window.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    if (QLayout *layout = window.layout()) {
        layout->setSizeConstraint(QLayout::SetFixedSize);
    }
}

} // namespace lumora
