/*
 * Runs the functions that interpret a button's command text and the program's own command line,
 * comparing each result with a fixed expectation. One test covers the main path, where a command
 * becomes a kind, a file and a directory. The others cover the helpers for sub-menu names,
 * fallback menus, drive markers and the starting menu. Most of them walk a local table and capture
 * the row, so that a failed check says which input caused it. No state is shared, so the tests can
 * run in any order.
 */
#include "core/buttoncommand.h"

#include "support_printing.h"

using namespace lumora;

TEST_CASE("a command is classified by its form")
{
    const std::u16string d = u"D:\\menu";
    const auto Exit = CommandKind::Exit;
    const auto Shell = CommandKind::Shell;
    const auto SubMenu = CommandKind::SubMenu;
    const struct {
        const char *name;
        std::u16string command;
        std::u16string programDirectory;
        CommandKind kind;
        std::u16string file;
        std::u16string directory;
    } cases[] = {
        {"empty is exit", u"", d, Exit, u"", u""},
        {"sub-menu in capitals", u"LUMO_02.INI", d, SubMenu, u"LUMO_02.INI", u""},
        {"sub-menu mixed case", u"LuMo3.iNi", d, SubMenu, u"LuMo3.iNi", u""},
        {"sub-menu name keeps its path", u"lumo\\..\\x.ini", d, SubMenu, u"lumo\\..\\x.ini", u""},
        {"not ending in ini", u"lumo_02.ini.bak", d, Shell, u"lumo_02.ini.bak", u""},
        {"percent makes a sub-menu name a document", u"%lumo_02.ini", d, Shell, u"D:\\menu\\lumo_02.ini",
         u"D:\\menu\\"},
        {"percent in program directory", u"%setup.exe", d, Shell, u"D:\\menu\\setup.exe", u"D:\\menu\\"},
        {"percent in a deeper directory", u"%bin\\run.exe", u"E:\\cd\\menu", Shell,
         u"E:\\cd\\menu\\bin\\run.exe", u"E:\\cd\\menu\\bin\\"},
        {"percent alone opens the program directory", u"%", d, Shell, u"D:\\menu\\", u"D:\\menu\\"},
        {"backslash takes the drive", u"\\setup\\setup.exe", u"G:\\app", Shell, u"G:\\setup\\setup.exe",
         u"G:\\setup\\"},
        {"backslash document", u"\\docs\\manual.txt", d, Shell, u"D:\\docs\\manual.txt", u"D:\\docs\\"},
        {"bare program name", u"notepad.exe", d, Shell, u"notepad.exe", u""},
        {"internet address", u"http://www.example.com/dir/page.html", d, Shell,
         u"http://www.example.com/dir/page.html", u"http://www.example.com/dir/"},
        {"full path document", u"C:\\windows\\readme.txt", d, Shell, u"C:\\windows\\readme.txt",
         u"C:\\windows\\"},
        {"directory with backslash", u"C:\\windows\\", d, Shell, u"C:\\windows\\", u"C:\\windows\\"},
        {"directory without backslash", u"C:\\windows", d, Shell, u"C:\\windows", u"C:\\"},
    };
    for (const auto &c : cases) {
        CAPTURE(c.name);
        const ClassifiedCommand classified = ClassifyCommand(c.command, c.programDirectory);
        CHECK(classified.kind == c.kind);
        // For an exit command only the kind is checked, so the two empty strings in that row are
        // never compared.
        if (c.kind == Exit)
            continue;
        CHECK(classified.file == c.file);
        // The directory column counts for shell commands only. In the sub-menu rows it is a
        // filler.
        if (c.kind == Shell)
            CHECK(classified.directory == c.directory);
    }
}

// This is a separate question from classification, which accepts lumo\..\x.ini as a sub-menu and
// keeps its path. Two dots inside a longer name are allowed, but not as the whole name.
TEST_CASE("only a plain name can be a sub-menu")
{
    const struct {
        std::u16string name;
        bool plain;
    } cases[] = {
        {u"lumo_02.ini", true},   {u"lumo..ini", true},     {u"", false},           {u"..", false},
        {u"..\\lumo.ini", false}, {u"sub/lumo.ini", false}, {u"E:lumo.ini", false},
    };
    for (const auto &c : cases) {
        CAPTURE(c.name);
        CHECK(IsPlainMenuName(c.name) == c.plain);
    }
}

TEST_CASE("the fallback menu is named after the file type")
{
    // The type is what follows the last dot, so pack.tar.gz gives gz. Without a dot the whole text
    // is used.
    CHECK(FallbackMenuName(u"D:\\docs\\guide.xyz") == u"xyz.INI");
    CHECK(FallbackMenuName(u"pack.tar.gz") == u"gz.INI");
    CHECK(FallbackMenuName(u"noext") == u"noext.INI");
}

TEST_CASE("every %CD% becomes the drive letter")
{
    // The last row goes through two replacements: in %%CD%D% the inner marker becomes C, which
    // leaves %CD%, and that becomes C in turn. A single forward pass would stop at %CD%.
    const struct {
        const char *name;
        std::u16string argument;
        char16_t drive;
        std::u16string replaced;
    } cases[] = {
        {"drive of a path", u"%CD%:\\doc.txt", u'D', u"D:\\doc.txt"},
        {"twice", u"%CD%%CD%", u'D', u"DD"},
        {"at the end", u"/s /src=%CD%", u'G', u"/s /src=G"},
        {"none", u"/quiet", u'D', u"/quiet"},
        {"empty", u"", u'D', u""},
        // Searching again from the start also catches a marker formed by a replacement.
        {"re-formed marker", u"%%CD%D%", u'C', u"C"},
    };
    for (const auto &c : cases) {
        CAPTURE(c.name);
        CHECK(ReplaceCdDrive(c.argument, c.drive) == c.replaced);
    }
}

TEST_CASE("the menu name comes from the command line")
{
    // The name is what follows the last separator of either sort. A colon matters only if it is
    // left in that name: E:\a:b\lumo.ini passes, E:lumo_02.ini ends silently.
    const struct {
        const char *name;
        std::u16string commandLine;
        std::u16string menu;
        bool endSilently;
    } cases[] = {
        {"empty", u"", u"lumorun.ini", false},
        {"path dropped", u"E:\\menus\\lumo_02.ini", u"lumo_02.ini", false},
        {"name alone", u"lumo_02.ini", u"lumo_02.ini", false},
        {"drive relative", u"E:lumo_02.ini", u"", true},
        {"posix path", u"/media/x/lumo_02.ini", u"lumo_02.ini", false},
        {"quotes and spaces kept", u"\"lumo 02.ini\" ", u"\"lumo 02.ini\" ", false},
        {"colon before the last separator", u"E:\\a:b\\lumo.ini", u"lumo.ini", false},
    };
    for (const auto &c : cases) {
        CAPTURE(c.name);
        const CommandLineName result = MenuNameFromCommandLine(c.commandLine);
        CHECK(result.endSilently == c.endSilently);
        // The name is compared only when the program goes on, so the empty menu in the
        // drive-relative row states nothing about the result.
        if (!c.endSilently)
            CHECK(result.name == c.menu);
    }
}
