/*
 * Lets a test act on a modal window whose exec() would block the test's own code. WhenModalShows
 * must be called before the window opens: it queues Poll, which the event loop then repeats every
 * 10 ms until a modal widget is active. ChildNamed and ClickChild reach controls by objectName.
 */
#include "support_modal.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include <memory>

namespace lumora::test {

namespace {

void Poll(std::shared_ptr<std::function<void(QWidget &)>> act, std::shared_ptr<QElapsedTimer> since)
{
    if (QWidget *modal = QApplication::activeModalWidget()) {
        (*act)(*modal);
        return;
    }
    // Counted from the WhenModalShows call, so slow code ahead of exec() uses up the time too.
    if (since->elapsed() > 5000) {
        qFatal("no modal window opened");
    }
    QTimer::singleShot(10, [act, since] { Poll(act, since); });
}

} // namespace

void WhenModalShows(std::function<void(QWidget &)> act)
{
    auto since = std::make_shared<QElapsedTimer>();
    since->start();
    auto shared = std::make_shared<std::function<void(QWidget &)>>(std::move(act));
    QTimer::singleShot(0, [shared, since] { Poll(shared, since); });
}

QWidget &ChildNamed(QWidget &parent, const QString &name)
{
    QWidget *child = parent.findChild<QWidget *>(name);
    if (!child) {
        qFatal("no child %s in %s", qPrintable(name), qPrintable(parent.objectName()));
    }
    return *child;
}

void ClickChild(QWidget &parent, const QString &name)
{
    QAbstractButton *button = qobject_cast<QAbstractButton *>(&ChildNamed(parent, name));
    if (!button) {
        qFatal("%s is no button", qPrintable(name));
    }
    button->click();
}

} // namespace lumora::test
