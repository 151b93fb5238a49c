#include "platform/showrequest.h"
#include "platform/singleinstance.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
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
    void oneLockPerFile();
    void aRequestToShowIsAnswered();
    void anEditorOnAnOpenMenuShowsTheOtherAndEnds();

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

// The editor's lock is its menu file's: the same file reached through a linked folder or named in
// another letter case is held; another file of the folder is free.
void TestSingleInstance::oneLockPerFile()
{
    QDir programs(m_programs.path());
    QVERIFY(programs.mkpath(QStringLiteral("disc/menu")));
    QVERIFY(
        QFile::link(programs.filePath(QStringLiteral("disc")), programs.filePath(QStringLiteral("link"))));
    QFile menu(programs.filePath(QStringLiteral("disc/menu/lumorun.ini")));
    QVERIFY(menu.open(QIODevice::WriteOnly));
    menu.close();
    const auto forFile = [&](const char *path) {
        return SingleInstance::ForFile{programs.filePath(QString::fromLatin1(path))};
    };
    const SingleInstance first(ProgramName, forFile("disc/menu/lumorun.ini"));
    QVERIFY(first.isFirst());
    QVERIFY(!SingleInstance(ProgramName, forFile("link/menu/lumorun.ini")).isFirst());
    QVERIFY(!SingleInstance(ProgramName, forFile("disc/menu/../menu/LUMORUN.INI")).isFirst());
    QVERIFY(SingleInstance(ProgramName, forFile("disc/menu/lumo_02.ini")).isFirst());
    QCOMPARE(SingleInstance(ProgramName, forFile("link/menu/lumorun.ini")).requestChannel(),
             first.requestChannel());
    // A program directory's lock and a file's are kept apart, whatever the names.
    QVERIFY(SingleInstance(ProgramName, QStringLiteral("file ") + programs.filePath("disc/menu/lumorun.ini"))
                .isFirst());
}

// A later start's request reaches the holder's listener, which shows its windows and answers; one
// from another display is only told where the holder is; with no listener the request gives up
// at its time-out.
void TestSingleInstance::aRequestToShowIsAnswered()
{
    const SingleInstance held(ProgramName, SingleInstance::ForFile{m_programs.filePath("shown.ini")});
    QVERIFY(held.isFirst());
    QCOMPARE(RequestShow(held.requestChannel(), "x11::1", 300).kind, ShowAnswer::Kind::None);
    int shown = 0;
    {
        const ShowRequestListener listener(held.requestChannel(), "x11::1", [&shown] { ++shown; });
        QVERIFY(listener.listening());
        // The asking side blocks: it runs in a thread while this one answers.
        const auto ask = [&](const QString &display) {
            ShowAnswer answer;
            QThread *asker =
                QThread::create([&] { answer = RequestShow(held.requestChannel(), display, 5000); });
            asker->start();
            [&] { QTRY_VERIFY_WITH_TIMEOUT(asker->isFinished(), 10000); }();
            delete asker;
            return answer;
        };
        QCOMPARE(ask("x11::1").kind, ShowAnswer::Kind::Shown);
        QCOMPARE(shown, 1);
        const ShowAnswer elsewhere = ask("x11::2");
        QCOMPARE(elsewhere.kind, ShowAnswer::Kind::AnotherDisplay);
        QCOMPARE(elsewhere.display, QStringLiteral("x11::1"));
        QCOMPARE(shown, 1);
    }
    QVERIFY(!QFileInfo::exists(held.requestChannel())); // the listener took its socket away
}

// The real editor, offscreen, started on a menu file whose lock this test holds, as a running
// editor does: it asks this "editor" to show itself and ends before any start-up of its own.
void TestSingleInstance::anEditorOnAnOpenMenuShowsTheOtherAndEnds()
{
    const QString editor = QStringLiteral(LUMORA_BINARY_DIR "/editor/lumopad");
    if (!QFileInfo(editor).isExecutable())
        QSKIP("the editor is not built");
    const QString menu = m_programs.filePath(QStringLiteral("open.ini"));
    const SingleInstance held(QStringLiteral("lumopad"), SingleInstance::ForFile{menu});
    QVERIFY(held.isFirst());
    int shown = 0;
    const ShowRequestListener listener(held.requestChannel(), QStringLiteral("offscreen"),
                                       [&shown] { ++shown; });
    QTemporaryDir config;
    QProcess second;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    second.setProcessEnvironment(environment);
    second.setWorkingDirectory(m_programs.path());
    second.start(editor, {QStringLiteral("open.ini")});
    QTRY_VERIFY_WITH_TIMEOUT(second.state() == QProcess::NotRunning, 30000);
    QCOMPARE(second.exitCode(), 0);
    QCOMPARE(shown, 1);
    const QByteArray said = second.readAllStandardError();
    QVERIFY2(said.contains("open.ini is open in another editor; its windows are shown."), said);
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
