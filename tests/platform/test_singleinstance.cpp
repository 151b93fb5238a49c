/*
 * Checks a lock that admits one holder for a program name combined with either a directory or a
 * display. The executable has two roles: started with --hold-lock, main() turns it into a helper
 * that takes a lock and sleeps, and otherwise it runs the tests. initTestCase() points
 * XDG_RUNTIME_DIR at a temporary directory, and child processes inherit it, so both sides compete
 * for the same locks. A lock lasts as long as its SingleInstance object, so named objects hold one
 * while temporaries merely try it.
 */
#include "platform/singleinstance.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <cstdio>

using namespace lumora;

namespace {

const QString ProgramName = QStringLiteral("lumora-lock-test");
const char *HoldArgument = "--hold-lock";

// The helper side: takes the lock, says so, and keeps it until it is killed.
int HoldLock(const QString &directory)
{
    // The object has to live through the sleep below, because leaving its scope would give the
    // lock up.
    SingleInstance instance(ProgramName, directory);
    std::printf("%s\n", instance.isFirst() ? "first" : "refused");
    // Standard output is a pipe here and therefore buffered. Without the flush the waiting test
    // would see nothing until the helper ends.
    std::fflush(stdout);
    // Bounds how long a helper stays behind if the test fails before it kills it.
    QThread::sleep(60);
    return 0;
}

} // namespace

class TestSingleInstance : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void secondInstanceForTheSameDirectoryIsRefused();
    void lockOfAnotherProcessHoldsUntilItDies();
    void displayIdentity_data();
    void displayIdentity();
    void oneEditorPerDisplay();
    void anEditorThatEndsForAnotherSaysSo();

  private:
    // Locks go into m_runtime. m_programs just provides directory paths to tell programs apart.
    QTemporaryDir m_runtime;
    QTemporaryDir m_programs;
};

void TestSingleInstance::initTestCase()
{
    QVERIFY(m_runtime.isValid() && m_programs.isValid());
    // A private runtime directory, so no lock of a real run is ever touched.
    qputenv("XDG_RUNTIME_DIR", m_runtime.path().toLocal8Bit());
}

void TestSingleInstance::secondInstanceForTheSameDirectoryIsRefused()
{
    const QString menu = m_programs.filePath(QStringLiteral("menu"));
    // Named, so it holds the lock to the end of the function. Each temporary below is gone at the
    // end of its own statement and cannot disturb the next check.
    const SingleInstance first(ProgramName, menu);
    QVERIFY(first.isFirst());
    QVERIFY(!SingleInstance(ProgramName, menu).isFirst());
    // "menu/./" is the same directory in another spelling and must lead to the same lock.
    QVERIFY(!SingleInstance(ProgramName, menu + QStringLiteral("/./")).isFirst());
    // A difference in either half, the directory here or the program name in the next check, gives
    // a separate lock.
    QVERIFY(SingleInstance(ProgramName, m_programs.filePath(QStringLiteral("other"))).isFirst());
    QVERIFY(SingleInstance(QStringLiteral("another-program"), menu).isFirst());
}

void TestSingleInstance::lockOfAnotherProcessHoldsUntilItDies()
{
    const QString menu = m_programs.filePath(QStringLiteral("held"));
    QProcess holder;
    holder.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(HoldArgument), menu});
    // The helper prints after it has tried for the lock, so its output shows that the attempt is
    // over and the check below cannot come too early.
    QVERIFY(holder.waitForReadyRead(10000));
    // "refused" here would mean that the helper holds nothing and the next check proves nothing.
    QCOMPARE(holder.readLine().trimmed(), QByteArray("first"));

    QVERIFY(!SingleInstance(ProgramName, menu).isFirst());

    // Killing ends the helper without running destructors, so the lock is not released in the
    // regular way.
    holder.kill();
    // Waiting makes sure the process is really gone before the lock is tried again.
    QVERIFY(holder.waitForFinished(10000));
    // The dead holder leaves its lock file behind; it must not keep the program from starting.
    QVERIFY(SingleInstance(ProgramName, menu).isFirst());
}

