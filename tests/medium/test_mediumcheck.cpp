// The medium check: each problem it names, found on a small medium that has just that fault, and
// nothing on a medium that has none.
#include "core/menuwriter.h"
#include "medium/mediumcheck.h"
#include "support_fixturemedium.h"
#include "tests/support/processes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

using namespace lumora;
using namespace lumora::testing;
using lumora::test::AsOrdinaryUser;

// Spelled out in full because the macro must stand outside any namespace, before the alias below
// exists. Without it the test table could not carry a change function as a column.
Q_DECLARE_METATYPE(std::function<void(lumora::testing::FixtureMedium &)>)

namespace {

using Change = std::function<void(FixtureMedium &)>;

// "error missing-menu menu/lumorun.ini:32", the file below the medium's root.
QStringList Described(const MediumReport &report, const QString &root)
{
    // Reduces a report to comparable text: severity, code, path and line. The message is left out,
    // so its wording can change without breaking the table; theMessagesSayWhy looks at that.
    QStringList lines;
    for (const Problem &p : report.problems) {
        QString file = QDir(root).relativeFilePath(p.file);
        // relativeFilePath gives "." for the root itself. A problem of the medium as a whole thus
        // reads "warning autorun-missing :0".
        if (file == QLatin1String("."))
            file.clear();
        lines.append(QStringLiteral("%1 %2 %3:%4")
                         .arg(SeverityName(p.severity()), ProblemCodeName(p.code), file)
                         .arg(p.line));
    }
    // Sorted here and on the expected side, so that the order in which the check finds things is
    // no part of the test.
    lines.sort();
    return lines;
}

MenuButton Button(const char16_t *caption, const char16_t *command)
{
    return MenuButton{caption, command, 0, u"", u""};
}

// Looks the menu up with operator[], which inserts an empty menu when the name is gone. A change
// that removes a menu must therefore not call its accessor afterwards, or a blank menu would be
// written.
MenuDefinition &Main(FixtureMedium &m)
{
    return m.menus[QStringLiteral("lumorun.ini")];
}

MenuDefinition &Sub(FixtureMedium &m)
{
    return m.menus[QStringLiteral("lumo_02.ini")];
}

// Counts how often each folder's names are read.
class CountingNames : public FolderNames {
  public:
    QStringList of(const QString &folder) const override
    {
        // Counts requests, not distinct folders: a checker that asks again for a folder it already
        // knows shows up as 2. `counts` is mutable because the overridden method is const.
        ++counts[folder];
        return FolderNames::of(folder);
    }
    mutable QMap<QString, int> counts;
};

} // namespace

// Most tests take the clean fixture, change it, write it to a temporary folder, locate it and
// compare the report. Each builds its own folder, so none depends on what another left behind.
class MediumCheckTest : public QObject {
    Q_OBJECT

