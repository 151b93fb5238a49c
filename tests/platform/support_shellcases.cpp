/*
 * Runs the shell held in m_shell against a small medium on disk, giving it Windows paths on drive
 * D:, web addresses and program names. A case checks the returned code and, where something should
 * open or start, the log that the recorder scripts write from their own processes. Because that
 * log arrives later, expected entries are polled for, while cases that expect nothing wait a short
 * fixed time first. The files, the handler registrations and PATH are set up once and shared by
 * the cases, and the log is cleared before each of them.
 */
#include "support_shellcases.h"

#include "core/shellresult.h"
#include "tests/support/files.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTest>

using namespace lumora;
using namespace lumora::test;

namespace {

// Must equal the name used by the touch commands below. The search compares whole file names, so a
// document such as "$(touch pwned).txt" does not count as the marker.
const QString Marker = QStringLiteral("pwned");
// Names a shell would read as commands; each one creates the marker if it ever reaches one.
const QStringList HostileNames = {
    QStringLiteral("$(touch pwned).txt"), QStringLiteral("`touch pwned`.txt"),
    QStringLiteral("a.txt; touch pwned"), QStringLiteral("a'\"; touch pwned; \".txt"),
    QStringLiteral("a|touch pwned"),
};

} // namespace

void ShellCases::initTestCase()
{
    // PDF, ftp and mailto are left unregistered on purpose: the cases expecting ShellNoAssociation
    // depend on it.
    QVERIFY(m_setup.create({"text/plain", "inode/directory", "x-scheme-handler/http"}));
    for (const QString &dir : {medium("menu"), medium("Docs"), medium("Tools"), m_setup.path("bin")}) {
        QVERIFY(QDir().mkpath(dir));
    }
    QVERIFY(WriteFile(medium("autorun.inf"), "[autorun]\r\n"));
    QVERIFY(WriteFile(medium("Docs/Guide.TXT"), "A guide.\n"));
    // Starts with a real PDF header, so the type is the same whether it is taken from the name or
    // from the contents.
    QVERIFY(WriteFile(medium("Docs/Manual.pdf"), "%PDF-1.4\n%\xe2\xe3\xcf\xd3\n1 0 obj\n<<>>\nendobj\n"));
    for (const QString &name : HostileNames) {
        QVERIFY(WriteFile(medium("Docs/" + name), "Text.\n"));
    }
    QVERIFY(m_setup.writeRecorder(medium("Tools/Record.SH")));
    QVERIFY(m_setup.writeRecorder(m_setup.path("bin/lumora-recorder")));
    QVERIFY(WriteFile(medium("Tools/Broken.exe"), "MZ\x90\x00 not a program here"));
    QVERIFY(QFile::setPermissions(medium("Tools/Broken.exe"), QFile::ReadOwner | QFile::ExeOwner));
    // The interpreter in the #! line does not exist, so the file looks like a runnable script but
    // the system refuses to start it.
    QVERIFY(WriteFile(medium("Tools/Stranded.sh"), "#!/nonexistent/lumora-shell\n"));
    QVERIFY(QFile::setPermissions(medium("Tools/Stranded.sh"), QFile::ReadOwner | QFile::ExeOwner));
    // Puts the recorder's folder in front so it is found by its bare name, and keeps the earlier
    // entries because scripts and desktop tools still need the system's programs.
    qputenv("PATH", (m_setup.path("bin") + ':' + qEnvironmentVariable("PATH")).toLocal8Bit());
    // A shell that ran a marker command would create it in the current directory.
    QVERIFY(QDir::setCurrent(m_setup.path("")));
}

// Qt Test calls this before each data row, so a row sees its own entries. A test that opens two
// things has to clear the log in between itself.
void ShellCases::init()
{
    m_setup.clearLog();
}

// Fixes the first argument to the menu folder, so cases differ just in file, parameters and
// directory.
int ShellCases::execute(const QString &file, const QString &parameters, const QString &directory)
{
    return m_shell(medium("menu"), file, parameters, directory);
}

// Searches the whole setup folder, since a command might run in the working directory of a handler
// or program and not in the current one.
bool ShellCases::markerExists() const
{
    QDirIterator it(m_setup.path(""), {Marker}, QDir::Files, QDirIterator::Subdirectories);
    return it.hasNext();
}