void TestSingleInstance::displayIdentity_data()
{
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QString>("x11");
    QTest::addColumn<QString>("wayland");
    QTest::addColumn<QString>("identity");
    // The identity is "x11:" followed by the display, so ":1" gives two colons in a row.
    QTest::newRow("an X display") << "xcb"
                                  << ":1"
                                  << ""
                                  << "x11::1";
    // The screen number after the dot is dropped: ":1.0" becomes ":1".
    QTest::newRow("its screen is the same display") << "xcb"
                                                    << ":1.0"
                                                    << ""
                                                    << "x11::1";
    QTest::newRow("through the local socket") << "xcb"
                                              << "unix:1"
                                              << ""
                                              << "x11::1";
    QTest::newRow("another display") << "xcb"
                                     << ":2"
                                     << ""
                                     << "x11::2";
    // A host name is kept, unlike the "unix" prefix above, and only ".0" goes.
    QTest::newRow("a forwarded display is another one") << "xcb"
                                                        << "localhost:1.0"
                                                        << ""
                                                        << "x11:localhost:1";
    // On Wayland the X display is ignored even when it is set.
    QTest::newRow("Wayland") << "wayland"
                             << ":1"
                             << "wayland-1"
                             << "wayland:wayland-1";
    // "wayland-egl" counts as Wayland too, and an empty socket name falls back to wayland-0.
    QTest::newRow("Wayland's default socket") << "wayland-egl"
                                              << ""
                                              << ""
                                              << "wayland:wayland-0";
    // Other platforms are identified by their name alone, and the X display plays no part.
    QTest::newRow("no display") << "offscreen"
                                << ":1"
                                << ""
                                << "offscreen";
}

void TestSingleInstance::displayIdentity()
{
    QFETCH(QString, platform);
    QFETCH(QString, x11);
    QFETCH(QString, wayland);
    QFETCH(QString, identity);
    QCOMPARE(DisplayIdentity(platform, x11, wayland), identity);
}

// An editor left running on one display keeps later starts there from running, and none on
// another display.
void TestSingleInstance::oneEditorPerDisplay()
{
    // The OnDisplay wrapper selects the display constructor; a plain string would be taken as a
    // directory.
    const SingleInstance first(ProgramName, SingleInstance::OnDisplay{QStringLiteral("x11::1")});
    QVERIFY(first.isFirst());
    QVERIFY(!SingleInstance(ProgramName, SingleInstance::OnDisplay{QStringLiteral("x11::1")}).isFirst());
    QVERIFY(SingleInstance(ProgramName, SingleInstance::OnDisplay{QStringLiteral("x11::2")}).isFirst());
    // The display's lock and a program directory's are kept apart, whatever the names.
    QVERIFY(SingleInstance(ProgramName, QStringLiteral("display x11::1")).isFirst());
}

// The real editor, offscreen, while this test holds the editor's lock for that display.
void TestSingleInstance::anEditorThatEndsForAnotherSaysSo()
{
    const QString editor = QStringLiteral(LUMORA_BINARY_DIR "/editor/lumopad");
    if (!QFileInfo(editor).isExecutable())
        QSKIP("the editor is not built");
    // Name and display have to equal what the editor uses for itself. On the offscreen platform
    // the identity is the bare word "offscreen", as in the last row of displayIdentity_data().
    const SingleInstance held(QStringLiteral("lumopad"),
                              SingleInstance::OnDisplay{QStringLiteral("offscreen")});
    QVERIFY(held.isFirst());
    QTemporaryDir config;
    QProcess second;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
    // A fresh, empty configuration directory serves as evidence: it must still be empty at the
    // end.
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    second.setProcessEnvironment(environment);
    second.setWorkingDirectory(m_programs.path());
    second.start(editor, {});
    // An editor that did not notice the lock would keep running and fail here after 30 seconds.
    QVERIFY(second.waitForFinished(30000));
    // Giving way to a running editor counts as a normal end, not as an error.
    QCOMPARE(second.exitCode(), 0);
    const QByteArray said = second.readAllStandardError();
    QVERIFY2(said.contains("another editor of yours is running on this display (offscreen)"), said);
    QVERIFY2(QDir(config.path()).isEmpty(), "the editor went on with its start-up");
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Three arguments are the program, the option and the directory. This is decided before
    // qExec(), which would try to read the option as one of its own.
    if (argc == 3 && qstrcmp(argv[1], HoldArgument) == 0) {
        return HoldLock(QString::fromLocal8Bit(argv[2]));
    }
    TestSingleInstance test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_singleinstance.moc"