  private slots:
    // The baseline for the table below: a row can blame its change for a problem just because the
    // unchanged fixture yields none.
    void aCleanMediumHasNoProblem()
    {
        QTemporaryDir dir;
        QVERIFY(WriteFixtureMedium(CleanFixtureMedium(), dir.path()));
        const std::optional<MediumPlace> place = LocateMedium(dir.path());
        // QVERIFY leaves the function on failure, so the dereference below is reached with a
        // value.
        QVERIFY(place);
        const MediumReport report = CheckMedium(*place);
        QCOMPARE(Described(report, dir.path()), QStringList());
        // The first menu comes first and then the one it leads to; sorted by name, lumo_02.ini
        // would be ahead of lumorun.ini.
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
        // The typed parameters turn a lambda into a Change and a braced list into a QStringList;
        // the table accepts just the exact types its columns were declared with. An empty list
        // expects no problem.
        const auto row = [](const char *name, Change change, QStringList expected) {
            QTest::newRow(name) << change << expected;
        };
        row("bad-header: another version's editor wrote it",
            [](FixtureMedium &m) {
                std::string bytes = ComposeMenuDefinition(Sub(m), Writer::Programmer);
                // The text must be found: with npos as the position, replace would throw.
                bytes.replace(bytes.find("4.0.0"), 5, "4.0.1");
                // Placed among the plain files, because a menu in `menus` is written by
                // SaveMenuDefinition and could not carry altered bytes. The entry there has to go,
                // or it would be saved to the same path afterwards.
                m.files["menu/lumo_02.ini"] = QByteArray::fromStdString(bytes);
                m.menus.remove("lumo_02.ini");
            },
            {"error bad-header menu/lumo_02.ini:1"});
        // One changed command gives two problems: lumo_03.ini does not exist, and nothing else led
        // to lumo_02.ini.
        row("missing-menu, and the one it was meant to be is reached no more",
            [](FixtureMedium &m) { Main(m).buttons[1].command = u"lumo_03.ini"; },
            {"error missing-menu menu/lumorun.ini:32", "warning unreachable-menu menu/lumo_02.ini:0"});
        row("missing-bitmap: a typo in its name", [](FixtureMedium &m) { Main(m).bitmap = u"bak.bmp"; },
            {"error missing-bitmap menu/lumorun.ini:3"});
        // The file exists, so this shows that being present is not enough: a background that
        // cannot be decoded gets the same code as one that is absent.
        row("missing-bitmap: a file no player decodes",
            [](FixtureMedium &m) {
                m.files["menu/junk.bmp"] = "not a picture";
                Sub(m).bitmap = u"junk.bmp";
            },
            {"error missing-bitmap menu/lumo_02.ini:3"});
        // The PNG is a real picture of the right size, so its format is the sole reason for the
        // error.
        row("bitmap-not-bmp: a PNG only the Linux player shows",
            [](FixtureMedium &m) {
                m.files["menu/back.png"] = PngBytes(200, 150);
                Sub(m).bitmap = u"back.png";
            },
            {"error bitmap-not-bmp menu/lumo_02.ini:3"});
        // One command of each form, each with a different place to look: below the root, in the
        // program folder, and a plain relative name. The third button added to the sub-menu has
        // its command at 26 + 2 * 5 + 1 = 37.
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
                Sub(m).buttons.push_back(Button(u"&Web", u"https://example.org/"));
            },
            {"warning off-medium menu/lumo_02.ini:37", "warning off-medium menu/lumo_02.ini:42",
             "warning off-medium menu/lumo_02.ini:47"});
        // The same line is expected twice because each of the two players gets its own warning,
        // and Described does not name the player. No menu mentions the file; its place in menu/ is
        // enough for it to be checked.
        row("sound-unplayable: too long for both players",
            [](FixtureMedium &m) { m.files["menu/over.wav"] = WavBytes(40); },
            {"warning sound-unplayable menu/over.wav:0", "warning sound-unplayable menu/over.wav:0"});
        row("sound-unplayable: no WAV at all",
            [](FixtureMedium &m) { m.files["menu/click.wav"] = "ID3 mp3"; },
            {"warning sound-unplayable menu/click.wav:0", "warning sound-unplayable menu/click.wav:0"});
        row("off-bitmap: the last button, the text area and the control",
            [](FixtureMedium &m) {
                Main(m).bTop = 80; // the third button ends at 80 + 3 * 20 + 2 * 4 = 148 of 150
                Main(m).buttonHigh = 21;
                // One past the background's width of 200.
                Sub(m).textArea.right = 201;
                Sub(m).mnx1 = 169;
            },
            {"warning off-bitmap menu/lumo_02.ini:11", "warning off-bitmap menu/lumo_02.ini:21",
             "warning off-bitmap menu/lumorun.ini:36"});
        // The background is 200 x 150; its sharp twin must be 400 x 300 exactly.
        const auto twin = [](const char *name, QByteArray bytes) {
            // Captures by value, because the change runs in the test function after this data
            // function has returned; references to its locals would dangle by then.
            return [name, bytes](FixtureMedium &m) { m.files[QLatin1String("menu/") + name] = bytes; };
        };
        row("hidpi-size: a twin of exactly twice the size is no problem",
            twin("back@2x.bmp", BmpBytes(400, 300)), {});
        // The name differs in letter case from what the background's name would give, yet neither
        // hidpi-size nor case-mismatch is expected.
        row("hidpi-size: also in other letters", twin("BACK@2X.BMP", BmpBytes(400, 300)), {});
        // Both menus use back.bmp, so a single bad twin is reported once for each of them, at the
        // line of its background.
        row("hidpi-size: a pixel too narrow", twin("back@2x.bmp", BmpBytes(399, 300)),
            {"warning hidpi-size menu/lumo_02.ini:3", "warning hidpi-size menu/lumorun.ini:3"});
        row("hidpi-size: one and a half times", twin("back@2x.bmp", BmpBytes(300, 225)),
            {"warning hidpi-size menu/lumo_02.ini:3", "warning hidpi-size menu/lumorun.ini:3"});
        row("hidpi-size: the same size", twin("back@2x.bmp", BmpBytes(200, 150)),
            {"warning hidpi-size menu/lumo_02.ini:3", "warning hidpi-size menu/lumorun.ini:3"});
        row("hidpi-size: no picture at all", twin("back@2x.bmp", "not a picture"),
            {"warning hidpi-size menu/lumo_02.ini:3", "warning hidpi-size menu/lumorun.ini:3"});
        row("hidpi-size: a twin of another background says nothing", twin("other@2x.bmp", BmpBytes(10, 10)),
            {});
        row("too-many-buttons: a 21st record",
            [](FixtureMedium &m) {
                // Keeps the row to one fault: with height 5 and no gap, 21 buttons end at 10 + 21
                // * 5 = 115 of 150. At the fixture's own size they would run off the background as
                // well.
                Sub(m).buttonHigh = 5;
                Sub(m).buttonGap = 0;
                while (Sub(m).buttons.size() < 21)
                    Sub(m).buttons.push_back(Button(u"More", u"lumorun.ini"));
            },
            {"error too-many-buttons menu/lumo_02.ini:126"});
        row("too-many-buttons in a first menu whose background is missing as well",
            [](FixtureMedium &m) {
                // The buttons keep their full size here, yet no off-bitmap is expected: with the
                // background missing there is no size to measure against.
                Main(m).bitmap = u"gone.bmp";
                while (Main(m).buttons.size() < 21)
                    Main(m).buttons.push_back(Button(u"More", u"lumo_02.ini"));
            },
            {"error missing-bitmap menu/lumorun.ini:3", "error too-many-buttons menu/lumorun.ini:126"});
        row("duplicate-shortcut, letter case ignored; && is no shortcut",
            [](FixtureMedium &m) {
                Main(m).buttons[1].caption = u"&read more";
                Sub(m).buttons[0].caption = u"B&&&S";
                Sub(m).buttons.push_back(Button(u"Salt && &Pepper", u"lumorun.ini"));
            },
            {"warning duplicate-shortcut menu/lumo_02.ini:31",
             "warning duplicate-shortcut menu/lumorun.ini:31"});
        // Drops the Exit button, the one with an empty command. Each menu can then reach just the
        // other, so both are reported.
        row("no-exit: two menus that lead only to each other",
            [](FixtureMedium &m) { Main(m).buttons.pop_back(); },
            {"warning no-exit menu/lumo_02.ini:0", "warning no-exit menu/lumorun.ini:0"});
        row("no exit needed where a sub-menu or an exit flag has one",
            [](FixtureMedium &m) {
                // The sub-menu no longer leads back, and its button leaves through the exit flag.
                // The main menu has no exit of its own now and passes because it can reach that
                // one.
                Sub(m).buttons[0] = Button(u"&Close", u"\\docs\\readme.txt");
                Sub(m).buttons[0].exitFlag = 1;
                Main(m).buttons.pop_back();
            },
            {});
        row("autorun-missing: no autorun.inf", [](FixtureMedium &m) { m.files.remove("autorun.inf"); },
            {"warning autorun-missing :0"});
        row("autorun-missing: it starts what is not there",
            [](FixtureMedium &m) { m.files["autorun.inf"] = "[AutoRun]\r\nOPEN=menu\\lumorun2.exe\r\n"; },
            {"warning autorun-missing autorun.inf:2"});
        // 61 letters and the 4 of ".txt" make 65. Other rows with shorter names expect no such
        // warning.
        row("long-name: 65 characters",
            [](FixtureMedium &m) { m.files["docs/" + QString(61, 'n') + ".txt"] = ""; },
            {"warning long-name docs/" + QString(61, 'n') + ".txt:0"});
        // The first command passes through two links, guide to docs and copy.txt to readme.txt.
        // Relative targets count from the folder that holds the link, which is why back2.bmp goes
        // up before it enters menu/.
        row("links inside the medium to a file or a folder are what they name",
            [](FixtureMedium &m) {
                m.links["docs/copy.txt"] = "readme.txt";
                m.links["guide"] = "docs";
                m.links["menu/back2.bmp"] = "../menu/back.bmp";
                Main(m).buttons[0].command = u"\\guide\\copy.txt";
                Sub(m).bitmap = u"back2.bmp";
            },
            {});
        // The links in docs/x and docs/y each name the other's folder, so following them would
        // never end, though neither leads to a folder above itself. The FIFO is not reported, just
        // the link that names it.
        row("bad-link: outside the medium, dangling, looping, a folder that holds it, a FIFO",
            [](FixtureMedium &m) {
                m.links["docs/etc"] = "/etc";
                m.links["docs/gone.txt"] = "nothing.txt";
                m.links["docs/a"] = "b";
                m.links["docs/b"] = "a";
                m.links["docs/up"] = "..";
                m.links["docs/x/to-y"] = "../y";
                m.links["docs/y/to-x"] = "../x";
                m.links["docs/pipe-link"] = "pipe";
                m.fifos.append("docs/pipe");
            },
            {"error bad-link docs/a:0", "error bad-link docs/b:0", "error bad-link docs/etc:0",
             "error bad-link docs/gone.txt:0", "error bad-link docs/up:0", "error bad-link docs/x/to-y:0",
             "error bad-link docs/y/to-x:0", "error bad-link docs/pipe-link:0"});
        // A FIFO that is no link is not a bad link, but it cannot serve as a button's target. On
        // the usual Unix system /etc/passwd exists, so the second command fails for where it leads
        // and not for being absent.
        row("missing-target: a FIFO, and a file reached through a link that leads outside",
            [](FixtureMedium &m) {
                m.fifos.append("docs/pipe");
                Main(m).buttons[0].command = u"\\docs\\pipe";
                m.links["docs/etc"] = "/etc";
                Sub(m).buttons[1].command = u"\\docs\\etc\\passwd";
            },
            {"error missing-target menu/lumorun.ini:27", "error missing-target menu/lumo_02.ini:32",
             "error bad-link docs/etc:0"});
        // The unusable link still counts as a menu file by its name, hence the extra
        // unreachable-menu. The fourth button's command is at 26 + 3 * 5 + 1 = 42.
        row("missing-bitmap and missing-menu through a link that leads outside",
            [](FixtureMedium &m) {
                m.links["menu/outside.bmp"] = "/etc/passwd";
                m.links["menu/lumo_09.ini"] = "/etc/passwd";
                Sub(m).bitmap = u"outside.bmp";
                Main(m).buttons.push_back(Button(u"&Nine", u"lumo_09.ini"));
            },
            {"error bad-link menu/outside.bmp:0", "error bad-link menu/lumo_09.ini:0",
             "error missing-bitmap menu/lumo_02.ini:3", "error missing-menu menu/lumorun.ini:42",
             "warning unreachable-menu menu/lumo_09.ini:0"});
        // Unix file systems accept these characters, so the fixture can really create the files.
        // The backslash is part of one name here and separates nothing.
        row("windows-name: characters Windows refuses",
            [](FixtureMedium &m) {
                for (const char *name :
                     {"a\"b", "a<b", "a>b", "a|b", "a:b", "a*b", "a?b", "a\\b", "tab\tname"})
                    m.files["docs/" + QString::fromLatin1(name)] = "";
            },
            {"warning windows-name docs/a\"b:0", "warning windows-name docs/a<b:0",
             "warning windows-name docs/a>b:0", "warning windows-name docs/a|b:0",
             "warning windows-name docs/a:b:0", "warning windows-name docs/a*b:0",
             "warning windows-name docs/a?b:0", "warning windows-name docs/a\\b:0",
             "warning windows-name docs/tab\tname:0"});
        row("windows-name: a trailing dot or space, device names with any extension",
            [](FixtureMedium &m) {
                for (const char *name :
                     {"notes.", "notes ", "CON", "nul.txt", "Com1.tar.gz", "lpt9", "aux .doc"})
                    m.files["docs/" + QString::fromLatin1(name)] = "";
                // The warning falls on the folder PRN and not on the harmless file inside it, so
                // folder names are checked too.
                m.files["PRN/readme.txt"] = "";
                // Names that only begin like a device are fine.
                for (const char *name : {"console.txt", "com10.txt", "null", "lpt.txt", ".hidden", "a.b.c"})
                    m.files["docs/" + QString::fromLatin1(name)] = "";
            },
            {"warning windows-name docs/notes.:0", "warning windows-name docs/notes :0",
             "warning windows-name docs/CON:0", "warning windows-name docs/nul.txt:0",
             "warning windows-name docs/Com1.tar.gz:0", "warning windows-name docs/lpt9:0",
             "warning windows-name docs/aux .doc:0", "warning windows-name PRN:0"});
        // Needs a file system that tells letter case apart, or the pairs would merge. The first
        // pair is two files and the second two folders; each partner gets its own warning, which
        // makes four.
        row("windows-name: two names in one folder that differ only in letter case, each named",
            [](FixtureMedium &m) {
                m.files["docs/ReadMe.txt"] = "";
                m.files["Docs/other.txt"] = "";
            },
            {"warning windows-name docs/ReadMe.txt:0", "warning windows-name docs/readme.txt:0",
             "warning windows-name Docs:0", "warning windows-name docs:0"});
        row("autorun.inf: the quoted form, and an argument after the program",
            [](FixtureMedium &m) {
                m.files["autorun.inf"] = "[autorun]\r\nopen=\"menu\\lumorun.exe\" /x\r\n";
            },
            {});
        // Without quotes the program's name could end at the first space. "My" is not on the
        // medium, but the longer run of words is, so nothing is reported; the next row has the
        // same line without that folder.
        row("autorun.inf: a program folder with a space, quoted and as Windows reads it unquoted",
            [](FixtureMedium &m) {
                m.files["My Menu/lumorun.exe"] = "MZ";
                m.files["autorun.inf"] = "[autorun]\r\nopen=My Menu\\lumorun.exe\r\n";
            },
            {});
        row("autorun.inf: unquoted, and no run of its words is on the medium",
            [](FixtureMedium &m) { m.files["autorun.inf"] = "[autorun]\r\nopen=My Menu\\lumorun.exe\r\n"; },
            {"warning autorun-missing autorun.inf:2"});
        row("autorun-not-file: a folder where autorun.inf would be",
            [](FixtureMedium &m) {
                // The real file goes first, so that the folder, made by writing a file inside it,
                // is the sole candidate.
                m.files.remove("autorun.inf");
                m.files["AUTORUN.INF/x"] = "";
            },
            {"error autorun-not-file AUTORUN.INF:0"});
        row("autorun-not-file: a link to a device",
            [](FixtureMedium &m) {
                // The link could not be created while a file of that name exists. Two problems are
                // due: one for what stands in for autorun.inf, one for the link that leaves the
                // medium.
                m.files.remove("autorun.inf");
                m.links["autorun.inf"] = "/dev/null";
            },
            {"error autorun-not-file autorun.inf:0", "error bad-link autorun.inf:0"});
        // A working copy of the sub-menu, so that being unreachable is its one problem.
        row("unreachable-menu: an old sub-menu left behind",
            [](FixtureMedium &m) { m.menus["LUMO_OLD.INI"] = Sub(m); },
            {"warning unreachable-menu menu/LUMO_OLD.INI:0"});
        // Opening guide.xyz brings in XYZ.INI, named after the extension alone; lumo_xyz.ini is
        // not reached that way. The missing background is planted to show that the reached menu is
        // checked as well.
        row("a fallback menu is reached through the file type a command opens",
            [](FixtureMedium &m) {
                m.files["docs/guide.xyz"] = "?";
                Main(m).buttons[0].command = u"\\docs\\guide.xyz";
                m.menus["lumo_xyz.ini"] = Sub(m);
                m.menus["XYZ.INI"] = Sub(m);
                m.menus["XYZ.INI"].bitmap = u"gone.bmp";
            },
            {"error missing-bitmap menu/XYZ.INI:3", "warning unreachable-menu menu/lumo_xyz.ini:0"});
    }

    // Runs once per row. The change works on a fresh fixture, so rows cannot influence each other.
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

    // Looks at the wording, where several causes share one code: a loop, a dangling target and a
    // target outside are all bad-link.
    void theMessagesSayWhy()
    {
        FixtureMedium medium = CleanFixtureMedium();
        medium.links["docs/a"] = "b";
        medium.links["docs/b"] = "a";
        medium.links["docs/gone.txt"] = "nothing.txt";
        medium.links["docs/etc"] = "/etc";
        medium.links["docs/up"] = "..";
        medium.files["docs/CON.txt"] = "";
        medium.files["docs/Readme.TXT"] = "";
        medium.files["docs/what?"] = "";
        // 300 starts beyond the width of 200, while 190 starts inside and runs over the edge; the
        // message must tell the two apart.
        Sub(medium).mnx1 = 300;  // wholly outside the 200 x 150 background
        Main(medium).mnx1 = 190; // partly
        QTemporaryDir dir;
        QVERIFY(WriteFixtureMedium(medium, dir.path()));
        const std::optional<MediumPlace> place = LocateMedium(dir.path());
        QVERIFY(place);
        QMap<QString, QString> said;
        // Appends, because one file may have several problems; the test below then asks whether
        // the expected text is among them.
        for (const Problem &p : CheckMedium(*place).problems)
            said[QDir(dir.path()).relativeFilePath(p.file)] += p.message;
        const QList<QPair<QString, QString>> expected{
            {"docs/a", "the link loops"},
            {"docs/gone.txt", "leads to " + dir.path() + "/docs/nothing.txt, which does not exist"},
            {"docs/etc", "leads to /etc, outside the medium"},
            {"docs/up", "the link loops: it leads to the folder " + dir.path()},
            {"docs/CON.txt", "Windows cannot use this name: CON is the name of a Windows device"},
            {"docs/Readme.TXT", "it differs from readme.txt in the same folder only in letter case"},
            {"docs/what?", "it holds the character ?"},
            {"menu/lumo_02.ini", "lies wholly outside the 200 x 150 background"},
            {"menu/lumorun.ini", "lies partly outside the 200 x 150 background"},
        };
        for (const auto &[file, text] : expected)
            QVERIFY2(said.value(file).contains(text), qPrintable(file + ": " + said.value(file)));
    }

    // Root reads any file: as root, the check runs in a child process as the user nobody, who owns
    // the medium.
    void unreadableFilesAndFoldersAreErrors()
    {
        FixtureMedium medium = CleanFixtureMedium();
        medium.files["docs/secret.txt"] = "x";
        medium.files["docs/private/inside.txt"] = "x";
        QTemporaryDir dir;
        QVERIFY(WriteFixtureMedium(medium, dir.path()));
        // Takes away each permission bit. The folder cannot be listed either, so inside.txt is not
        // expected in the report.
        QVERIFY(QFile::setPermissions(dir.path() + "/docs/secret.txt", {}));
        QVERIFY(QFile::setPermissions(dir.path() + "/docs/private", {}));
        const QStringList expected{"error unreadable docs/private:0", "error unreadable docs/secret.txt:0"};
        // The result comes back as a number, because a QCOMPARE in a child process would not fail
        // the test here. The found list goes to stderr for the same reason.
        const int failed = AsOrdinaryUser(dir.path(), [&] {
            const std::optional<MediumPlace> place = LocateMedium(dir.path());
            // "none" stands for a medium that was not located; it cannot equal the expected list.
            const QStringList found =
                place ? Described(CheckMedium(*place), dir.path()) : QStringList{"none"};
            if (found == expected)
                return 0;
            std::fprintf(stderr, "found: %s\n", qPrintable(found.join(", ")));
            return 1;
        });
        // Gives the folder back its bits so that QTemporaryDir can empty and remove it. This comes
        // before the comparison, which would leave the function on failure.
        QVERIFY(QFile::setPermissions(dir.path() + "/docs/private",
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QCOMPARE(failed, 0);
    }

    // The same folder serves twice: empty at first, with no menu to find, then with a complete
    // medium whose program folder looks like a root because it holds an autorun.inf.
    void whatIsNotAMediumIsSaidSo()
    {
        QTemporaryDir dir;
        QString why;
        QVERIFY(!LocateMedium(dir.path(), &why));
        QVERIFY(why.contains("lumorun.ini"));
        // The player refuses to run from a medium's root.
        FixtureMedium medium = CleanFixtureMedium();
        medium.files["menu/autorun.inf"] = medium.files["autorun.inf"];
        QVERIFY(WriteFixtureMedium(medium, dir.path()));
        QVERIFY(!LocateMedium(dir.path() + "/menu", &why));
        QVERIFY(why.contains("root"));
    }

    // Reads the demo from the build folder, so it has to be built before this test runs.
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

    // Menus share their folders and their background: however many buttons look a name up in
    // another letter case, each folder is read once for the whole check.
    void eachFolderIsListedOncePerCheck()
    {
        FixtureMedium medium = CleanFixtureMedium();
        // Starts a chain from lumo_02.ini through lumo_03.ini to lumo_06.ini. The commands are in
        // capitals while the files are not, so the exact name fails and the folder's names are
        // needed.
        Sub(medium).buttons.push_back(Button(u"&On", u"LUMO_03.INI"));
        for (int i = 3; i <= 6; ++i) {
            MenuDefinition &menu = medium.menus[QStringLiteral("lumo_0%1.ini").arg(i)];
            menu = Sub(medium);
            menu.bitmap = u"BACK.BMP";
            // The menu numbered 5 leads to LUMO_06.INI; the last one gets an empty command and
            // ends the chain.
            const QString next = i < 6 ? QStringLiteral("LUMO_0%1.INI").arg(i + 1) : QString();
            menu.buttons = {Button(u"&Back", u"lumorun.ini"), Button(u"&Read me", u"\\DOCS\\README.TXT"),
                            Button(u"&Setup", u"%SETUP.TXT"), Button(u"S&tart", u"Start.wav"),
                            MenuButton{u"&On", next.toStdU16String(), 0, u"", u""}};
        }
        QTemporaryDir dir;
        QVERIFY(WriteFixtureMedium(medium, dir.path()));
        const std::optional<MediumPlace> place = LocateMedium(dir.path());
        QVERIFY(place);
        CountingNames names;
        const MediumReport counted = CheckMedium(*place, names);
        // QMap keeps its keys sorted, which puts the root first, then docs, then the program
        // folder. The comparison also shows that no other folder was listed.
        QCOMPARE(names.counts.keys(), QStringList({place->root, place->root + "/docs", place->programDir}));
        for (auto it = names.counts.begin(); it != names.counts.end(); ++it)
            QVERIFY2(it.value() == 1,
                     qPrintable(QStringLiteral("%1 read %2 times").arg(it.key()).arg(it.value())));
        // Nothing is found otherwise than when each lookup lists its folder.
        QCOMPARE(counted.menus.size(), 6);
        QCOMPARE(Described(counted, dir.path()), Described(CheckMedium(*place), dir.path()));
        const QStringList described = Described(counted, dir.path());
        QVERIFY(described.contains("warning case-mismatch menu/lumo_06.ini:3"));
        QVERIFY(described.contains("warning case-mismatch menu/lumo_06.ini:32"));
    }

    // Takes the program folder and one file name. The first menu leads to the faulty one and still
    // has no problem, which shows that sub-menus are not followed.
    void theSavedMenuAloneIsChecked()
    {
        FixtureMedium medium = CleanFixtureMedium();
        Sub(medium).bitmap = u"bak.bmp";
        Sub(medium).buttons.push_back(Button(u"&Gone", u"lumo_03.ini"));
        QTemporaryDir dir;
        QVERIFY(WriteFixtureMedium(medium, dir.path()));
        QCOMPARE(CheckSavedMenu(dir.path() + "/menu", "lumorun.ini").size(), 0);
        const QList<Problem> problems = CheckSavedMenu(dir.path() + "/menu", "lumo_02.ini");
        // Checked before the indexing below. The background's problem comes ahead of the button's,
        // and here the order is part of the test.
        QCOMPARE(problems.size(), 2);
        QCOMPARE(problems[0].code, ProblemCode::MissingBitmap);
        QCOMPARE(problems[1].code, ProblemCode::MissingMenu);
    }
};

// Needs no display: the fixture encodes its pictures with QImage, which works without a GUI
// application.
QTEST_GUILESS_MAIN(MediumCheckTest)
#include "test_mediumcheck.moc"
