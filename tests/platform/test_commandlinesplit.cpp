/*
 * Runs the splitting of a Windows command line against the case table that the core's tests
 * supply, one data row per case, so a case added there is tested here too.
 */
#include "platform/commandlinesplit.h"
#include "tests/core/support_commandlines.h"

#include <QTest>

using namespace lumora;

class TestCommandLineSplit : public QObject {
    Q_OBJECT

  private slots:
    void split_data();
    void split();
};

void TestCommandLineSplit::split_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("arguments");
    for (const testing::CommandLineCase &c : testing::CommandLineCases()) {
        QStringList arguments;
        // The table holds UTF-16 standard strings; the function under test takes and returns Qt's.
        for (const std::u16string &argument : c.arguments)
            arguments.append(QString::fromStdU16String(argument));
        QTest::newRow(c.name) << QString::fromStdU16String(c.line) << arguments;
    }
}

void TestCommandLineSplit::split()
{
    QFETCH(QString, line);
    QFETCH(QStringList, arguments);
    QCOMPARE(SplitWindowsCommandLine(line), arguments);
}

QTEST_GUILESS_MAIN(TestCommandLineSplit)
#include "test_commandlinesplit.moc"
