/*
 * Pins down how one command line string falls into arguments under the Windows rules for blanks,
 * quotes and backslashes. Each row of split_data() is one line with its exact list, and split()
 * compares the two, so order, empty arguments and kept blanks all count.
 */
#include "platform/commandlinesplit.h"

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
    const QString q = QStringLiteral("\"");
    QTest::newRow("empty") << "" << QStringList();
    QTest::newRow("only blanks") << " \t " << QStringList();
    QTest::newRow("spaces and tabs separate") << "  /s\t-x  y " << QStringList{"/s", "-x", "y"};
    QTest::newRow("quotes group") << R"("a b" c)" << QStringList{"a b", "c"};
    QTest::newRow("quotes inside a word") << R"(a"b c"d)" << QStringList{"ab cd"};
    // Quotes with nothing between them still make an argument, unlike a run of blanks.
    QTest::newRow("empty quoted argument") << R"(a "" b)" << QStringList{"a", "", "b"};
    QTest::newRow("unterminated quote runs to the end") << R"("a b  )" << QStringList{"a b  "};
    QTest::newRow("backslashes alone are literal")
        << R"(\\server\share\ C:\dir\)" << QStringList{R"(\\server\share\)", R"(C:\dir\)"};
    QTest::newRow("one backslash escapes a quote") << R"(\"a)" << QStringList{q + "a"};
    // Before a quote, each pair of backslashes gives one, and an odd one left over makes the quote
    // plain text.
    QTest::newRow("three backslashes: one and a quote") << R"(a\\\"b)" << QStringList{R"(a\"b)"};
    QTest::newRow("two backslashes: one, quote toggles") << R"(a\\"b c")" << QStringList{R"(a\b c)"};
    QTest::newRow("four backslashes: two, quote toggles") << R"("a\\\\" b)" << QStringList{R"(a\\)", "b"};
    // The quote after Files is escaped, so the group stays open across the blank until the last
    // quote.
    QTest::newRow("trailing backslash escapes the closing quote")
        << R"("C:\Program Files\" x)" << QStringList{R"(C:\Program Files" x)"};
    QTest::newRow("shell syntax is plain text")
        << R"(; touch x $(id) `id` a|b && c)"
        << QStringList{";", "touch", "x", "$(id)", "`id`", "a|b", "&&", "c"};
}

void TestCommandLineSplit::split()
{
    QFETCH(QString, line);
    QFETCH(QStringList, arguments);
    QCOMPARE(SplitWindowsCommandLine(line), arguments);
}

QTEST_GUILESS_MAIN(TestCommandLineSplit)
#include "test_commandlinesplit.moc"
