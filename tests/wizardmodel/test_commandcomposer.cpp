/*
 * Checks four functions of the wizard's model with tables of plain values: how a picked file,
 * directory, address or sub-menu becomes a button's command, whether the pick lies off the
 * medium's drive, how a command changes when its target switches between the medium and C:, and
 * which bitmap is selected at first. Qt Test runs a "_data" slot to fill the table and then calls
 * the slot of the same base name once for each row, which fetches its columns by name. The column
 * names and types must therefore agree in both. The tests share no state.
 */
#include "wizard/model/backgroundpreselection.h"
#include "wizard/model/commandcomposer.h"

#include <QTest>

using namespace lumora::wizard;

// Table columns hold their values in QVariant, which needs these types declared. The macro has to
// stand outside any namespace, hence the full names.
Q_DECLARE_METATYPE(lumora::wizard::CommandKind)
Q_DECLARE_METATYPE(lumora::wizard::TargetChange)

class TestCommandComposer : public QObject {
    Q_OBJECT

  private slots:
    void composed_data();
    void composed();
    void outsideTheMedium_data();
    void outsideTheMedium();
    void converted_data();
    void converted();
    void preselection_data();
    void preselection();
};

void TestCommandComposer::composed_data()
{
    QTest::addColumn<CommandKind>("kind");
    QTest::addColumn<bool>("cancelled");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("onMedium");
    QTest::addColumn<QString>("command"); // "-" when the field keeps its command

    using K = CommandKind;
    // The path has no closing backslash, so one is put before the name. On the medium the drive
    // "X:" is cut off, because the command must work whatever letter the medium gets.
    QTest::newRow("setup.exe in X:\\install on the medium") << K::File << false << "X:\\install"
                                                            << "setup.exe" << true << "\\install\\setup.exe";
    QTest::newRow("setup.exe in X:\\install on C: keeps the chosen drive")
        << K::File << false << "X:\\install"
        << "setup.exe" << false << "X:\\install\\setup.exe";
    // A root already ends in a backslash; no second one may appear before the name.
    QTest::newRow("a file in a drive's root") << K::File << false << "D:\\"
                                              << "a.txt" << true << "\\a.txt";
    QTest::newRow("a file without a name") << K::File << false << "D:\\docs"
                                           << "" << true << "-";
    QTest::newRow("a file cancelled") << K::File << true << "D:\\docs"
                                      << "a.txt" << true << "-";
    // A directory command closes with a backslash, which tells it from a file without an
    // extension.
    QTest::newRow("a directory on the medium") << K::Directory << false << "D:\\docs"
                                               << "" << true << "\\docs\\";
    // The name "x" is ignored for a directory, and off the medium the drive stays in the command.
    QTest::newRow("a directory on C:") << K::Directory << false << "C:\\home\\ann"
                                       << "x" << false << "C:\\home\\ann\\";
    // Cutting "D:" from the root leaves the single backslash, not an empty command.
    QTest::newRow("a drive's root on the medium") << K::Directory << false << "D:\\"
                                                  << "" << true << "\\";
    QTest::newRow("a drive's root on C:") << K::Directory << false << "D:\\"
                                          << "" << false << "D:\\";
    QTest::newRow("a directory cancelled") << K::Directory << true << "D:\\"
                                           << "" << true << "-";
    QTest::newRow("an address unchanged") << K::Internet << false << ""
                                          << "HTTP://a.example/x.html" << true << "HTTP://a.example/x.html";
    QTest::newRow("an empty address") << K::Internet << false << ""
                                      << "" << true << "-";
    // An empty command is a real result here, unlike "-". The kind asks for no pick, so even the
    // cancelled flag does not stop it.
    QTest::newRow("the exit kind empties the field") << K::Exit << true << ""
                                                     << "" << true << "";
    // The directory is dropped, whichever one the sub-menu was picked from.
    QTest::newRow("a sub-menu by name only") << K::SubMenu << false << "D:\\menu"
                                             << "lumo_02.ini" << true << "lumo_02.ini";
    QTest::newRow("a sub-menu without a name") << K::SubMenu << false << "D:\\menu"
                                               << "" << true << "-";
    QTest::newRow("the typed kind does nothing") << K::Typed << false << "D:\\"
                                                 << "a" << true << "-";
}

void TestCommandComposer::composed()
{
    QFETCH(CommandKind, kind);
    QFETCH(bool, cancelled);
    QFETCH(QString, path);
    QFETCH(QString, name);
    QFETCH(bool, onMedium);
    QFETCH(QString, command);
    // No value means that the field keeps its command. Turning that into "-" keeps it apart from
    // the empty command that the exit kind returns.
    const std::optional<QString> made = ComposedCommand(kind, {cancelled, path, name}, onMedium);
    QCOMPARE(made.value_or(QStringLiteral("-")), command);
}

