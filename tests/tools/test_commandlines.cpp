// lumotool's command lines, bad ones above all: for each, the exact bytes on standard output and
// standard error and the exit status, from tests/data/tools/commandlines.txt. A row is a command
// line ("$ " and its words as a JSON array), "? " and the status, then its output lines ("1|" on
// standard output, "2|" on standard error; "1=NAME" or "2=NAME" for the block "= NAME" at the top
// of the file). LUMORA_RECORD_COMMANDLINES=1 writes what lumotool prints now into that file.
#include "tests/support/files.h"
#include "tests/support/processes.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace lumora::test;

namespace {

const QString Fixture = TestData(QStringLiteral("tools/commandlines.txt"));

// Serves both for a row of the file and for a fresh run, whose `leading` stays empty. A status of
// -1 means that no status was read or that the run did not end normally.
struct Row {
    QStringList leading; // comment lines before the row
    QStringList arguments;
    int status = -1;
    QByteArray out;
    QByteArray err;
};

// The order of the blocks counts: StreamLines takes the first one that fits, so of two blocks
// where one begins with the other, the longer must stand first to be used.
struct Table {
    QList<QPair<QString, QByteArray>> blocks; // in their order in the file
    QList<Row> rows;
};

// Text that is not a JSON array gives no arguments, and a word that is not a string becomes an
// empty one.
QStringList ArgumentsOf(const QString &json)
{
    QStringList arguments;
    for (const QJsonValue &word : QJsonDocument::fromJson(json.toUtf8()).array())
        arguments.append(word.toString());
    return arguments;
}

// The reverse of ArgumentsOf. The compact form stays on one line, as the file needs, and also
// names the test's data rows.
QString ArgumentsLine(const QStringList &arguments)
{
    return QString::fromUtf8(
        QJsonDocument(QJsonArray::fromStringList(arguments)).toJson(QJsonDocument::Compact));
}

QByteArray Block(const Table &table, const QString &name)
{
    for (const auto &[blockName, text] : table.blocks) {
        if (blockName == name)
            return text;
    }
    // qFatal does not return, so no value is needed after it.
    qFatal("commandlines.txt: no block %s", qPrintable(name));
}

// Reads line by line, with `inBlock` and `comments` as the only state between lines. Output and
// status lines belong to the latest "$ " row, so one must come before them. Blocks are looked up
// as soon as they are named and so must stand above the rows that use them.
Table ReadTable()
{
    Table table;
    const QList<QByteArray> lines = FileBytes(Fixture).split('\n');
    QStringList comments;
    QString inBlock;
    for (const QByteArray &raw : lines) {
        const QString line = QString::fromUtf8(raw);
        if (!inBlock.isEmpty()) {
            // Checked ahead of all other forms, so a block may hold lines that look like rows;
            // only a lone "=" ends it.
            if (line == QLatin1String("="))
                inBlock.clear();
            else
                table.blocks.last().second += raw + '\n';
        } else if (line.startsWith(QLatin1String("= "))) {
            inBlock = line.mid(2);
            table.blocks.append({inBlock, QByteArray()});
        } else if (line.startsWith(QLatin1String("$ "))) {
            table.rows.append(Row{comments, ArgumentsOf(line.mid(2)), -1, {}, {}});
            comments.clear();
        } else if (line.startsWith(QLatin1String("? "))) {
            table.rows.last().status = line.mid(2).toInt();
        } else if (line.size() >= 2 && (line[0] == u'1' || line[0] == u'2') && line[1] != u'=') {
            // Cut from the raw bytes, not the decoded line, so that output which is not valid
            // UTF-8 is compared unchanged. "1|abc" adds "abc" and a newline to standard output.
            QByteArray &stream = line[0] == u'1' ? table.rows.last().out : table.rows.last().err;
            stream += raw.mid(2) + '\n';
        } else if (line.size() >= 2 && line[1] == u'=') {
            (line[0] == u'1' ? table.rows.last().out : table.rows.last().err) += Block(table, line.mid(2));
        } else if (!line.isEmpty() || !comments.isEmpty()) {
            // A blank line is kept only after a comment line; others are dropped, as is the empty
            // piece that split() leaves after the file's last newline.
            comments.append(line);
        }
    }
    return table;
}

// One stream as rows of the file: a block where the stream begins with one, then its lines.
QStringList StreamLines(const Table &table, char stream, QByteArray bytes)
{
    QStringList lines;
    // At most one block is used, and only at the start. With a block "top" holding "usage\n", the
    // output "usage\nbad\n" becomes "1=top" and "1|bad".
    for (const auto &[name, text] : table.blocks) {
        if (bytes.startsWith(text)) {
            lines.append(QStringLiteral("%1=%2").arg(stream).arg(name));
            bytes = bytes.mid(text.size());
            break;
        }
    }
    // ReadTable ends every line with a newline, so the format cannot express a last line without
    // one.
    if (!bytes.isEmpty() && !bytes.endsWith('\n'))
        qFatal("lumotool printed a last line without its newline");
    // Without the chop, split() would add an empty line at the end: "a\n\n" must give "1|a" and
    // "1|", not three lines. Empty bytes still split into one empty piece, which the test inside
    // the loop skips.
    for (const QByteArray &line : bytes.chopped(bytes.isEmpty() ? 0 : 1).split('\n')) {
        if (!bytes.isEmpty())
            lines.append(QStringLiteral("%1|").arg(stream) + QString::fromUtf8(line));
    }
    return lines;
}

void WriteTable(const Table &table)
{
    QStringList lines;
    // The block's last newline is dropped because join() puts one before the closing "=".
    for (const auto &[name, text] : table.blocks)
        lines << QStringLiteral("= ") + name << QString::fromUtf8(text.chopped(1)) << QStringLiteral("=");
    for (const Row &row : table.rows) {
        lines << row.leading << QStringLiteral("$ ") + ArgumentsLine(row.arguments)
              << QStringLiteral("? %1").arg(row.status) << StreamLines(table, '1', row.out)
              << StreamLines(table, '2', row.err);
    }
    QVERIFY(WriteFile(Fixture, lines.join(u'\n').toUtf8() + '\n'));
}

} // namespace

