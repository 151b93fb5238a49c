// The medium check: each problem it names, found on a small medium that has just that fault, and
// nothing on a medium that has none.
#include "authoring/mediumcheck.h"
#include "core/menuwriter.h"
#include "support_fixturemedium.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

using namespace lumora;
using namespace lumora::testing;

// QTest keeps column values as metatypes, so the function type that `Change` names must be
// declared before a column can hold it.
Q_DECLARE_METATYPE(std::function<void(lumora::testing::FixtureMedium &)>)

namespace {

using Change = std::function<void(FixtureMedium &)>;

// "error missing-menu menu/lumorun.ini:32", the file below the medium's root.
QStringList Described(const MediumReport &report, const QString &root)
{
    QStringList lines;
    for (const Problem &p : report.problems) {
        QString file = QDir(root).relativeFilePath(p.file);
        // A problem of the medium as a whole points at the root, whose relative path is `.`; it is
        // shown without a file, as in `warning autorun-missing :0`.
        if (file == QLatin1String("."))
            file.clear();
        lines.append(QStringLiteral("%1 %2 %3:%4")
                         .arg(p.severity == Severity::Error ? "error" : "warning", p.code, file)
                         .arg(p.line));
    }
    // Sorting makes the comparison independent of the order of the report. Duplicates stay, so a
    // problem reported twice must be expected twice.
    lines.sort();
    return lines;
}

MenuButton Button(const char16_t *caption, const char16_t *command)
{
    return MenuButton{caption, command, 0, u"", u""};
}

// Gives the menu itself, so changes go straight into the medium. The map makes a default menu for
// a missing name, so a call after the name is removed would bring it back.
MenuDefinition &Main(FixtureMedium &m)
{
    return m.menus[QStringLiteral("lumorun.ini")];
}

MenuDefinition &Sub(FixtureMedium &m)
{
    return m.menus[QStringLiteral("lumo_02.ini")];
}

} // namespace

class MediumCheckTest : public QObject {
    Q_OBJECT

  private slots:
    void aCleanMediumHasNoProblem()
    {
        QTemporaryDir dir;
        QVERIFY(WriteFixtureMedium(CleanFixtureMedium(), dir.path()));
        const std::optional<MediumPlace> place = LocateMedium(dir.path());
        // A failed QVERIFY leaves the test here, before an empty optional could be dereferenced.
        QVERIFY(place);
        const MediumReport report = CheckMedium(*place);
        QCOMPARE(Described(report, dir.path()), QStringList());
        QCOMPARE(report.menus, QStringList({"lumorun.ini", "lumo_02.ini"}));
        // Named by its program directory, the medium is the same.
        const std::optional<MediumPlace> byProgramDir = LocateMedium(dir.path() + "/menu");
        QVERIFY(byProgramDir);
        QCOMPARE(byProgramDir->root, place->root);
        QCOMPARE(CheckMedium(*byProgramDir).problems.size(), 0);
    }

