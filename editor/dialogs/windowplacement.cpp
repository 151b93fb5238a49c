#include "editor/dialogs/windowplacement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>

namespace lumora {

namespace {

constexpr int EdgeMargin = 5;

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
    int left = area.left() + (area.width() - outer.width()) / 2;
    int top = area.top() + (area.height() - outer.height()) / 2;
    if (place != DialogPlace::ScreenCentre) {
        left = area.left() + area.width() - outer.width() - EdgeMargin;
    }
    if (place == DialogPlace::TopRightCorner) {
        top = area.top() + EdgeMargin;
    }
    window.move(left, top);
}

// Places the window again once it is on screen: only then does its frame have its real size.
class PlaceOnShow : public QObject {
public:
    PlaceOnShow(QWidget &window, DialogPlace place) : QObject(&window), m_place(place) {}

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            QPointer<QWidget> window = static_cast<QWidget *>(watched);
            const DialogPlace place = m_place;
            QTimer::singleShot(0, window, [window, place] {
                if (window) {
                    MoveTo(*window, place);
                }
            });
        }
        return false;
    }

private:
    DialogPlace m_place;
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
