/*
 * Loads menu files from a folder held in memory, then looks at the state the MenuLoader ends in
 * and at what it asked of the window. MenuFile and Settings build a file's text, FolderWith stores
 * it as lumorun.ini beside a 400 by 300 picture, and RecordedReactions collects messages, sounds
 * and shown backgrounds. A loader keeps its menu from one load to the next, so several cases load
 * a first menu before the one they test. Positions are pixels in the files and twips in the loaded
 * menu, 15 to a pixel here.
 */
#include "core/menuloader.h"

#include "support_memoryfolder.h"
#include "support_printing.h"

#include <map>

using namespace lumora;
using namespace lumora::test;

namespace {

const char Header[] = "Lumora Programmer Menu Definition File. Version: 4.0.0";

// A menu file: the header, caption, bitmap, then the settings lines given, then the buttons.
std::string MenuFile(const std::string &bitmap, const std::vector<std::string> &settings,
                     const std::vector<std::string> &buttonLines = {})
{
    std::string file = std::string(Header) + "\r\nCaption\r\n" + bitmap + "\r\n";
    for (const std::string &line : settings)
        file += line + "\r\n";
    // A button is five lines in a row: caption, command, exit flag, argument and description.
    for (const std::string &line : buttonLines)
        file += line + "\r\n";
    return file;
}

// DisplayPos .. animation: 22 lines, BTop and BLeft as given, text area as given.
std::vector<std::string> Settings(const std::string &bTop, const std::string &bLeft, int ftx1 = 10,
                                  int fty1 = 20, int ftx2 = 110, int fty2 = 50)
{
    return {"0",
            "6",
            "100",
            "20",
            bTop,
            bLeft,
            "0",
            "0",
            "0",
            "Default",
            "8.25",
            "False",
            "False",
            "False",
            "0",
            "0",
            "0",
            std::to_string(ftx1),
            std::to_string(fty1),
            std::to_string(ftx2),
            std::to_string(fty2),
            "0"};
}

const std::u16string Dir = u"D:\\menu";

MemoryFolder FolderWith(const std::string &menu)
{
    MemoryFolder folder;
    folder.files[u"lumorun.ini"] = menu;
    folder.putPicture(u"back.bmp", Size{400, 300});
    return folder;
}

} // namespace

TEST_CASE("BTop and BLeft are rounded down before their range is tested")
{
    // Rounding goes toward minus infinity and comes before the range test: 32767.9 becomes 32767
    // and fits, -32768.5 becomes -32769 and does not. A value that fits is then multiplied by 15,
    // so -0.5 gives -1 and then -15 twips. A refused value leaves the 0 of a new loader.
    const struct {
        const char *value;
        int twips; // with a previous value of 0
    } cases[] = {
        {"-32768", -32768 * 15},
        {"32767.9", 32767 * 15},
        {"-0.5", -15},
        {"12.7", 12 * 15},
        {"-32768.5", 0},
        {"32768", 0},
        {"1e9", 0},
        {"text", 0},
    };
    for (const auto &c : cases) {
        CAPTURE(c.value);
        MemoryFolder folder = FolderWith(MenuFile("back.bmp", Settings(c.value, c.value)));
        RecordedReactions window;
        // The arguments are the program directory, the twips per pixel and the screen's size in
        // twips.
        MenuLoader loader(Dir, 15, Size{1024 * 15, 768 * 15});
        REQUIRE(loader.load(u"lumorun.ini", true, false, folder, window) == LoadOutcome::Loaded);
        CHECK(loader.menu().bTop == c.twips);
        CHECK(loader.menu().bLeft == c.twips);
    }
}

