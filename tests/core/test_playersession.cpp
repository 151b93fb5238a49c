/*
 * Drives a PlayerSession through start-up, button commands, the minimise/exit control and the
 * entry animation without a real window. RecordingPort takes the window's place: it keeps what the
 * session asks for in a log or in fields, and lets a test decide the shell's answer, the time and
 * what the user does meanwhile. Rig joins this port, a folder in memory and the session. Its
 * start() empties the log, so a case then compares just the calls its own action caused, in their
 * exact order.
 */
#include "core/menuwriter.h"
#include "core/playermessages.h"
#include "core/playersession.h"
#include "core/shellresult.h"
#include "tests/support/samplemenu.h"

#include "support_memoryfolder.h"
#include "support_printing.h"

#include <algorithm>
#include <functional>
#include <map>
#include <utility>

using namespace lumora;
using namespace lumora::test;

namespace {

// A window that writes down what it is asked to do, one line per call that matters to the flow:
// sounds, shell calls, messages, the topmost place, the end.
class RecordingPort : public PlayerPort {
  public:
    std::vector<std::u16string> log;
    int shellResult = ShellSuccess;
    // Stands still until a test moves it, so the position at each animation step can be worked out
    // exactly.
    long long clock = 0;
    std::map<int, Point> buttons; // where each button was put last
    std::u16string caption;
    std::vector<ControlLine> minExitLines;
    bool minimised = false;

    void showMessage(const MessageText &message) override { log.push_back(u"message " + message.text); }
    void playSound(const std::u16string &path, bool wait) override
    {
        // Keeps what follows the last backslash. Without one, rfind gives npos, adding 1 wraps
        // round to 0 and the whole path stays.
        log.push_back(u"sound " + path.substr(path.rfind(u'\\') + 1) + (wait ? u" waiting" : u""));
    }
    int shellOpen(const std::u16string &file, const std::u16string &argument,
                  const std::u16string &directory) override
    {
        // Empty parts keep their separators, which is why expected lines can have two spaces
        // between the bars or one at the end.
        log.push_back(u"shell " + file + u" | " + argument + u" | " + directory);
        return shellResult;
    }
    std::function<void()> pendingEvents; // what the user does where the window handles its events

    // No timer runs here; the tests move the clock and call timerFired themselves.
    void startTimer(PlayerTimer, int) override {}
    void stopTimer(PlayerTimer) override {}
    long long clockMs() override { return clock; }
    void processPendingEvents() override
    {
        // The function is taken out before it runs, so the same events do not run twice if they
        // lead back into this method.
        if (const std::function<void()> events = std::exchange(pendingEvents, nullptr))
            events();
    }
    void quit() override { log.push_back(u"quit"); }
    void setCaption(const std::u16string &text) override { caption = text; }
    void showBackground() override {}
    void presentWindow(const PlayerMenu &menu) override { caption = menu.definition.caption; }
    void presentButtonsAndText(const PlayerMenu &) override {}
    void placeWindow(const Rect &) override {}
    void setTopmost(bool topmost) override { log.push_back(topmost ? u"topmost" : u"not topmost"); }
    void showFirstFrame() override {}
    void hideWindow() override {}
    void minimise() override { minimised = true; }
    void raiseWindow() override {}
    void takeFocusBack() override { log.push_back(u"focus back"); }
    // Forgetting the places makes a later at() throw for a button that was not put down again.
    void hideAllButtons() override { buttons.clear(); }
    void moveButton(int index, Point topLeft) override { buttons[index] = topLeft; }
    void focusButton(int) override {}
    void setText(const std::u16string &) override {}
    void setMinExitLines(const std::vector<ControlLine> &lines) override { minExitLines = lines; }
};

std::string MenuFile(const std::u16string &caption, const std::vector<MenuButton> &buttons, int animation = 0)
{
    // The bytes come from the program's own writer, so header and line order are what the reader
    // expects.
    return ComposeMenuDefinition(SampleMenu(0,
                                            [&](MenuDefinition &menu) {
                                                menu.caption = caption;
                                                menu.buttons = buttons;
                                                menu.animation = animation;
                                            }),
                                 Writer::Programmer);
}

// A medium in drive D: with the player in D:\menu, its menu holding the one button given, a
// sub-menu and a menu for the file type xyz.
struct Rig {
    explicit Rig(const MenuButton &button, int animation = 0)
    {
        folder.files[u"lumorun.ini"] = MenuFile(u"Main", {button}, animation);
        folder.files[u"lumo_02.ini"] = MenuFile(u"Sub", {{u"Back", u"lumorun.ini", 0, u"", u""}});
        // Found by way of a command that ends in guide.xyz, so the lookup by file type has to
        // ignore letter case.
        folder.files[u"XYZ.INI"] = MenuFile(u"For xyz", {});
        folder.putPicture(u"back.bmp", Size{640, 480});
        for (const char16_t *sound : {u"start.wav", u"click.wav", u"change.wav", u"exit.wav"})
            folder.files[sound] = "RIFF";
    }
    bool start()
    {
        const bool started = session.start(u"");
        port.log.clear();
        return started;
    }
    RecordingPort port;
    MemoryFolder folder;
    // Declared last because members are built in order and the session needs the port and the
    // folder. The constructor's body fills the folder after that, so the files have to be in place
    // by start(), not earlier.
    PlayerSession session{port, folder, u"D:\\menu", 15, Size{1024 * 15, 768 * 15}};
};

} // namespace