    void eachProblemIsFoundWhereItIs_data()
    {
        QTest::addColumn<Change>("change");
        QTest::addColumn<QStringList>("expected");
        const auto row = [](const char *name, Change change, QStringList expected) {
            QTest::newRow(name) << change << expected;
        };
        row("bad-header: another version's editor wrote it",
            [](FixtureMedium &m) {
                std::string bytes = ComposeMenuDefinition(Sub(m), Writer::Programmer);
                bytes.replace(bytes.find("4.0.0"), 5, "4.0.1");
                m.files["menu/lumo_02.ini"] = QByteArray::fromStdString(bytes);
                // The menus are written after the files, so the well-formed sub-menu would
                // otherwise be saved to the same path after these bytes.
                m.menus.remove("lumo_02.ini");
            },
            {"error bad-header menu/lumo_02.ini:1"});
        row("missing-menu, and the one it was meant to be is reached no more",
            [](FixtureMedium &m) { Main(m).buttons[1].command = u"lumo_03.ini"; },
            {"error missing-menu menu/lumorun.ini:32", "warning unreachable-menu menu/lumo_02.ini:0"});
        row("missing-bitmap: a typo in its name", [](FixtureMedium &m) { Main(m).bitmap = u"bak.bmp"; },
            {"error missing-bitmap menu/lumorun.ini:3"});
        row("missing-bitmap: a file no player decodes",
            [](FixtureMedium &m) {
                m.files["menu/junk.bmp"] = "not a picture";
                Sub(m).bitmap = u"junk.bmp";
            },
            {"error missing-bitmap menu/lumo_02.ini:3"});
        row("bitmap-not-bmp: a PNG only the Linux player shows",
            [](FixtureMedium &m) {
                // Same size as the BMP, so buttons and text area still fit and no off-bitmap
                // warning joins in.
                m.files["menu/back.png"] = PngBytes(200, 150);
                Sub(m).bitmap = u"back.png";
            },
            {"error bitmap-not-bmp menu/lumo_02.ini:3"});
        row("missing-target: \\, % and plain relative commands",
            [](FixtureMedium &m) {
                Main(m).buttons[0].command = u"\\docs\\raedme.txt";
                Sub(m).buttons[1].command = u"%stup.txt";
                Sub(m).buttons.push_back(Button(u"&Notes", u"notes.txt"));
            },
            {"error missing-target menu/lumo_02.ini:32", "error missing-target menu/lumo_02.ini:37",
             "error missing-target menu/lumorun.ini:27"});
        row("case-mismatch: the target, the sub-menu and the background in other letters",
            [](FixtureMedium &m) {
                // Names that differ only in case are still found, so these give warnings and no
                // missing-target, missing-menu or missing-bitmap error; the sub-menu stays
                // reachable too.
                Main(m).buttons[0].command = u"\\DOCS\\README.TXT";
                Main(m).buttons[1].command = u"LUMO_02.INI";
                Sub(m).bitmap = u"Back.bmp";
            },
            {"warning case-mismatch menu/lumo_02.ini:3", "warning case-mismatch menu/lumorun.ini:27",
             "warning case-mismatch menu/lumorun.ini:32"});
        row("off-medium: another drive, a full path, a network path; addresses are fine",
            [](FixtureMedium &m) {
                Sub(m).buttons.push_back(Button(u"&Notepad", u"C:\\windows\\notepad.exe"));
                Sub(m).buttons.push_back(Button(u"&Docs", u"/usr/share/nowhere"));
                Sub(m).buttons.push_back(Button(u"N&etwork", u"\\\\server\\share\\x.txt"));
                // The address adds no problem. It is also the last button that fits: six end at 10
                // + 6 * 20 + 5 * 4 = 150, the background's height, and a seventh would bring an
                // off-bitmap warning.
                Sub(m).buttons.push_back(Button(u"&Web", u"https://example.org/"));
            },
            {"warning off-medium menu/lumo_02.ini:37", "warning off-medium menu/lumo_02.ini:42",
             "warning off-medium menu/lumo_02.ini:47"});
        // Each of the two players has its own warning for the same file, which is why the expected
        // line stands twice.
        row("sound-unplayable: too long for both players",
            [](FixtureMedium &m) { m.files["menu/over.wav"] = WavBytes(40); },
            {"warning sound-unplayable menu/over.wav:0", "warning sound-unplayable menu/over.wav:0"});
        row("sound-unplayable: no WAV at all",
            [](FixtureMedium &m) { m.files["menu/click.wav"] = "ID3 mp3"; },
            {"warning sound-unplayable menu/click.wav:0", "warning sound-unplayable menu/click.wav:0"});
        row("off-bitmap: the last button, the text area and the control",
            [](FixtureMedium &m) {
                Main(m).bTop = 80; // the third button ends at 80 + 3 * 20 + 2 * 4 = 148 of 150
                // One pixel more per button moves the end to 80 + 3 * 21 + 2 * 4 = 151, one past
                // the background, while the second button still ends at 80 + 2 * 21 + 4 = 126.
                Main(m).buttonHigh = 21;
                Sub(m).textArea.right = 201;
                Sub(m).mnx1 = 169;
            },
            {"warning off-bitmap menu/lumo_02.ini:11", "warning off-bitmap menu/lumo_02.ini:21",
             "warning off-bitmap menu/lumorun.ini:36"});
        row("too-many-buttons: a 21st record",
            [](FixtureMedium &m) {
                Sub(m).buttonHigh = 5;
                Sub(m).buttonGap = 0;
                while (Sub(m).buttons.size() < 21)
                    Sub(m).buttons.push_back(Button(u"More", u"lumorun.ini"));
            },
            {"error too-many-buttons menu/lumo_02.ini:126"});
        row("too-many-buttons in a first menu whose background is missing as well",
            [](FixtureMedium &m) {
                // At full size 21 buttons end at 10 + 21 * 20 + 20 * 4 = 510, yet no off-bitmap is
                // expected, as there is no background to measure against.
                Main(m).bitmap = u"gone.bmp";
                while (Main(m).buttons.size() < 21)
                    Main(m).buttons.push_back(Button(u"More", u"lumo_02.ini"));
            },
            {"error missing-bitmap menu/lumorun.ini:3", "error too-many-buttons menu/lumorun.ini:126"});
        row("duplicate-shortcut, letter case ignored; && is no shortcut",
            [](FixtureMedium &m) {
                Main(m).buttons[1].caption = u"&read more";
                // `&&` stands for a literal ampersand, so `B&&&S` has the shortcut S, which
                // clashes with `&Setup`. `Salt && &Pepper` has only P.
                Sub(m).buttons[0].caption = u"B&&&S";
                Sub(m).buttons.push_back(Button(u"Salt && &Pepper", u"lumorun.ini"));
            },
            {"warning duplicate-shortcut menu/lumo_02.ini:31",
             "warning duplicate-shortcut menu/lumorun.ini:31"});
        row("no-exit: two menus that lead only to each other",
            [](FixtureMedium &m) { Main(m).buttons.pop_back(); },
            {"warning no-exit menu/lumo_02.ini:0", "warning no-exit menu/lumorun.ini:0"});
        row("no exit needed where a sub-menu or an exit flag has one",
            [](FixtureMedium &m) {
                Sub(m).buttons[0] = Button(u"&Close", u"\\docs\\readme.txt");
                // The first menu loses its own exit below, but its second button leads here, so
                // this flag serves both menus.
                Sub(m).buttons[0].exitFlag = 1;
                Main(m).buttons.pop_back();
            },
            {});
        row("autorun-missing: no autorun.inf", [](FixtureMedium &m) { m.files.remove("autorun.inf"); },
            {"warning autorun-missing :0"});
        row("autorun-missing: it starts what is not there",
            [](FixtureMedium &m) { m.files["autorun.inf"] = "[AutoRun]\r\nOPEN=menu\\lumorun2.exe\r\n"; },
            {"warning autorun-missing autorun.inf:2"});
        row("long-name: 65 characters",
            [](FixtureMedium &m) { m.files["docs/" + QString(61, 'n') + ".txt"] = ""; },
            {"warning long-name docs/" + QString(61, 'n') + ".txt:0"});
        row("unreachable-menu: an old sub-menu left behind",
            [](FixtureMedium &m) { m.menus["LUMO_OLD.INI"] = Sub(m); },
            {"warning unreachable-menu menu/LUMO_OLD.INI:0"});
        row("a fallback menu is reached through the file type a command opens",
            [](FixtureMedium &m) {
                m.files["docs/guide.xyz"] = "?";
                Main(m).buttons[0].command = u"\\docs\\guide.xyz";
                // Both new menus carry the type xyz in their names. XYZ.INI counts as reached and
                // shows only its broken bitmap, while lumo_xyz.ini is reported unreachable.
                m.menus["lumo_xyz.ini"] = Sub(m);
                m.menus["XYZ.INI"] = Sub(m);
                m.menus["XYZ.INI"].bitmap = u"gone.bmp";
            },
            {"error missing-bitmap menu/XYZ.INI:3", "warning unreachable-menu menu/lumo_xyz.ini:0"});
    }