TEST_CASE("the text area's rectangle is set part by part")
{
    // The expected Rect is left, top, width and height. 10, 20, 110, 50 gives 10 * 15 = 150, 20 *
    // 15 = 300, (110 - 10) * 15 = 1500 and (50 - 20) * 15 = 450. Left and top are taken in every
    // row. Width and height are judged separately, and a negative one is refused: from 40 to 30
    // the width stays 1500 while the height is still set.
    const struct {
        const char *name;
        int ftx1, fty1, ftx2, fty2;
        Rect expected; // after a first menu with (10, 20)-(110, 50), twips
    } cases[] = {
        {"a valid rectangle", 10, 20, 110, 50, Rect{150, 300, 1500, 450}},
        {"right left of left: the width stays", 40, 20, 30, 50, Rect{600, 300, 1500, 450}},
        {"bottom above top: the height stays", 10, 60, 110, 50, Rect{150, 900, 1500, 450}},
        {"both inverted: place only", 200, 100, 0, 0, Rect{3000, 1500, 1500, 450}},
        {"empty is valid", 5, 5, 5, 5, Rect{75, 75, 0, 0}},
    };
    for (const auto &c : cases) {
        CAPTURE(c.name);
        MemoryFolder folder = FolderWith(MenuFile("back.bmp", Settings("0", "0")));
        RecordedReactions window;
        folder.files[u"lumo_2.ini"] =
            MenuFile("back.bmp", Settings("0", "0", c.ftx1, c.fty1, c.ftx2, c.fty2));
        MenuLoader loader(Dir, 15, Size{1024 * 15, 768 * 15});
        // This load supplies the width and height that an inverted rectangle keeps.
        REQUIRE(loader.load(u"lumorun.ini", true, false, folder, window) == LoadOutcome::Loaded);
        REQUIRE(loader.load(u"lumo_2.ini", false, true, folder, window) == LoadOutcome::Loaded);
        CHECK(loader.menu().textArea == c.expected);
    }
}

TEST_CASE("the player's messages end or keep the program as the table says")
{
    const std::string good = MenuFile("back.bmp", Settings("0", "0"));
    std::vector<std::string> many;
    for (int i = 0; i < 21; ++i)
        many.insert(many.end(), {"B" + std::to_string(i), "", "0", "", ""});
    // The moment of the load matters as much as the problem. A missing bitmap ends the program at
    // start-up but is just a message later, and one that does not decode gives the same message at
    // start-up and none later. The two rows with a wrong first line are those that give
    // UnloadAndEnd.
    const struct {
        const char *name;
        std::string file;    // lumorun.ini's bytes
        std::u16string menu; // the name loaded
        bool firstLoad;
        LoadOutcome outcome;
        std::u16string message; // empty: none
    } cases[] = {
        {"a menu file that is not there", good, u"lumo_none.ini", true, LoadOutcome::EndProgram,
         u"That INI File does not exist..."},
        {"a sub-menu name that leaves the folder", good, u"..\\lumorun.ini", false, LoadOutcome::EndProgram,
         u"That INI File does not exist..."},
        {"another version's header", "Lumora Programmer Menu Definition File. Version: 4.0.1\r\n",
         u"lumorun.ini", true, LoadOutcome::UnloadAndEnd, u"Incorrect INI Version. Exiting..."},
        {"garbage bytes", std::string("\x00\xff\x10garbage\r\n", 12), u"lumorun.ini", true,
         LoadOutcome::UnloadAndEnd, u"Incorrect INI Version. Exiting..."},
        {"21 buttons", MenuFile("back.bmp", Settings("0", "0"), many), u"lumorun.ini", true,
         LoadOutcome::EndProgram, u"No more than 20 buttons allowed. Please define fewer and restart"},
        {"a missing bitmap at start-up", MenuFile("gone.bmp", Settings("0", "0")), u"lumorun.ini", true,
         LoadOutcome::EndProgram,
         u"Logo image: \r\nD:\\menu\\gone.bmp\r\n is missing, background image cannot be set..."},
        {"a missing bitmap later", MenuFile("gone.bmp", Settings("0", "0")), u"lumorun.ini", false,
         LoadOutcome::Loaded,
         u"Logo image: \r\nD:\\menu\\gone.bmp\r\n is missing, background image cannot be set..."},
        {"a bitmap that does not decode at start-up", MenuFile("bad.bmp", Settings("0", "0")), u"lumorun.ini",
         true, LoadOutcome::EndProgram,
         u"Logo image: \r\nD:\\menu\\bad.bmp\r\n is missing, background image cannot be set..."},
        {"a bitmap that does not decode later", MenuFile("bad.bmp", Settings("0", "0")), u"lumorun.ini",
         false, LoadOutcome::Loaded, u""},
    };
    for (const auto &c : cases) {
        CAPTURE(c.name);
        MemoryFolder folder = FolderWith(c.file);
        RecordedReactions window;
        folder.files[u"bad.bmp"] = "not a bitmap";
        MenuLoader loader(Dir, 15, Size{1024 * 15, 768 * 15});
        CHECK(loader.load(c.menu, c.firstLoad, false, folder, window) == c.outcome);
        CHECK(window.messages ==
              (c.message.empty() ? std::vector<std::u16string>{} : std::vector<std::u16string>{c.message}));
        // UnloadAndEnd is the one outcome that hides the window; EndProgram leaves it as it is.
        CHECK(window.hidden == (c.outcome == LoadOutcome::UnloadAndEnd));
    }
}

