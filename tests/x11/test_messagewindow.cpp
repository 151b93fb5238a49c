// The X11 player's message window on a real X server with a window manager (Xvfb and openbox,
// started here): how the desktop sees it, what it shows, every way it is dismissed, and that the
// menu window beneath it is repainted but takes no input meanwhile. Also the painter's reading of
// the desktop's font settings from the server.

// Qt's headers first: Xlib's macros (None, Bool, KeyPress...) would change what they say.
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QTest>
#include <QThread>

#include "x11/fontfaces.h"
#include "x11/menupainter.h"
#include "x11/messagewindow.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <atomic>
#include <functional>
#include <future>
#include <mutex>
#include <set>

using namespace lumora;
using namespace lumora::x11;

namespace {

constexpr int WaitMs = 5000;

bool WaitFor(const std::function<bool()> &state, int ms = WaitMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!state()) {
        if (timer.elapsed() > ms)
            return false;
        QThread::msleep(10);
    }
    return true;
}

Atom AtomNamed(Display *display, const char *name)
{
    return XInternAtom(display, name, False);
}

std::vector<unsigned long> Property(Display *display, Window window, const char *name, Atom type)
{
    Atom actual = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char *data = nullptr;
    std::vector<unsigned long> values;
    if (XGetWindowProperty(display, window, AtomNamed(display, name), 0, 64, False, type, &actual, &format,
                           &count, &after, &data) == Success &&
        data && format == 32) {
        const auto *longs = reinterpret_cast<const unsigned long *>(data);
        values.assign(longs, longs + count);
    }
    if (data)
        XFree(data);
    return values;
}

QString Utf8Property(Display *display, Window window, const char *name)
{
    Atom actual = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char *data = nullptr;
    QString text;
    if (XGetWindowProperty(display, window, AtomNamed(display, name), 0, 1024, False,
                           AtomNamed(display, "UTF8_STRING"), &actual, &format, &count, &after,
                           &data) == Success &&
        data)
        text = QString::fromUtf8(reinterpret_cast<const char *>(data), int(count));
    if (data)
        XFree(data);
    return text;
}

// The window the window manager lists under this title.
Window FindClient(Display *display, const QString &title)
{
    const Window root = DefaultRootWindow(display);
    for (const unsigned long window : Property(display, root, "_NET_CLIENT_LIST", XA_WINDOW)) {
        if (Utf8Property(display, Window(window), "_NET_WM_NAME") == title)
            return Window(window);
    }
    return None;
}

// A window the test looks at may be gone by the time it asks about it: that answers nothing.
int IgnoreErrors(Display *, XErrorEvent *)
{
    return 0;
}

QImage Snapshot(Display *display, Window window)
{
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes))
        return {};
    XImage *image = XGetImage(display, window, 0, 0, unsigned(attributes.width), unsigned(attributes.height),
                              AllPlanes, ZPixmap);
    if (!image)
        return {};
    QImage picture(attributes.width, attributes.height, QImage::Format_RGB32);
    for (int y = 0; y < attributes.height; ++y) {
        for (int x = 0; x < attributes.width; ++x)
            picture.setPixel(x, y, 0xFF000000 | XGetPixel(image, x, y));
    }
    XDestroyImage(image);
    return picture;
}

} // namespace

class MessageWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void theDesktopSeesADialogOfTheMenu();
    void dismissed_data();
    void dismissed();
    void theMenuRepaintsButTakesNoInput();
    void aKeyRepeatingDismissesNothing_data();
    void aKeyRepeatingDismissesNothing();
    void theDesktopsFontSettingsAreFollowed_data();
    void theDesktopsFontSettingsAreFollowed();

  private:
    struct Shown {
        std::future<void> done;
        Window dialog = None;
    };
    Shown show(const MessageText &message);
    bool run(const QString &program, const QStringList &arguments);
    bool hasFocus(Window window);
    void closeByTheWindowManager(Window window);

    QProcess m_server;
    QProcess m_manager;
    QString m_display;
    Display *m_player = nullptr; // the connection of the player's thread
    Display *m_look = nullptr;   // the test's own
    Window m_owner = None;
    MenuPainter m_painter;
    std::mutex m_lock;
    std::multiset<int> m_otherEvents;
};