void ShellCases::openHandsTheNativePathToTheHandler_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("opened"); // below the medium
    QTest::newRow("document, other letter case") << "D:\\docs\\guide.txt"
                                                 << "Docs/Guide.TXT";
    QTest::newRow("directory") << "D:\\DOCS"
                               << "Docs";
    QTest::newRow("directory with trailing backslash") << "D:\\docs\\"
                                                       << "Docs";
    // These files exist under exactly these names, so just the folder part, "docs" for "Docs",
    // differs in case.
    for (const QString &name : HostileNames) {
        QTest::addRow("document named %s", qPrintable(name)) << "D:\\docs\\" + name << "Docs/" + name;
    }
}

void ShellCases::openHandsTheNativePathToTheHandler()
{
    QFETCH(QString, file);
    QFETCH(QString, opened);
    QCOMPARE(execute(file, QString(), "D:\\docs\\"), ShellSuccess);
    // The handler runs in its own process and may log after execute() has returned. Expecting a
    // list of one also catches a name split at its spaces, and waiting first gives a stray command
    // time to leave its marker.
    QTRY_COMPARE_WITH_TIMEOUT(m_setup.loggedArguments(), QStringList{medium(opened)}, 10000);
    QVERIFY(!markerExists());
}

void ShellCases::webAddress_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("opened"); // what the handler receives
    QTest::newRow("http with a handler")
        << "http://example.com/a?b=c&d=$(id)" << ShellSuccess << "http://example.com/a?b=c&d=$(id)";
    // The scheme comes out in lower case while the path keeps its capital P.
    QTest::newRow("upper-case scheme")
        << "HTTP://example.com/Path" << ShellSuccess << "http://example.com/Path";
    QTest::newRow("ftp without a handler") << "ftp://example.com/pub/" << ShellNoAssociation << "";
    QTest::newRow("mailto without a handler") << "mailto:someone@example.com" << ShellNoAssociation << "";
}

void ShellCases::webAddress()
{
    QFETCH(QString, address);
    QFETCH(int, result);
    QFETCH(QString, opened);
    QCOMPARE(execute(address, QString(), address.left(address.lastIndexOf('/') + 1)), result);
    if (result == ShellSuccess) {
        QTRY_COMPARE_WITH_TIMEOUT(m_setup.loggedArguments(), QStringList{opened}, 10000);
    }
}

void ShellCases::missingTargetIsNotFound_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("missing document") << "D:\\docs\\none.txt";
    QTest::newRow("missing directory on the way") << "D:\\none\\guide.txt";
    QTest::newRow("another drive") << "E:\\docs\\guide.txt";
    QTest::newRow("program nowhere on the path") << "lumora-no-such-program";
    QTest::newRow("empty") << "";
}

void ShellCases::missingTargetIsNotFound()
{
    QFETCH(QString, file);
    QCOMPARE(execute(file), ShellFileNotFound);
}

void ShellCases::typeWithoutApplicationHasNoAssociation()
{
    QCOMPARE(execute("D:\\docs\\MANUAL.PDF", QString(), "D:\\docs\\"), ShellNoAssociation);
    // There is no event to wait for when nothing should be opened, so a wrongly started handler
    // gets this long to show up in the log.
    QTest::qWait(300);
    QCOMPARE(m_setup.loggedArguments(), QStringList());
}

void ShellCases::programStartsWithItsArgumentsAndDirectory_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("parameters");
    QTest::addColumn<QString>("directory");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("workingDirectory");
    const QString tools = medium("Tools");
    // Follows the Windows quoting rules: three backslashes before a quote give one backslash and a
    // literal quote, so a\\\"b arrives as a\"b, and the quoted words stay one argument.
    QTest::newRow("on the medium, quoted arguments")
        << "D:\\TOOLS\\record.sh"
        << R"(/s "two words" a\\\"b)"
        << "D:\\tools\\" << QStringList{"/s", "two words", R"(a\"b)"} << tools;
    // With no directory given, the program starts in the folder it lies in.
    QTest::newRow("no directory: its own") << "D:\\tools\\record.sh"
                                           << ""
                                           << "" << QStringList() << tools;
    QTest::newRow("another directory") << "D:\\tools\\record.sh"
                                       << "x"
                                       << "D:\\Docs\\" << QStringList{"x"} << medium("Docs");
    // The text is split at spaces and nothing more, giving five plain arguments.
    QTest::newRow("shell syntax in the arguments")
        << "D:\\tools\\record.sh"
        << "; touch pwned $(touch pwned)"
        << "D:\\tools\\" << QStringList{";", "touch", "pwned", "$(touch", "pwned)"} << tools;
    QTest::newRow("found on the path") << "lumora-recorder"
                                       << "-v"
                                       << "" << QStringList{"-v"} << m_setup.path("bin");
}