TEST_CASE("a sub-menu plays change.wav, keeps a dragged window and replaces %CD% in arguments")
{
    // %CD% becomes the drive letter without a colon, so the menu text has to bring the colon
    // itself: %CD%:\x %CD% turns into D:\x D.
    const std::string main =
        MenuFile("back.bmp", Settings("0", "0"), {"Run", "%run.exe", "0", "%CD%:\\x %CD%", ""});
    MemoryFolder folder = FolderWith(main);
    RecordedReactions window;
    folder.files[u"lumo_small.ini"] = MenuFile("small.bmp", Settings("0", "0"));
    folder.putPicture(u"small.bmp", Size{200, 100});
    MenuLoader loader(Dir, 15, Size{1000 * 15, 800 * 15});

    REQUIRE(loader.load(u"lumorun.ini", true, false, folder, window) == LoadOutcome::Loaded);
    // The window takes the picture's size and is centred on the screen: (1000 - 400) / 2 = 300 and
    // (800 - 300) / 2 = 250.
    CHECK(loader.menu().window == Rect{300 * 15, 250 * 15, 400 * 15, 300 * 15});
    CHECK(loader.menu().definition.buttons.at(0).argument == u"D:\\x D");
    CHECK(window.sounds.empty());

    // As if the user had dragged the window. The next load brings a picture of the same size, so
    // this place is kept.
    loader.setWindowTopLeft(Point{15, 30});
    REQUIRE(loader.load(u"lumorun.ini", false, true, folder, window) == LoadOutcome::Loaded);
    CHECK(window.sounds == std::vector<std::u16string>{u"change.wav"});
    CHECK(loader.menu().window == Rect{15, 30, 400 * 15, 300 * 15});

    REQUIRE(loader.load(u"lumo_small.ini", false, true, folder, window) == LoadOutcome::Loaded);
    // A picture of another size centres the window again and gives up the dragged place: (1000 -
    // 200) / 2 = 400 and (800 - 100) / 2 = 350.
    CHECK(loader.menu().window == Rect{400 * 15, 350 * 15, 200 * 15, 100 * 15});
}

TEST_CASE("the background is asked for by the menu's name and shown once it is decoded")
{
    MemoryFolder folder = FolderWith(MenuFile("pictures\\back.bmp", Settings("0", "0")));
    // Stored in other letter case than the menu uses, so the load depends on a lookup that ignores
    // case. The checks below expect the menu's spelling to be passed on unchanged.
    folder.putPicture(u"Pictures\\Back.bmp", Size{320, 200});
    folder.files[u"lumo_bad.ini"] = MenuFile("bad.bmp", Settings("0", "0"));
    folder.files[u"bad.bmp"] = "not a bitmap";
    RecordedReactions window;
    MenuLoader loader(Dir, 15, Size{1024 * 15, 768 * 15});

    REQUIRE(loader.load(u"lumorun.ini", true, false, folder, window) == LoadOutcome::Loaded);
    CHECK(folder.picturesLoaded == std::vector<std::u16string>{u"pictures\\back.bmp"});
    CHECK(loader.menu().newLogo == u"D:\\menu\\pictures\\back.bmp");
    CHECK(window.backgroundsShown == 1);

    // A picture that does not decode later: the window keeps the one it shows, and its size.
    REQUIRE(loader.load(u"lumo_bad.ini", false, false, folder, window) == LoadOutcome::Loaded);
    CHECK(window.backgroundsShown == 1);
    CHECK(loader.menu().background == Size{320, 200});
}