void MessageWindowTest::initTestCase()
{
    // Xvfb picks a free display and writes its number on the descriptor named.
    m_server.setProcessChannelMode(QProcess::SeparateChannels);
    m_server.start(QStringLiteral("Xvfb"),
                   {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                    QStringLiteral("0"), QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"),
                    QStringLiteral("tcp")});
    QVERIFY2(m_server.waitForStarted(), "Xvfb starts");
    QVERIFY(WaitFor([this] {
        m_server.waitForReadyRead(50);
        m_display += QString::fromLatin1(m_server.readAllStandardOutput());
        return m_display.contains(QLatin1Char('\n'));
    }));
    m_display = QLatin1Char(':') + m_display.trimmed();
    qputenv("DISPLAY", m_display.toLatin1());
    const QString home = QDir::tempPath() + QStringLiteral("/lumora-x11-message-") + m_display.mid(1);
    QDir().mkpath(home);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home);
    m_manager.setProcessEnvironment(environment);
    m_manager.start(QStringLiteral("openbox"), {});
    QVERIFY2(m_manager.waitForStarted(), "openbox starts");
    XSetErrorHandler(IgnoreErrors);
    m_player = XOpenDisplay(m_display.toLatin1().constData());
    m_look = XOpenDisplay(m_display.toLatin1().constData());
    QVERIFY(m_player && m_look);
    // The window manager is at work once it has named its theme on the root window.
    QVERIFY(
        WaitFor([this] { return !Utf8Property(m_look, DefaultRootWindow(m_look), "_OB_THEME").isEmpty(); }));

    // The menu window: a plain window of the player's connection that wants exposures and input.
    m_owner = XCreateSimpleWindow(m_player, DefaultRootWindow(m_player), 100, 100, 400, 300, 0, 0, 0x285AA0);
    XSelectInput(m_player, m_owner, ExposureMask | ButtonPressMask | ButtonReleaseMask | KeyPressMask);
    XStoreName(m_player, m_owner, "Menu");
    XChangeProperty(m_player, m_owner, AtomNamed(m_player, "_NET_WM_NAME"),
                    AtomNamed(m_player, "UTF8_STRING"), 8, PropModeReplace,
                    reinterpret_cast<const unsigned char *>("Menu"), 4);
    // A window manager that is still starting may drop a request to map a window: it is asked again.
    int tries = 0;
    QVERIFY(WaitFor([this, &tries] {
        if (FindClient(m_look, QStringLiteral("Menu")) != None)
            return true;
        if (tries++ % 20 == 0) {
            XMapWindow(m_player, m_owner);
            XSync(m_player, False);
        }
        return false;
    }));
    XEvent event;
    while (XCheckWindowEvent(m_player, m_owner, ExposureMask, &event)) {
    }
}

void MessageWindowTest::cleanupTestCase()
{
    if (m_look)
        XCloseDisplay(m_look);
    if (m_player)
        XCloseDisplay(m_player);
    m_manager.terminate();
    m_manager.waitForFinished();
    m_server.terminate();
    m_server.waitForFinished();
}

void MessageWindowTest::init()
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_otherEvents.clear();
}

void MessageWindowTest::cleanup()
{
    // Whatever a test left showing is closed, so the next one starts from the menu alone.
    const Window left = FindClient(m_look, QStringLiteral("Lumora"));
    if (left != None)
        XDestroyWindow(m_look, left);
    XSync(m_look, False);
}

MessageWindowTest::Shown MessageWindowTest::show(const MessageText &message)
{
    Shown shown;
    shown.done = std::async(std::launch::async, [this, message] {
        ShowMessageWindow(m_player, m_owner, message, m_painter, [this](XEvent &event) {
            std::lock_guard<std::mutex> guard(m_lock);
            m_otherEvents.insert(event.type);
        });
    });
    const QString title = QString::fromStdU16String(message.title);
    WaitFor([&] {
        shown.dialog = FindClient(m_look, title);
        return shown.dialog != None;
    });
    return shown;
}

bool MessageWindowTest::run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    return process.waitForFinished(WaitMs) && process.exitCode() == 0;
}