// Only a file or directory picked off the medium's drive (D: here) for a target on the CD is.
void TestCommandComposer::outsideTheMedium_data()
{
    QTest::addColumn<CommandKind>("kind");
    QTest::addColumn<bool>("cancelled");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("onMedium");
    QTest::addColumn<bool>("outside");

    using K = CommandKind;
    // The drive letter is compared without regard to case: "d:" is the medium's D.
    QTest::newRow("a file on the medium") << K::File << false << "d:\\docs"
                                          << "a.txt" << true << false;
    QTest::newRow("a file on C: for the CD") << K::File << false << "C:\\home\\ann"
                                             << "a.txt" << true << true;
    QTest::newRow("a file on C: for C:") << K::File << false << "C:\\home\\ann"
                                         << "a.txt" << false << false;
    // A directory needs no name to count as picked, while a file without one, below, makes no
    // command and so cannot lie outside.
    QTest::newRow("a directory on another drive") << K::Directory << false << "E:\\"
                                                  << "" << true << true;
    QTest::newRow("cancelled") << K::File << true << "C:\\home"
                               << "a.txt" << true << false;
    QTest::newRow("no name, no command") << K::File << false << "C:\\home"
                                         << "" << true << false;
    QTest::newRow("a sub-menu has no path") << K::SubMenu << false << "C:\\menu"
                                            << "lumo_2.ini" << true << false;
}

void TestCommandComposer::outsideTheMedium()
{
    QFETCH(CommandKind, kind);
    QFETCH(bool, cancelled);
    QFETCH(QString, path);
    QFETCH(QString, name);
    QFETCH(bool, onMedium);
    // QTEST compares the result with the column named "outside" of the current row.
    QTEST(LiesOutsideMedium(kind, {cancelled, path, name}, onMedium, QLatin1Char('D')), "outside");
}

void TestCommandComposer::converted_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("toMedium");
    QTest::addColumn<TargetChange>("change");
    QTest::addColumn<QString>("result");

    using T = TargetChange;
    // Only C: is exchanged: going to the medium cuts "C:" off, coming back puts it in front.
    QTest::newRow("C:\\tools\\a.exe to the medium")
        << "C:\\tools\\a.exe" << true << T::Changed << "\\tools\\a.exe";
    QTest::newRow("and back to C:") << "\\tools\\a.exe" << false << T::Changed << "C:\\tools\\a.exe";
    QTest::newRow("a lower-case drive") << "c:\\a.exe" << true << T::Changed << "\\a.exe";
    // Dropping D: would lose which drive was meant, so the command comes back as it was, marked
    // Unrecognised.
    QTest::newRow("D:\\a.exe is refused") << "D:\\a.exe" << true << T::Unrecognised << "D:\\a.exe";
    QTest::newRow("already on the medium") << "\\a.exe" << true << T::Unrecognised << "\\a.exe";
    QTest::newRow("already on C:") << "C:\\a.exe" << false << T::Unrecognised << "C:\\a.exe";
    // An address has no drive to change. The scheme is recognised in any mix of case, and the
    // answer is Unchanged, not Unrecognised.
    QTest::newRow("HTTP in capitals") << "HTTP://x.example/" << true << T::Unchanged << "HTTP://x.example/";
    QTest::newRow("Http mixed, to C:") << "Http://x.example/" << false << T::Unchanged << "Http://x.example/";
    QTest::newRow("a sub-menu") << "LUMO_02.INI" << false << T::Unchanged << "LUMO_02.INI";
    QTest::newRow("an exit button") << "" << true << T::Unchanged << "";
    // A command beginning with "%" is neither a C: path nor one from the medium's root, so it is
    // left alone as Unrecognised.
    QTest::newRow("a program directory command") << "%setup.exe" << false << T::Unrecognised << "%setup.exe";
}

void TestCommandComposer::converted()
{
    QFETCH(QString, command);
    QFETCH(bool, toMedium);
    const ConvertedCommand converted = ConvertTarget(command, toMedium);
    // The text is checked together with the verdict, so a refused conversion that still altered
    // the command would fail.
    QTEST(converted.change, "change");
    QTEST(converted.command, "result");
}

void TestCommandComposer::preselection_data()
{
    QTest::addColumn<QStringList>("bitmaps");
    QTest::addColumn<int>("chosen");
    // Both "back1.bmp" and "logo.bmp" match; index 1 wins because it comes first in the list,
    // ahead of the better-known word at index 2.
    QTest::newRow("the first match in list order, not logo")
        << QStringList{"scene.bmp", "back1.bmp", "logo.bmp"} << 1;
    QTest::newRow("none matches: the first") << QStringList{"scene.bmp", "title.bmp"} << 0;
    // With an empty list there is no index to give, so -1 stands for no selection.
    QTest::newRow("no bitmaps: none") << QStringList{} << -1;
    QTest::newRow("upper case matches") << QStringList{"a.bmp", "MAINPIC.BMP"} << 1;
    // "mylogo.bmp" holds the word but does not begin with it, so the choice passes on to index 2.
    QTest::newRow("the word must begin the name") << QStringList{"a.bmp", "mylogo.bmp", "Logo2.bmp"} << 2;
}

void TestCommandComposer::preselection()
{
    QFETCH(QStringList, bitmaps);
    QTEST(PreselectedBackground(bitmaps), "chosen");
}

// No widgets are used, so the test runs on a QCoreApplication and needs no display.
QTEST_GUILESS_MAIN(TestCommandComposer)
#include "test_commandcomposer.moc"
