/*
 * Checks on a live X server that QtWindowStacking can make a window topmost and undo it again
 * without hiding or moving the window. The tests drive real widgets and then read the window
 * manager's own view back through xprop, so they cover what really happened to the window and not
 * just the flags Qt holds. The window manager works asynchronously, so state read through xprop is
 * polled with QTRY_VERIFY. Without X11 or a window manager the whole run is skipped.
 */
#include "platform/windowstackingqt.h"

#include <QApplication>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QWidget>

using namespace lumora;

// Needs a real X server with a window manager (Xvfb and openbox); asks it through xprop.
class TestWindowStacking : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void topmostWindowStaysAboveAndInPlace();
    void topmostBeforeTheFirstShow();
};

namespace {

// Blocks for up to five seconds; if xprop cannot start or prints nothing, the result is an empty
// string, in which the callers find no state and no windows.
QString Xprop(const QStringList &arguments)
{
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), arguments);
    xprop.waitForFinished(5000);
    return QString::fromLocal8Bit(xprop.readAllStandardOutput());
}

bool IsAbove(const QWidget &window)
{
    return Xprop({QStringLiteral("-id"), QString::number(window.winId()), QStringLiteral("_NET_WM_STATE")})
        .contains(QLatin1String("_NET_WM_STATE_ABOVE"));
}

// The managed windows from bottom to top.
QList<WId> Stacking()
{
    const QString output = Xprop({QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST_STACKING")});
    QList<WId> ids;
    static const QRegularExpression hex(QStringLiteral("0x[0-9a-fA-F]+"));
    for (auto it = hex.globalMatch(output); it.hasNext();) {
        ids.append(it.next().captured().toULongLong(nullptr, 16));
    }
    return ids;
}

bool IsStackedAbove(const QWidget &upper, const QWidget &lower)
{
    const QList<WId> ids = Stacking();
    // indexOf() gives -1 for a window that is not listed. A missing upper window fails the
    // comparison, but a missing lower one would pass as 0 > -1, hence the extra contains().
    return ids.indexOf(upper.winId()) > ids.indexOf(lower.winId()) && ids.contains(lower.winId());
}

void ShowFrameless(QWidget &window, const QRect &geometry)
{
    window.setWindowFlags(window.windowFlags() | Qt::FramelessWindowHint);
    window.setGeometry(geometry);
    window.show();
}

} // namespace

void TestWindowStacking::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb") || qEnvironmentVariableIsEmpty("DISPLAY")) {
        QSKIP("needs an X server: run with QT_QPA_PLATFORM=xcb under Xvfb");
    }
    if (!Xprop({QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")}).contains("window id")) {
        QSKIP("needs a window manager on the X server (openbox)");
    }
}

void TestWindowStacking::topmostWindowStaysAboveAndInPlace()
{
    QtWindowStacking stacking;
    QWidget menu;
    const QRect geometry(120, 90, 320, 240);
    ShowFrameless(menu, geometry);
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    QTRY_COMPARE(menu.geometry(), geometry);

    stacking.setTopmost(&menu, true);
    QTRY_VERIFY(IsAbove(menu));
    QVERIFY(menu.isVisible());
    QCOMPARE(menu.geometry(), geometry);

    QWidget other;
    ShowFrameless(other, QRect(100, 80, 400, 300));
    QVERIFY(QTest::qWaitForWindowExposed(&other));
    other.activateWindow();
    // Raising the other window would normally cover the menu, so only the topmost state can keep
    // the menu in front here.
    other.raise();
    QTRY_VERIFY(IsStackedAbove(menu, other));

    stacking.setTopmost(&menu, false);
    QTRY_VERIFY(!IsAbove(menu));
    QVERIFY(menu.isVisible());
    QCOMPARE(menu.geometry(), geometry);
    // The same raise has to succeed now, which shows that the earlier order came from the topmost
    // state.
    other.raise();
    QTRY_VERIFY(IsStackedAbove(other, menu));
}

void TestWindowStacking::topmostBeforeTheFirstShow()
{
    QtWindowStacking stacking;
    QWidget menu;
    stacking.setTopmost(&menu, true);
    // Rewrites the window flags after setTopmost(), so the hint must be part of windowFlags() by
    // then to survive.
    ShowFrameless(menu, QRect(50, 50, 200, 100));
    QVERIFY(menu.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    QTRY_VERIFY(IsAbove(menu));
}

QTEST_MAIN(TestWindowStacking)
#include "test_windowstacking.moc"
