#include "platform/singleinstance.h"

#include <QCoreApplication>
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
    SingleInstance instance(ProgramName, directory);
    std::printf("%s\n", instance.isFirst() ? "first" : "refused");
    std::fflush(stdout);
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

  private:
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
    const SingleInstance first(ProgramName, menu);
    QVERIFY(first.isFirst());
    QVERIFY(!SingleInstance(ProgramName, menu).isFirst());
    QVERIFY(!SingleInstance(ProgramName, menu + QStringLiteral("/./")).isFirst());
    QVERIFY(SingleInstance(ProgramName, m_programs.filePath(QStringLiteral("other"))).isFirst());
    QVERIFY(SingleInstance(QStringLiteral("another-program"), menu).isFirst());
}

void TestSingleInstance::lockOfAnotherProcessHoldsUntilItDies()
{
    const QString menu = m_programs.filePath(QStringLiteral("held"));
    QProcess holder;
    holder.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(HoldArgument), menu});
    QVERIFY(holder.waitForReadyRead(10000));
    QCOMPARE(holder.readLine().trimmed(), QByteArray("first"));

    QVERIFY(!SingleInstance(ProgramName, menu).isFirst());

    holder.kill();
    QVERIFY(holder.waitForFinished(10000));
    // The dead holder leaves its lock file behind; it must not keep the program from starting.
    QVERIFY(SingleInstance(ProgramName, menu).isFirst());
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], HoldArgument) == 0) {
        return HoldLock(QString::fromLocal8Bit(argv[2]));
    }
    TestSingleInstance test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_singleinstance.moc"
