/*
 * Checks that the Qt player's lock and the X11 player's lock shut each other out, for one
 * directory however it is spelled. A lock lasts as long as its object, so a test keeps the holder
 * in a variable and asks a rival, often a temporary, whether it is first. Folders and environment
 * are made anew before each test and data row, and the variables are read when a player is built,
 * so they must be set before that.
 */
#include "platform/singleinstance.h"
#include "x11/singleinstance.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace lumora;

// The X11 player and the Qt player take one lock: neither starts beside the other on one medium.
class TestSingleInstance : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();
    void thePlayersExcludeEachOther_data();
    void thePlayersExcludeEachOther();
    void anotherDirectoryIsAnotherLock();
    void withoutARuntimeFolderBothFallBackAlike_data();
    void withoutARuntimeFolderBothFallBackAlike();

  private:
    QString path(const QString &relative) const { return m_dir->filePath(relative); }

    std::unique_ptr<QTemporaryDir> m_dir;
};

namespace {

std::unique_ptr<SingleInstance> QtPlayer(const QString &directory)
{
    return std::make_unique<SingleInstance>(QStringLiteral("lumorun"), directory);
}

std::unique_ptr<x11::SingleInstance> X11Player(const QString &directory)
{
    return std::make_unique<x11::SingleInstance>("lumorun", directory.toStdString());
}

} // namespace

void TestSingleInstance::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QVERIFY(QDir().mkpath(path("runtime")));
    // A runtime directory is meant for its owner alone; the row "open to others" below tests one
    // that is not.
    QVERIFY(QFile::setPermissions(path("runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QVERIFY(QDir().mkpath(path("medium/menu")));
    QVERIFY(QDir().mkpath(path("other")));
    QVERIFY(QFile::link(path("medium"), path("link")));
    qputenv("XDG_RUNTIME_DIR", path("runtime").toLocal8Bit());
}

// QTemporaryDir is made below TMPDIR. Left set, it would put the next test's folder inside the old
// one, which init deletes on assigning the new. XDG_RUNTIME_DIR needs no reset, as init sets it
// each time.
void TestSingleInstance::cleanup()
{
    qunsetenv("TMPDIR");
}

void TestSingleInstance::thePlayersExcludeEachOther_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::newRow("the same spelling") << "medium/menu"
                                       << "medium/menu";
    QTest::newRow("through a link") << "medium/menu"
                                    << "link/menu";
    QTest::newRow("spelled with dots") << "medium/menu/."
                                       << "other/../medium/menu";
}

void TestSingleInstance::thePlayersExcludeEachOther()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    {
        const auto qt = QtPlayer(path(first));
        QVERIFY(qt->isFirst());
        QVERIFY(!X11Player(path(second))->isFirst());
    }
    {
        const auto x11 = X11Player(path(first));
        // Holder and rivals live in one process, so the lock has to tell two objects of the same
        // process apart, not just two processes.
        QVERIFY(x11->isFirst());
        QVERIFY(!QtPlayer(path(second))->isFirst());
        QVERIFY(!X11Player(path(second))->isFirst());
    }
    // Each lock went with its holder.
    QVERIFY(X11Player(path(second))->isFirst());
}

void TestSingleInstance::anotherDirectoryIsAnotherLock()
{
    // Neither a sibling nor the parent of the locked directory is covered by its lock.
    const auto qt = QtPlayer(path("medium/menu"));
    QVERIFY(X11Player(path("other"))->isFirst());
    QVERIFY(X11Player(path("medium"))->isFirst());
}

void TestSingleInstance::withoutARuntimeFolderBothFallBackAlike_data()
{
    QTest::addColumn<QString>("runtime"); // XDG_RUNTIME_DIR below the test's folder; "-" unset
    QTest::newRow("unset") << "-";
    // init makes no folder of this name, so the path does not exist when the first player starts.
    QTest::newRow("missing: made") << "made";
    QTest::newRow("open to others") << "open";
    QTest::newRow("a file") << "file";
}

void TestSingleInstance::withoutARuntimeFolderBothFallBackAlike()
{
    QFETCH(QString, runtime);
    QVERIFY(QDir().mkpath(path("open")));
    // Mode 0705: the owner may do everything, others may read and enter.
    QVERIFY(QFile::setPermissions(path("open"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                    QFile::ReadOther | QFile::ExeOther));
    // Opening for writing creates the empty file; the temporary QFile closes it at once.
    QVERIFY(QFile(path("file")).open(QIODevice::WriteOnly));
    if (runtime == "-")
        qunsetenv("XDG_RUNTIME_DIR");
    else
        qputenv("XDG_RUNTIME_DIR", path(runtime).toLocal8Bit());
    qputenv("TMPDIR", path("other").toLocal8Bit());
    // Both orders are tried, since the second player must look where the first one put its lock.
    // In the first pass x11 is built before qt and wins; in the second it is null and qt wins.
    // Both objects end with the pass, so the next one begins with the lock free.
    for (const bool x11First : {true, false}) {
        const auto x11 = x11First ? X11Player(path("medium/menu")) : nullptr;
        const auto qt = QtPlayer(path("medium/menu"));
        if (x11First) {
            QVERIFY(x11->isFirst());
            QVERIFY(!qt->isFirst());
        } else {
            QVERIFY(qt->isFirst());
            QVERIFY(!X11Player(path("medium/menu"))->isFirst());
        }
    }
}

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "test_singleinstance.moc"
