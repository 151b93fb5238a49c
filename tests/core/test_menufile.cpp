/*
 * Runs menu definitions through the writer and the reader and compares the results, from single
 * characters up to whole files. ComposeMenuDefinition turns a menu into Windows-1252 bytes with
 * one value per line, and Read turns such bytes back into a menu. The first 25 lines are the
 * header and settings, and a button adds a record of five. A setting that is missing or does not
 * convert keeps what Previous() holds, so expected menus are often EditorMenu() with fields copied
 * from Previous(). The last cases push limits and random bytes through the same two calls.
 */
#include "core/codepage1252.h"
#include "core/linebreaks.h"
#include "core/menureader.h"
#include "core/menuwriter.h"

#include "support_menus.h"
#include "support_printing.h"

#include <random>

using namespace lumora;

TEST_CASE("each writer has its own header line, and the player accepts only those two")
{
    CHECK(WriterTitle(Writer::Programmer) == u"Lumora Programmer");
    CHECK(WriterTitle(Writer::SetupWizard) == u"Lumora Setup Wizard");
    CHECK(HeaderLine(Writer::Programmer) == EditorHeader);
    CHECK(HeaderLine(Writer::SetupWizard) == WizardHeader);

    // The whole line has to match, down to letter case and a space at the end.
    const struct {
        const char *name;
        std::u16string line;
        bool accepted;
    } cases[] = {
        {"editor", EditorHeader, true},
        {"wizard", WizardHeader, true},
        {"other version", u"Lumora Programmer Menu Definition File. Version: 4.0.1", false},
        {"letter case", u"Lumora programmer Menu Definition File. Version: 4.0.0", false},
        {"trailing space", EditorHeader + u' ', false},
        {"empty", u"", false},
    };
    for (const auto &c : cases) {
        CAPTURE(c.name);
        CHECK(IsAcceptedHeader(c.line) == c.accepted);
    }
}

TEST_CASE("a line break is a pilcrow in the file")
{
    // CR becomes the pilcrow and LF is dropped, so CR LF gives one mark and not two. A lone LF
    // therefore joins the words around it, and reading cannot bring it back.
    CHECK(EncodeLineBreaks(u"Welcome\r\nHave fun") == u"Welcome¶Have fun");
    CHECK(EncodeLineBreaks(u"lone\nfeed") == u"lonefeed");
    CHECK(EncodeLineBreaks(u"lone\rreturn\r") == u"lone¶return¶");
    CHECK(DecodeLineBreaks(u"Welcome¶Have fun", LineBreak::CrLf) == u"Welcome\r\nHave fun");
    CHECK(DecodeLineBreaks(u"Welcome¶Have fun", LineBreak::Cr) == u"Welcome\rHave fun");
    CHECK(DecodeLineBreaks(u"¶¶", LineBreak::CrLf) == u"\r\n\r\n");
}

TEST_CASE("text is Windows-1252 in the file")
{
    // Each row is tested in both directions. The row with a NUL states its length, 3, because a
    // string built from a bare literal would end at the NUL.
    const struct {
        const char *name;
        std::u16string text;
        std::string bytes;
    } cases[] = {
        {"ascii and nul", std::u16string(u"a\0~", 3), std::string("a\0~", 3)},
        {"latin-1 half", u"¶é\u00A0ÿ", "\xb6\xe9\xa0\xff"},
        {"1252 specials", u"€‚ƒ–—Ÿ", "\x80\x82\x83\x96\x97\x9f"},
        {"undefined positions", u"\u0081\u008d\u008f\u0090\u009d", "\x81\x8d\x8f\x90\x9d"},
    };
    for (const auto &c : cases) {
        CAPTURE(c.name);
        CHECK(EncodeWindows1252(c.text) == c.bytes);
        CHECK(DecodeWindows1252(c.bytes) == c.text);
    }

    // The five positions that 1252 leaves undefined map to the code points of the same number, so
    // all 256 byte values have a character of their own and come back unchanged.
    std::string all(256, '\0');
    for (int i = 0; i < 256; ++i)
        all[std::size_t(i)] = char(i);
    CHECK(EncodeWindows1252(DecodeWindows1252(all)) == all);

    // One "?" per character, also for one outside the basic plane.
    CHECK(EncodeWindows1252(u"āΩ😀€\u0080") == "???\x80?");
}

TEST_CASE("the characters 1252 cannot hold are named, each once")
{
    CHECK(CharactersOutsideWindows1252(u"Café € ¶ ? ~") == u"");
    // The characters come in the order of their first appearance.
    CHECK(CharactersOutsideWindows1252(u"āΩ ā😀 Ω😀\u0080") == u"āΩ😀\u0080");
}

TEST_CASE("a composed menu is the fixture to the byte")
{
    const struct {
        const char *name;
        MenuDefinition menu;
        Writer writer;
        std::string fixture;
    } cases[] = {
        {"editor", EditorMenu(), Writer::Programmer, "editor.ini"},
        {"wizard", WizardMenu(), Writer::SetupWizard, "wizard.ini"},
    };
    for (const auto &c : cases) {
        CAPTURE(c.name);
        const std::string bytes = ComposeMenuDefinition(c.menu, c.writer);
        CHECK(bytes == Fixture(c.fixture));
        CHECK(Read(bytes) == c.menu);
    }
}