void ShellCases::programStartsWithItsArgumentsAndDirectory()
{
    QFETCH(QString, file);
    QFETCH(QString, parameters);
    QFETCH(QString, directory);
    QFETCH(QStringList, arguments);
    QFETCH(QString, workingDirectory);
    QCOMPARE(execute(file, parameters, directory), ShellSuccess);
    // Checked before the arguments, because an empty argument list looks the same as a log not yet
    // written. The directory is never empty in these rows, so its arrival shows the program ran.
    QTRY_COMPARE_WITH_TIMEOUT(m_setup.loggedWorkingDirectory(), workingDirectory, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(m_setup.loggedArguments(), arguments, 10000);
    QVERIFY(!markerExists());
}

void ShellCases::onlyWhatTheSystemRunsIsStarted()
{
    // Marked executable but nothing this system runs: it is opened like a document, not started.
    QCOMPARE(execute("D:\\tools\\broken.exe"), ShellSuccess);
    // Has to arrive before the log is cleared, or a late entry would mix with that of the second
    // open.
    QTRY_COMPARE_WITH_TIMEOUT(m_setup.loggedArguments(), QStringList{medium("Tools/Broken.exe")}, 10000);
    // A document marked executable, as everything on a FAT medium is, opens in its program.
    m_setup.clearLog();
    QVERIFY(QFile::setPermissions(medium("Docs/Guide.TXT"),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QCOMPARE(execute("D:\\docs\\guide.txt"), ShellSuccess);
    QTRY_COMPARE_WITH_TIMEOUT(m_setup.loggedArguments(), QStringList{medium("Docs/Guide.TXT")}, 10000);
    // Puts the permissions back because other cases share this document.
    QVERIFY(QFile::setPermissions(medium("Docs/Guide.TXT"), QFile::ReadOwner | QFile::WriteOwner));
}

void ShellCases::aProgramThatCannotStartIsAnError()
{
    QCOMPARE(execute("D:\\tools\\stranded.sh"), ShellStartFailed);
}

void ShellCases::hostileCommandIsOnlyAFileName_data()
{
    QTest::addColumn<QString>("file");
    // The part before the semicolon names an existing document, so code that cut the string there
    // would open it and return success. The whole string names no file.
    QTest::newRow("semicolon") << "D:\\docs\\guide.txt; touch pwned";
    QTest::newRow("semicolon, absolute marker") << "D:\\docs\\a.txt; touch " + m_setup.path(Marker);
    QTest::newRow("command substitution") << "$(touch pwned)";
    QTest::newRow("backquotes") << "`touch pwned`";
    QTest::newRow("pipe") << "guide.txt|touch pwned";
    QTest::newRow("and") << "D:\\docs\\guide.txt && touch pwned";
    QTest::newRow("and, bare") << "&& touch pwned";
    QTest::newRow("quotes and spaces") << R"("D:\docs\guide.txt" "; touch pwned")";
    QTest::newRow("single quotes") << "'D:\\docs\\guide.txt'; touch pwned";
    QTest::newRow("newline") << "guide.txt\ntouch pwned";
}

void ShellCases::hostileCommandIsOnlyAFileName()
{
    QFETCH(QString, file);
    QCOMPARE(execute(file), ShellFileNotFound);
    // Gives a command or handler started by mistake time to leave a trace before both checks.
    QTest::qWait(100);
    QVERIFY(!markerExists());
    QCOMPARE(m_setup.loggedArguments(), QStringList());
}