    void eachProblemIsFoundWhereItIs()
    {
        QFETCH(Change, change);
        QFETCH(QStringList, expected);
        FixtureMedium medium = CleanFixtureMedium();
        change(medium);
        QTemporaryDir dir;
        QVERIFY(WriteFixtureMedium(medium, dir.path()));
        const std::optional<MediumPlace> place = LocateMedium(dir.path());
        QVERIFY(place);
        expected.sort();
        QCOMPARE(Described(CheckMedium(*place), dir.path()), expected);
    }

    void whatIsNotAMediumIsSaidSo()
    {
        QTemporaryDir dir;
        QString why;
        QVERIFY(!LocateMedium(dir.path(), &why));
        QVERIFY(why.contains("lumorun.ini"));
        // The player refuses to run from a medium's root.
        FixtureMedium medium = CleanFixtureMedium();
        // An autorun.inf beside lumorun.ini makes menu/ itself a medium's root, so it is refused
        // although its menus are complete.
        medium.files["menu/autorun.inf"] = medium.files["autorun.inf"];
        QVERIFY(WriteFixtureMedium(medium, dir.path()));
        QVERIFY(!LocateMedium(dir.path() + "/menu", &why));
        QVERIFY(why.contains("root"));
    }

    void theDemoMediumChecksClean()
    {
        const QString demo = QStringLiteral(LUMORA_BINARY_DIR "/demo-medium");
        const std::optional<MediumPlace> place = LocateMedium(demo);
        QVERIFY(place);
        const MediumReport report = CheckMedium(*place);
        // Built without mingw-w64, the demo lacks the Windows player that its autorun.inf names.
        const QStringList allowed = QFile::exists(demo + "/lumorun/lumorun.exe")
                                        ? QStringList()
                                        : QStringList{"warning autorun-missing autorun.inf:2"};
        QCOMPARE(Described(report, demo), allowed);
        QCOMPARE(report.menus, QStringList({"lumorun.ini", "lumo_02.ini", "SH.INI"}));
    }

    void theSavedMenuAloneIsChecked()
    {
        FixtureMedium medium = CleanFixtureMedium();
        Sub(medium).bitmap = u"bak.bmp";
        Sub(medium).buttons.push_back(Button(u"&Gone", u"lumo_03.ini"));
        QTemporaryDir dir;
        QVERIFY(WriteFixtureMedium(medium, dir.path()));
        // The first menu passes although the sub-menu it leads to is faulty: only the named menu
        // is examined.
        QCOMPARE(CheckSavedMenu(dir.path() + "/menu", "lumorun.ini").size(), 0);
        const QList<Problem> problems = CheckSavedMenu(dir.path() + "/menu", "lumo_02.ini");
        QCOMPARE(problems.size(), 2);
        QCOMPARE(problems[0].code, QString("missing-bitmap"));
        QCOMPARE(problems[1].code, QString("missing-menu"));
    }
};

QTEST_GUILESS_MAIN(MediumCheckTest)
#include "test_mediumcheck.moc"