TEST_CASE("a menu file is read line by line, keeping what does not convert")
{
    const std::string editor = Fixture("editor.ini");
    const Lines lines = EditorLines();
    const MenuDefinition editorMenu = EditorMenu();
    const MenuDefinition noButtons = With(editorMenu, [](MenuDefinition &m) { m.buttons.clear(); });
    const auto replaceAll = [](std::string text, const std::string &from, const std::string &to) {
        for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
            text.replace(at, from.size(), to);
        return text;
    };
    const MenuDefinition kept = With(editorMenu, [](MenuDefinition &m) {
        const MenuDefinition old = Previous();
        m.displayPos = old.displayPos;
        m.buttonWide = old.buttonWide;
        m.bTop = old.bTop;
        m.bLeft = old.bLeft;
        m.mnx1 = old.mnx1;
        m.look.points = old.look.points;
        m.look.bold = old.look.bold;
        m.look.red = old.look.red;
        m.animation = old.animation;
        m.buttons[0].exitFlag = 0; // a new record starts at 0
    });
    const MenuDefinition firstTen = With(editorMenu, [](MenuDefinition &m) {
        const MenuDefinition old = Previous();
        m.mnx1 = old.mnx1;
        m.mny1 = old.mny1;
        m.defText = old.defText;
        m.look.points = old.look.points;
        m.look.bold = old.look.bold;
        m.look.italic = old.look.italic;
        m.look.underline = old.look.underline;
        m.look.red = old.look.red;
        m.look.green = old.look.green;
        m.look.blue = old.look.blue;
        m.textArea.left = old.textArea.left;
        m.textArea.top = old.textArea.top;
        m.textArea.right = old.textArea.right;
        m.textArea.bottom = old.textArea.bottom;
        m.animation = old.animation;
        m.buttons.clear();
    });
    const LineBreak crLf = LineBreak::CrLf;

    const struct {
        const char *name;
        std::string file;
        LineBreak lineBreak;
        MenuDefinition expected;
    } cases[] = {
        {"editor file", editor, crLf, editorMenu},
        {"wizard file", Fixture("wizard.ini"), crLf, WizardMenu()},
        {"player line breaks", editor, LineBreak::Cr,
         With(editorMenu,
              [](MenuDefinition &m) {
                  m.defText = u"Welcome\rHave fun";
                  m.buttons[0].description = u"Installs the program\rinto C:\\Program Files";
              })},
        {"LF line ends", replaceAll(editor, "\r\n", "\n"), crLf, editorMenu},
        {"CR line ends", replaceAll(editor, "\r\n", "\r"), crLf, editorMenu},
        {"comma decimal mark", Joined(Replaced(lines, {{8, "8,466667"}, {9, "9,75"}, {14, "8,25"}})), crLf,
         editorMenu},
        {"values that do not convert",
         Joined(Replaced(lines, {{4, "centre"},
                                 {6, "99999999999"},
                                 {8, "1e309"},
                                 {9, "40000"},
                                 {11, ""},
                                 {14, "nan"},
                                 {15, "maybe"},
                                 {18, "5x"},
                                 {25, "-32769"},
                                 {28, "yes"}})),
         crLf, kept},
        {"ends after line 25", Joined(Slice(lines, 0, 25)), crLf, noButtons},
        {"ends in line 25", Joined(Slice(lines, 0, 25), ""), crLf, noButtons},
        {"empty line 26", Joined(Slice(lines, 0, 25) + Lines{""} + Slice(lines, 25)), crLf, noButtons},
        {"ends after line 10", Joined(Slice(lines, 0, 10)), crLf, firstTen},
        {"empty file", "", crLf, With(Previous(), [](MenuDefinition &m) { m.buttons.clear(); })},
        {"empty caption ends the list", Joined(Slice(lines, 0, 30) + Lines{""} + Slice(lines, 35)), crLf,
         With(editorMenu, [](MenuDefinition &m) { m.buttons.resize(1); })},
        {"record cut short", Joined(Slice(lines, 0, 25) + Lines{"Half", "half.exe"}, ""), crLf,
         With(noButtons,
              [](MenuDefinition &m) {
                  // The missing exit flag, argument and description become 0 and empty texts; the
                  // unfinished record still counts as a button.
                  m.buttons = {{u"Half", u"half.exe", 0, u"", u""}};
              })},
        {"no line end after the last record", Joined(lines, ""), crLf, editorMenu},
        {"nul and control bytes", Joined(Replaced(lines, {{2, std::string("A\0B\x81\x80\x01", 6)}})), crLf,
         With(editorMenu,
              [](MenuDefinition &m) { m.caption = std::u16string(u"A\u0000B\u0081€\u0001", 6); })},
    };
    for (const auto &c : cases) {
        CAPTURE(c.name);
        CHECK(Read(c.file, c.lineBreak) == c.expected);
    }
}

