/*
 * Gives a watched control a fresh gesture number from the document whenever an interaction with it
 * begins, and gesture() hands that number back when its value changes. The filter only observes:
 * it returns false, so the control still handles the event. Before the first interaction the
 * number is 0.
 */
#include "editor/gesturewatch.h"

#include "editor/document/editordocument.h"

#include <QKeyEvent>
#include <QWidget>

namespace lumora {

GestureWatch::GestureWatch(EditorDocument &document, QObject *parent) : QObject(parent), m_document(document)
{
}

void GestureWatch::watchBar(QWidget *bar)
{
    m_isBox.insert(bar, false);
    bar->installEventFilter(this);
}

void GestureWatch::watchBox(QWidget *box)
{
    m_isBox.insert(box, true);
    box->installEventFilter(this);
}

bool GestureWatch::eventFilter(QObject *watched, QEvent *event)
{
    const auto box = m_isBox.constFind(watched);
    if (box == m_isBox.cend())
        return false;
    bool starts = false;
    if (*box) {
        starts = event->type() == QEvent::FocusIn;
    } else {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
            starts = true;
            break;
        case QEvent::KeyPress:
            // A held key's repeats keep the first press's number, whereas each wheel event takes a
            // new one.
            starts = !static_cast<QKeyEvent *>(event)->isAutoRepeat();
            break;
        default:
            break;
        }
    }
    if (starts)
        m_gestures.insert(watched, m_document.startGesture());
    return false;
}

} // namespace lumora