// One test function run once per row of the file. Qt Test calls initTestCase first, so a recording
// is finished before the data function reads the file, and the comparison then runs against the
// new contents.
class TestCommandLines : public QObject {
    Q_OBJECT

  private:
    // The folder every command line runs in: answers.json ("{}"), the folders program and empty,
    // and nothing else (gone.ini, x.ini and none.json are not there).
    QTemporaryDir m_dir;

    // Starts lumotool itself instead of through Lumotool(), since the working folder and
    // environment must be set. A run that hangs or crashes gives an empty Row with status -1.
    Row run(const QStringList &arguments)
    {
        QProcess process;
        process.setWorkingDirectory(m_dir.path());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Keeps the user's own session folder out of the run, so the output does not depend on who
        // runs the test.
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir.filePath(QStringLiteral("runtime")));
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(LUMORA_BINARY_DIR "/tools/lumotool"), arguments);
        if (!process.waitForFinished(ToolTimeoutMs) || process.exitStatus() != QProcess::NormalExit)
            return {};
        return {{},
                arguments,
                process.exitCode(),
                process.readAllStandardOutput(),
                process.readAllStandardError()};
    }

  private slots:
    void initTestCase()
    {
        QDir dir(m_dir.path());
        QVERIFY(dir.mkdir(QStringLiteral("program")) && dir.mkdir(QStringLiteral("empty")));
        // Open to the owner alone, as a runtime folder must be; a program that checks this may
        // complain on standard error, which is compared byte for byte.
        QVERIFY(QDir().mkdir(m_dir.filePath(QStringLiteral("runtime")),
                             QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QVERIFY(WriteFile(m_dir.filePath(QStringLiteral("answers.json")), "{}"));
        // Only the variable's presence counts: set to 0 or to nothing, it still records.
        if (qEnvironmentVariableIsSet("LUMORA_RECORD_COMMANDLINES")) {
            Table table = ReadTable();
            for (Row &row : table.rows) {
                // Only the results are taken over, so the row keeps its comments and arguments.
                const Row now = run(row.arguments);
                row.status = now.status;
                row.out = now.out;
                row.err = now.err;
            }
            WriteTable(table);
        }
    }

    void printsWhatItAlwaysPrinted_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("out");
        QTest::addColumn<QByteArray>("err");
        const Table table = ReadTable();
        // An unreadable file gives an empty table, which must fail here and not pass with nothing
        // tested.
        QVERIFY(table.rows.size() > 0);
        for (const Row &row : table.rows) {
            QTest::newRow(qPrintable(ArgumentsLine(row.arguments)))
                << row.arguments << row.status << row.out << row.err;
        }
    }

    void printsWhatItAlwaysPrinted()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QByteArray, out);
        QFETCH(QByteArray, err);
        const Row now = run(arguments);
        // QCOMPARE leaves the function at the first difference, so the error text is reported
        // ahead of a mere status number.
        QCOMPARE(now.err, err);
        QCOMPARE(now.out, out);
        QCOMPARE(now.status, status);
    }
};

QTEST_GUILESS_MAIN(TestCommandLines)
#include "test_commandlines.moc"