TEST_CASE("start-up loads the menu twice, plays start.wav and takes the topmost place")
{
    Rig rig({u"Go", u"\\docs\\a.txt", 0, u"", u""});
    // The path names drive E although the player is in D:\menu. The caption checked below shows
    // that the menu in the player's own folder is loaded.
    REQUIRE(rig.session.start(u"E:\\menus\\lumorun.ini"));
    CHECK(rig.port.log == std::vector<std::u16string>{u"topmost", u"sound start.wav"});
    CHECK(rig.port.caption == u"Main");
    CHECK(rig.session.isTopmost());
    CHECK(rig.port.buttons.at(0) == Point{30 * 15, 40 * 15});

    Rig driveRelative({u"Go", u"", 0, u"", u""});
    CHECK_FALSE(driveRelative.session.start(u"E:lumorun.ini"));
    // A drive letter with no separator after its colon is turned down early: there is no message,
    // and the topmost place is not taken.
    CHECK(driveRelative.port.log == std::vector<std::u16string>{u"quit"});
}

TEST_CASE("a button's command: the exit, a sub-menu, the shell and what its answer leads to")
{
    // A leading backslash leads to the medium's root and a leading % to the program directory,
    // while a full path, a web address or a bare name reaches the shell unchanged. The directory
    // passed along is the file's path up to and including its last separator, so it is empty for
    // notepad.exe.
    const struct {
        const char *name;
        MenuButton button;
        // After ShellFileNotFound or ShellNoAssociation the program goes on even if the exit flag
        // is set. For the latter a menu named after the file type is tried before the message. A
        // code without a branch of its own, such as 5, follows the path of success, so the exit
        // flag counts there.
        int shellResult;
        // For a shell call the topmost place is given up first, then the shell is called, then
        // click.wav plays to its end, and after that the answer is acted on.
        std::vector<std::u16string> log;
        std::u16string caption; // the menu shown afterwards
        bool ended;
    } cases[] = {
        {"a program on the medium, with its argument",
         {u"Setup", u"\\setup\\setup.exe", 0, u"/s", u""},
         ShellSuccess,
         {u"not topmost", u"shell D:\\setup\\setup.exe | /s | D:\\setup\\", u"sound click.wav waiting",
          u"focus back"},
         u"Main",
         false},
        {"a document of the program directory, with the exit flag",
         {u"Read", u"%readme.txt", 1, u"", u""},
         ShellSuccess,
         {u"not topmost", u"shell D:\\menu\\readme.txt |  | D:\\menu\\", u"sound click.wav waiting", u"quit"},
         u"Main",
         true},
        {"a folder by its full path",
         {u"Folder", u"C:\\windows\\", 0, u"", u""},
         ShellSuccess,
         {u"not topmost", u"shell C:\\windows\\ |  | C:\\windows\\", u"sound click.wav waiting",
          u"focus back"},
         u"Main",
         false},
        {"a web address: its directory part ends at the last slash",
         {u"Web", u"http://example.org/a/b.html", 0, u"", u""},
         ShellSuccess,
         {u"not topmost", u"shell http://example.org/a/b.html |  | http://example.org/a/",
          u"sound click.wav waiting", u"focus back"},
         u"Main",
         false},
        {"a program the shell finds by itself",
         {u"Notes", u"notepad.exe", 0, u"", u""},
         ShellSuccess,
         {u"not topmost", u"shell notepad.exe |  | ", u"sound click.wav waiting", u"focus back"},
         u"Main",
         false},
        {"a sub-menu in capitals: no shell, the topmost place stays",
         {u"More", u"LUMO_02.INI", 1, u"", u""},
         ShellSuccess,
         {u"sound change.wav waiting"},
         u"Sub",
         false},
        {"a sub-menu that is not there ends the program",
         {u"More", u"lumo_99.ini", 0, u"", u""},
         ShellSuccess,
         {u"message That INI File does not exist...", u"quit"},
         u"Main",
         true},
        {"a file type nothing opens, with a menu for it",
         {u"Guide", u"\\docs\\guide.xyz", 1, u"", u""},
         ShellNoAssociation,
         {u"not topmost", u"shell D:\\docs\\guide.xyz |  | D:\\docs\\", u"sound click.wav waiting",
          u"sound change.wav waiting"},
         u"For xyz",
         false},
        {"a file type nothing opens, without a menu: the exit flag is not used",
         {u"Guide", u"\\docs\\guide.abc", 1, u"", u""},
         ShellNoAssociation,
         {u"not topmost", u"shell D:\\docs\\guide.abc |  | D:\\docs\\", u"sound click.wav waiting",
          u"message You do not appear to have a program able to open the file:\r\nD:\\docs\\guide.abc"},
         u"Main",
         false},
        {"a missing target: the exit flag is not used",
         {u"Gone", u"\\docs\\gone.txt", 1, u"", u""},
         ShellFileNotFound,
         {u"not topmost", u"shell D:\\docs\\gone.txt |  | D:\\docs\\", u"sound click.wav waiting",
          u"message Lumora cannot find the specified file:\r\nD:\\docs\\gone.txt"},
         u"Main",
         false},
        {"another shell error counts as success",
         {u"Denied", u"\\docs\\locked.txt", 1, u"", u""},
         5,
         {u"not topmost", u"shell D:\\docs\\locked.txt |  | D:\\docs\\", u"sound click.wav waiting", u"quit"},
         u"Main",
         true},
        {"the exit button: exit.wav whatever the flag",
         {u"Exit", u"", 0, u"", u""},
         ShellSuccess,
         {u"sound exit.wav waiting", u"quit"},
         u"Main",
         true},
    };
    for (const auto &c : cases) {
        CAPTURE(c.name);
        Rig rig(c.button);
        REQUIRE(rig.start());
        rig.port.shellResult = c.shellResult;
        rig.session.runButtonCommand(0);
        CHECK(rig.port.log == c.log);
        CHECK(rig.port.caption == c.caption);
        CHECK(rig.session.hasEnded() == c.ended);
        // Giving up the topmost place is the first step of a shell call, so the first entry tells
        // which state to expect. front() needs an entry to return; a new row must not have an
        // empty log.
        CHECK(rig.session.isTopmost() == (c.log.front() != u"not topmost"));
    }
}