TEST_CASE("no more than twenty buttons are read")
{
    // These 25 lines and 20 records of five make 125, so one more caption is enough to tell a
    // twenty-first button from the end of the list. An empty line in that place is a regular end.
    const Lines settings = Slice(EditorLines(), 0, 25);
    const struct {
        const char *name;
        std::string file;
        bool tooMany;
    } cases[] = {
        {"twenty then the empty line", Joined(settings + ButtonRecords(20) + Lines{""}), false},
        {"twenty then the end", Joined(settings + ButtonRecords(20)), false},
        {"twenty-one records", Joined(settings + ButtonRecords(21)), true},
        {"a 21st caption alone", Joined(settings + ButtonRecords(20) + Lines{"More"}, ""), true},
    };
    for (const auto &c : cases) {
        CAPTURE(c.name);
        ReadReport report;
        const MenuDefinition menu = Read(c.file, LineBreak::Cr, &report);
        // The extra button is reported but not stored. REQUIRE stops here on a wrong count, before
        // back() is called on what may be an empty list.
        REQUIRE(menu.buttons.size() == 20);
        CHECK(report.tooManyButtons == c.tooMany);
        CHECK(menu.buttons.back().caption == u"Button 19");
        CHECK(menu.buttons.back().description == u"Line\rtwo");
    }
}

TEST_CASE("what either writer composes reads back as it was")
{
    for (const Writer writer : {Writer::Programmer, Writer::SetupWizard}) {
        CAPTURE(int(writer));
        MenuDefinition menu = EditorMenu();
        // The writer puts its own header into the file, so the menu compared below has to carry
        // that one.
        menu.header = HeaderLine(writer);
        menu.bTop = -3.25;
        // 127 / 15 is 8.46666..., which the file holds with six decimals as 8.466667. The
        // comparison below expects that rounded value.
        menu.bLeft = 127.0 / 15;
        menu.mny1 = -32768;
        menu.look.points = 10.5;
        // Breaks at both ends show that neither writing nor reading trims the text.
        menu.defText = u"\r\nÆon ¤ ‰\r\n\r\n";
        menu.buttons.clear();
        for (int i = 0; i < MaxButtons; ++i) {
            const std::u16string n = DecodeWindows1252(std::to_string(i));
            menu.buttons.push_back(
                {u"B&&" + n + u" ž", u"lumo_" + n + u".ini", i % 2, u"%CD%", u"line one\r\nline “two”"});
        }

        ReadReport report;
        const MenuDefinition back = Read(ComposeMenuDefinition(menu, writer), LineBreak::CrLf, &report);
        CHECK_FALSE(report.tooManyButtons);
        CHECK(back == With(menu, [](MenuDefinition &m) { m.bLeft = 8.466667; }));
    }
}

TEST_CASE("a line break in a single-line text is dropped, not written")
{
    MenuDefinition menu = WizardMenu();
    // A break written as it is would add a line and shift the values after it into the wrong
    // fields. Here CR goes as well as LF, with no pilcrow in its place.
    menu.caption = u"Two\r\nlines";
    menu.buttons[0].command = u"a\nb.exe";

    const MenuDefinition back = Read(ComposeMenuDefinition(menu, Writer::SetupWizard));
    CHECK(back == With(WizardMenu(), [](MenuDefinition &m) {
              m.caption = u"Twolines";
              m.buttons[0].command = u"ab.exe";
          }));
}

TEST_CASE("binary garbage reads as some menu that survives writing")
{
    // The fixed seed repeats the same bytes on each run with the same standard library, so a
    // failing round can be found again by its captured number.
    std::mt19937 random(1252);
    // 0 to 255 are taken as byte values and 256 to 299 as line ends: 44 values in 300, or about
    // one in seven.
    std::uniform_int_distribution<int> byteOrLineEnd(0, 299);
    for (int round = 0; round < 20; ++round) {
        CAPTURE(round);
        std::string bytes(64 * 1024, '\0');
        for (char &byte : bytes) {
            // Plenty of line ends, so that the reader gets as far as the buttons.
            const int value = byteOrLineEnd(random);
            byte = value >= 256 ? (value % 2 ? '\n' : '\r') : char(value);
        }
        ReadReport report;
        const MenuDefinition menu = Read(bytes, LineBreak::CrLf, &report);
        CHECK(menu.buttons.size() <= std::size_t(MaxButtons));
        CHECK(report.linesRead <= MaxMenuLines);
        const std::string composed = ComposeMenuDefinition(menu, Writer::Programmer);
        // The first writing may round a number, so the garbage itself is not the measure. Writing,
        // reading and writing again has to give the same bytes.
        CHECK(ComposeMenuDefinition(Read(composed), Writer::Programmer) == composed);
    }
}

TEST_CASE("a long line is cut to what a value may hold")
{
    const std::string megabyte(1 << 20, 'x');
    const MenuDefinition menu = Read(Joined(Replaced(EditorLines(), {{2, megabyte}})));
    CHECK(menu.caption == std::u16string(MaxLineLength, u'x'));
    CHECK(menu == With(EditorMenu(), [&](MenuDefinition &m) { m.caption = menu.caption; }));
}