// The keyboard is the message's once the window manager has given it the focus.
bool MessageWindowTest::hasFocus(Window window)
{
    return WaitFor([&] {
        Window focus = None;
        int revert = 0;
        XGetInputFocus(m_look, &focus, &revert);
        return focus == window;
    });
}

// As a taskbar closes a window: the window manager is asked, and asks the window.
void MessageWindowTest::closeByTheWindowManager(Window window)
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = AtomNamed(m_look, "_NET_CLOSE_WINDOW");
    event.xclient.format = 32;
    event.xclient.data.l[0] = CurrentTime;
    event.xclient.data.l[1] = 2;
    XSendEvent(m_look, DefaultRootWindow(m_look), False, SubstructureRedirectMask | SubstructureNotifyMask,
               &event);
    XFlush(m_look);
}

void MessageWindowTest::theDesktopSeesADialogOfTheMenu()
{
    const MessageText message{u"Lumora", u"The file \"readme.txt\" could not be found.",
                              MessageIcon::Exclamation};
    Shown shown = show(message);
    QVERIFY2(shown.dialog != None, "the message window appears");
    const auto type = Property(m_look, shown.dialog, "_NET_WM_WINDOW_TYPE", XA_ATOM);
    QVERIFY(!type.empty());
    QCOMPARE(Atom(type[0]), AtomNamed(m_look, "_NET_WM_WINDOW_TYPE_DIALOG"));
    Window transientFor = None;
    QVERIFY(XGetTransientForHint(m_look, shown.dialog, &transientFor));
    QCOMPARE(transientFor, m_owner);

    // Centred over the menu, as far as the window manager's frame lets it be.
    XWindowAttributes dialog, owner;
    Window child = None;
    int dx = 0, dy = 0, ox = 0, oy = 0;
    QVERIFY(XGetWindowAttributes(m_look, shown.dialog, &dialog) &&
            XGetWindowAttributes(m_look, m_owner, &owner));
    XTranslateCoordinates(m_look, shown.dialog, DefaultRootWindow(m_look), 0, 0, &dx, &dy, &child);
    XTranslateCoordinates(m_look, m_owner, DefaultRootWindow(m_look), 0, 0, &ox, &oy, &child);
    QVERIFY(std::abs((dx + dialog.width / 2) - (ox + owner.width / 2)) <= 30);
    QVERIFY(std::abs((dy + dialog.height / 2) - (oy + owner.height / 2)) <= 30);

    // It shows its text, its icon and the OK button as the Qt player's box does: the icon at the
    // top left within margins of 11, the text beside it, OK at the right end of the bottom row.
    QImage picture;
    QVERIFY(WaitFor([&] {
        picture = Snapshot(m_look, shown.dialog);
        return !picture.isNull() && picture.pixel(5, 5) != picture.pixel(11 + 16, 11 + 16);
    }));
    QDir().mkpath(QStringLiteral(LUMORA_BINARY_DIR "/tests/x11-pictures"));
    picture.save(QStringLiteral(LUMORA_BINARY_DIR "/tests/x11-pictures/message.png"));
    QCOMPARE(picture.pixel(5, 5), 0xFFEFEFEFu);            // the window's grey
    QCOMPARE(picture.pixel(11 + 8, 11 + 16), 0xFFE6A000u); // the exclamation's badge
    const int okLeft = dialog.width - 11 - 80, okTop = dialog.height - 11 - 24;
    QCOMPARE(picture.pixel(okLeft - 1, okTop + 12), 0xFFEFEFEFu);      // nothing left of OK's frame
    QCOMPARE(picture.pixel(okLeft + 79 + 1, okTop + 12), 0xFFEFEFEFu); // nor right of it
    // The default button's frame and tinted face; no focus mark until a key moves the focus.
    for (const QPoint &frame : {QPoint(okLeft, okTop + 12), QPoint(okLeft + 20, okTop),
                                QPoint(okLeft + 79, okTop + 12), QPoint(okLeft + 20, okTop + 23)})
        QCOMPARE(picture.pixel(frame), 0xFF26709Eu);
    QCOMPARE(picture.pixel(okLeft + 10, okTop + 12), 0xFFE9EEF2u);
    QCOMPARE(picture.pixel(okLeft + 3, okTop + 3), picture.pixel(okLeft + 10, okTop + 3));
    int dark = 0;
    for (int y = 11; y < 11 + 32; ++y) {
        for (int x = 11 + 32 + 6 + 7 + 6; x < dialog.width - 11; ++x)
            dark += qGray(picture.pixel(x, y)) < 100;
    }
    QVERIFY2(dark > 50, "the text is written");
    QVERIFY(hasFocus(shown.dialog));
    QVERIFY(run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Escape")}));
    QVERIFY(shown.done.wait_for(std::chrono::milliseconds(WaitMs)) == std::future_status::ready);
}

void MessageWindowTest::dismissed_data()
{
    QTest::addColumn<QString>("how");
    for (const char *how : {"Return", "KP_Enter", "space", "Escape", "click", "close"})
        QTest::newRow(how) << QString::fromLatin1(how);
}

void MessageWindowTest::dismissed()
{
    QFETCH(QString, how);
    Shown shown = show(MessageText{u"Lumora", u"Bye.", MessageIcon::Information});
    QVERIFY2(shown.dialog != None, "the message window appears");
    XWindowAttributes dialog;
    QVERIFY(XGetWindowAttributes(m_look, shown.dialog, &dialog));
    QVERIFY(hasFocus(shown.dialog));
    if (how == QLatin1String("click")) {
        const QString x = QString::number(dialog.width - 11 - 40),
                      y = QString::number(dialog.height - 11 - 12);
        QVERIFY(run(QStringLiteral("xdotool"),
                    {QStringLiteral("mousemove"), QStringLiteral("--window"), QString::number(shown.dialog),
                     x, y, QStringLiteral("click"), QStringLiteral("1")}));
    } else if (how == QLatin1String("close")) {
        closeByTheWindowManager(shown.dialog);
    } else {
        QVERIFY(run(QStringLiteral("xdotool"), {QStringLiteral("key"), how}));
    }
    QVERIFY2(shown.done.wait_for(std::chrono::milliseconds(WaitMs)) == std::future_status::ready,
             qPrintable(how + QStringLiteral(" dismisses the message")));
    QVERIFY(WaitFor([this] { return FindClient(m_look, QStringLiteral("Lumora")) == None; }));
}

void MessageWindowTest::theMenuRepaintsButTakesNoInput()
{
    Shown shown = show(MessageText{u"Lumora", u"Wait.", MessageIcon::Stop});
    QVERIFY2(shown.dialog != None, "the message window appears");
    XClearArea(m_look, m_owner, 0, 0, 0, 0, True); // the menu must be drawn again
    XFlush(m_look);
    QVERIFY(WaitFor([this] {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_otherEvents.count(Expose) > 0;
    }));
    // A click on the menu, beside the message.
    int ox = 0, oy = 0;
    Window child = None;
    XTranslateCoordinates(m_look, m_owner, DefaultRootWindow(m_look), 0, 0, &ox, &oy, &child);
    QVERIFY(run(QStringLiteral("xdotool"),
                {QStringLiteral("mousemove"), QString::number(ox + 5), QString::number(oy + 5),
                 QStringLiteral("click"), QStringLiteral("1")}));
    closeByTheWindowManager(shown.dialog);
    QVERIFY(shown.done.wait_for(std::chrono::milliseconds(WaitMs)) == std::future_status::ready);
    std::lock_guard<std::mutex> guard(m_lock);
    QCOMPARE(m_otherEvents.count(ButtonPress), 0u);
    QCOMPARE(m_otherEvents.count(ButtonRelease), 0u);
}

void MessageWindowTest::aKeyRepeatingDismissesNothing_data()
{
    QTest::addColumn<unsigned>("key");
    QTest::newRow("Enter held since the menu's button") << unsigned(XK_Return);
    QTest::newRow("Space held down") << unsigned(XK_space);
}

// A held key repeats as a release and a press of one moment. Events of one connection are taken
// in order: once the menu has had a message sent after the pair, the message window has had the pair.
void MessageWindowTest::aKeyRepeatingDismissesNothing()
{
    QFETCH(unsigned, key);
    Shown shown = show(MessageText{u"Lumora", u"Held.", MessageIcon::Information});
    QVERIFY2(shown.dialog != None, "the message window appears");
    QVERIFY(hasFocus(shown.dialog));
    if (key == XK_space) // the press that began the hold
        QVERIFY(run(QStringLiteral("xdotool"), {QStringLiteral("keydown"), QStringLiteral("space")}));
    for (const int type : {KeyRelease, KeyPress}) {
        XEvent event{};
        event.xkey.type = type;
        event.xkey.window = shown.dialog;
        event.xkey.root = DefaultRootWindow(m_look);
        event.xkey.time = 424242;
        event.xkey.keycode = XKeysymToKeycode(m_look, KeySym(key));
        event.xkey.same_screen = True;
        XSendEvent(m_look, shown.dialog, False, type == KeyPress ? KeyPressMask : KeyReleaseMask, &event);
    }
    XEvent marker{};
    marker.xclient.type = ClientMessage;
    marker.xclient.window = m_owner;
    marker.xclient.message_type = AtomNamed(m_look, "LUMORA_TEST_MARKER");
    marker.xclient.format = 32;
    XSendEvent(m_look, m_owner, False, NoEventMask, &marker);
    XFlush(m_look);
    QVERIFY(WaitFor([this] {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_otherEvents.count(ClientMessage) > 0;
    }));
    QVERIFY2(shown.done.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready,
             "the repeat dismissed the message");
    if (key == XK_space) { // letting go is the press's end: it dismisses the message
        QVERIFY(run(QStringLiteral("xdotool"), {QStringLiteral("keyup"), QStringLiteral("space")}));
    } else {
        closeByTheWindowManager(shown.dialog);
    }
    QVERIFY(shown.done.wait_for(std::chrono::milliseconds(WaitMs)) == std::future_status::ready);
}

// A desktop's settings daemon writes its font settings into the root window's resources; a
// connection opened after that reads them. Qt heeds them on GNOME and Unity only.
void MessageWindowTest::theDesktopsFontSettingsAreFollowed_data()
{
    QTest::addColumn<QByteArray>("desktop");
    QTest::addColumn<bool>("followed");
    QTest::newRow("GNOME") << QByteArray("GNOME") << true;
    QTest::newRow("Unity") << QByteArray("Unity") << true;
    QTest::newRow("Ubuntu's GNOME, as Qt reads it") << QByteArray("ubuntu:GNOME") << false;
    QTest::newRow("Xfce") << QByteArray("XFCE") << false;
    QTest::newRow("KDE") << QByteArray("KDE") << false;
    QTest::newRow("none") << QByteArray() << false;
}

void MessageWindowTest::theDesktopsFontSettingsAreFollowed()
{
    QFETCH(QByteArray, desktop);
    QFETCH(bool, followed);
    const QByteArray resources = "Xft.antialias:\t1\nXft.hintstyle:\thintfull\nXft.dpi:\t96\n";
    XChangeProperty(m_look, DefaultRootWindow(m_look), XA_RESOURCE_MANAGER, XA_STRING, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char *>(resources.constData()), int(resources.size()));
    XSync(m_look, False);
    Display *session = XOpenDisplay(m_display.toLatin1().constData());
    QVERIFY(session);
    const QByteArray before = qgetenv("XDG_CURRENT_DESKTOP");
    qputenv("XDG_CURRENT_DESKTOP", desktop);
    FontFaces fonts;
    fonts.followDesktop(session);
    qputenv("XDG_CURRENT_DESKTOP", before);
    XCloseDisplay(session);
    XDeleteProperty(m_look, DefaultRootWindow(m_look), XA_RESOURCE_MANAGER);
    XSync(m_look, False);
    // This run's fontconfig hints slightly: glyphs between pixels. Fitted fully, whole pixels apart.
    const TextRun run = fonts.face(FontRequest{}).layout(u"Default text, and more of it");
    QVERIFY(run.width > 0);
    bool allWhole = true;
    for (const PlacedGlyph &glyph : run.glyphs)
        allWhole = allWhole && glyph.x % 64 == 0;
    QCOMPARE(allWhole, followed);
}

QTEST_GUILESS_MAIN(MessageWindowTest)
#include "test_messagewindow.moc"