TEST_CASE("an ended program and a button past the menu's last do nothing")
{
    Rig rig({u"Go", u"\\docs\\a.txt", 0, u"", u""});
    REQUIRE(rig.start());
    // The menu has one button, index 0, so these are the nearest indexes on either side of the
    // range.
    rig.session.runButtonCommand(1);
    rig.session.runButtonCommand(-1);
    CHECK(rig.port.log.empty());
    rig.session.endProgram();
    rig.session.runButtonCommand(0);
    rig.session.unload();
    // One quit for three calls: once the program has ended, neither the command nor unload() adds
    // an entry.
    CHECK(rig.port.log == std::vector<std::u16string>{u"quit"});
}

TEST_CASE("a click that comes while a command runs waits for it; a button not shown takes none")
{
    // In the last row the sub-menu has a button 0 of its own, Back, which leads to lumorun.ini. If
    // the click meant for the hidden button 0 were kept, it would run that one and the caption
    // would be Main again.
    const struct {
        const char *name;
        int clicked, meanwhile; // buttons: 0 a missing target, 1 a sub-menu, 2 the exit
        std::vector<std::u16string> log;
        std::u16string caption;
    } cases[] = {
        {"a sub-menu clicked during the shell call comes after the message",
         0,
         1,
         {u"not topmost", u"shell D:\\docs\\gone.txt |  | D:\\docs\\", u"sound click.wav waiting",
          u"message Lumora cannot find the specified file:\r\nD:\\docs\\gone.txt",
          u"sound change.wav waiting"},
         u"Sub"},
        {"the exit clicked during the shell call comes after the message",
         0,
         2,
         {u"not topmost", u"shell D:\\docs\\gone.txt |  | D:\\docs\\", u"sound click.wav waiting",
          u"message Lumora cannot find the specified file:\r\nD:\\docs\\gone.txt", u"sound exit.wav waiting",
          u"quit"},
         u"Main"},
        // The window keeps the focus on a button that the load has hidden: Enter reaches it.
        {"a button hidden by the load takes no click", 1, 0, {u"sound change.wav waiting"}, u"Sub"},
    };
    for (const auto &c : cases) {
        CAPTURE(c.name);
        Rig rig({u"Gone", u"\\docs\\gone.txt", 0, u"", u""});
        // Replaces the rig's menu of one button, which has to happen before start() reads the
        // folder.
        rig.folder.files[u"lumorun.ini"] = MenuFile(u"Main", {{u"Gone", u"\\docs\\gone.txt", 0, u"", u""},
                                                              {u"More", u"lumo_02.ini", 0, u"", u""},
                                                              {u"Exit", u"", 0, u"", u""}});
        REQUIRE(rig.start());
        rig.port.shellResult = ShellFileNotFound;
        // This click arrives inside the first command, at the point where the session lets the
        // window handle its events. It is set after start-up so that loading the first menu cannot
        // use it up.
        rig.port.pendingEvents = [&rig, &c] { rig.session.runButtonCommand(c.meanwhile); };
        rig.session.runButtonCommand(c.clicked);
        CHECK(rig.port.log == c.log);
        CHECK(rig.port.caption == c.caption);
    }
}

