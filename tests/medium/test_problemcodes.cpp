// The one table of the check's codes against what the README and the manual page tell authors:
// a code added, renamed or given another severity in one place and not the others fails here.
#include "medium/problemcode.h"
#include "tests/support/files.h"

#include <QRegularExpression>
#include <QSet>
#include <QtTest>

using namespace lumora;

namespace {

// Goes two levels up from the test data folder, so that folder has to stay two levels below the
// one holding README.md and packaging.
QString SourceFile(const QString &relativePath)
{
    return lumora::test::TestData(QStringLiteral("../../") + relativePath);
}

// Builds the same "name severity: when" string that the README test assembles from its captures,
// so the two lists compare as plain text. Change both formats together.
QString Row(const QString &name, Severity severity, const QString &when)
{
    return QStringLiteral("%1 %2: %3").arg(name, SeverityName(severity), when);
}

} // namespace

class ProblemCodesTest : public QObject {
    Q_OBJECT

  private slots:
    void everyCodeHasOneRowAndOneName()
    {
        QSet<int> codes;
        QSet<QString> names;
        for (const ProblemCodeRow &row : ProblemCodes()) {
            codes.insert(int(row.code));
            names.insert(QLatin1String(row.name));
            QCOMPARE(ProblemCodeName(row.code), QLatin1String(row.name));
            QCOMPARE(SeverityOf(row.code), row.severity);
        }
        // Expects the values to run from 0 without gaps, with UnreachableMenu last: if it were 4,
        // five distinct codes would be needed. A code added after it means changing this line. The
        // next two comparisons then rule out a repeated name or a repeated code.
        QCOMPARE(codes.size(), int(ProblemCode::UnreachableMenu) + 1);
        QCOMPARE(names.size(), ProblemCodes().size());
        QCOMPARE(ProblemCodes().size(), codes.size());
    }

    void theReadmeTableIsTheTable()
    {
        const QString readme = QString::fromUtf8(lumora::test::FileBytes(SourceFile("README.md")));
        QVERIFY(!readme.isEmpty());
        // The multiline option lets ^ and $ match at line ends. A README row that strays from this
        // shape, say with a capital in its name, is not captured and shows up below as a missing
        // entry.
        static const QRegularExpression line(
            QStringLiteral(R"(^ *\| `([a-z0-9-]+)` \| (error|warning) \| (.*) \|$)"),
            QRegularExpression::MultilineOption);
        QStringList documented;
        for (auto match = line.globalMatch(readme); match.hasNext();) {
            const QRegularExpressionMatch m = match.next();
            documented.append(QStringLiteral("%1 %2: %3").arg(m.captured(1), m.captured(2), m.captured(3)));
        }
        QStringList table;
        for (const ProblemCodeRow &row : ProblemCodes())
            table.append(Row(QLatin1String(row.name), row.severity, QLatin1String(row.when)));
        // Neither list is sorted, so the README rows must also stand in the order of the table.
        QCOMPARE(documented, table);
    }

    void theManualPageNamesEveryCodeWithItsSeverity()
    {
        const QString page =
            QString::fromUtf8(lumora::test::FileBytes(SourceFile("packaging/man/lumotool.1.scd")));
        const qsizetype from = page.indexOf(QLatin1String("# CHECK CODES"));
        QVERIFY(from >= 0);
        // Cuts at the next top-level heading, so bold entries of other sections are not counted. A
        // "## " subheading does not end the section, since the search wants a space right after
        // one hash.
        const QString section = page.mid(from, page.indexOf(QLatin1String("\n# "), from + 1) - from);
        static const QRegularExpression heading(QStringLiteral(R"(^\*([a-z0-9-]+)\* \((error|warning)\)$)"),
                                                QRegularExpression::MultilineOption);
        QStringList documented;
        for (auto match = heading.globalMatch(section); match.hasNext();) {
            const QRegularExpressionMatch m = match.next();
            documented.append(m.captured(1) + u' ' + m.captured(2));
        }
        QStringList table;
        for (const ProblemCodeRow &row : ProblemCodes())
            table.append(QLatin1String(row.name) + u' ' + SeverityName(row.severity));
        // The manual page may list codes in its own order. Sorting keeps duplicates, so a code
        // described twice still fails.
        documented.sort();
        table.sort();
        QCOMPARE(documented, table);
    }
};

QTEST_GUILESS_MAIN(ProblemCodesTest)
#include "test_problemcodes.moc"