TEST_CASE("the minimise/exit control acts on a release within its area, far edges included")
{
    // The minimise half contains x = 5 and the exit half x = 24; 32 and 14 are still inside, while
    // 33, 15 and -1 are not. Press and release both count: from exit to minimise click.wav plays
    // but the window is not minimised, and from minimise to exit nothing happens.
    const struct {
        Point press, release;
        std::vector<std::u16string> log;
        bool minimised;
    } cases[] = {
        {{5, 5}, {5, 5}, {u"sound click.wav waiting"}, true},
        {{24, 5}, {24, 5}, {u"sound exit.wav waiting", u"quit"}, false},
        {{24, 5}, {5, 5}, {u"sound click.wav waiting"}, false}, // exit half pressed, minimise released
        {{5, 5}, {24, 5}, {}, false},
        {{24, 5}, {32, 14}, {u"sound exit.wav waiting", u"quit"}, false}, // the far corner
        {{24, 5}, {33, 5}, {}, false},
        {{5, 5}, {5, 15}, {}, false},
        {{5, 5}, {-1, 5}, {}, false},
    };
    for (const auto &c : cases) {
        CAPTURE(c.press);
        CAPTURE(c.release);
        Rig rig({u"Go", u"", 0, u"", u""});
        REQUIRE(rig.start());
        rig.session.minExitPressed(c.press);
        // A pressed control is drawn with other lines. The release brings the resting ones back,
        // even when it falls outside the area.
        CHECK(rig.port.minExitLines != MinExitLines());
        rig.session.minExitReleased(c.release);
        CHECK(rig.port.minExitLines == MinExitLines());
        CHECK(rig.port.log == c.log);
        CHECK(rig.port.minimised == c.minimised);
    }
}

TEST_CASE("the entry animation goes by the port's clock and ends on the targets")
{
    Rig rig({u"Go", u"", 0, u"", u""}, 1); // glide in from the top
    REQUIRE(rig.start());
    const Point target{30 * 15, 40 * 15};
    REQUIRE(rig.session.isAnimating());
    CHECK(rig.port.buttons.at(0).y < target.y);
    // Steps follow from the time passed and not from the number of timer calls, so the one call
    // below makes two steps at once.
    rig.port.clock = 2LL * EntryStepIntervalMs;
    rig.session.timerFired(PlayerTimer::Animation);
    // The way starts 25 pixels above the window's top edge: -25 + 2 * 2 = -21 pixels, which is
    // -315 twips.
    CHECK(rig.port.buttons.at(0) == Point{target.x, -25 * 15 + 2 * 2 * 15}); // two steps of 2 pixels
    rig.session.finishAnimation();
    CHECK_FALSE(rig.session.isAnimating());
    CHECK(rig.port.buttons.at(0) == target);

    Rig late({u"Go", u"", 0, u"", u""}, 3); // glide in from the bottom
    REQUIRE(late.start());
    // Steps counted from the clock alone would carry the button far past its place, so the
    // movement has to stop at the target and end there.
    late.port.clock = 60LL * 1000; // a frame that comes long after the animation's end
    late.session.timerFired(PlayerTimer::Animation);
    CHECK_FALSE(late.session.isAnimating());
    CHECK(late.port.buttons.at(0) == target);
}
