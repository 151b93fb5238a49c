#include "core/buttoncommand.h"
#include "core/menuwriter.h"
#include "core/playersession.h"
#include "core/shellresult.h"
#include "tests/support/samplemenu.h"

#include "support_memoryfolder.h"
#include "support_printing.h"
#include "support_walkoptions.h"

#include <deque>
#include <map>
#include <memory>
#include <set>
#include <sstream>

using namespace lumora;
using namespace lumora::test;

// Long random walks of what a user does to the player: clicks, keys, hovers, the control, time
// passing, a message dismissed, a close. The window is played by a port that behaves as the real
// ones do where it matters: it handles the user's pending events wherever the session lets it
// (so a click can come in the middle of a command), shows no user input to the menu while a
// message or a waiting sound is up, and keeps the keyboard's focus on a button that a load has
// hidden. After every step it checks what must always hold.

namespace {

// The program directory of the walk: menus that load one another, a missing target with its
// message, a file type with a menu of its own and one without, a program that ends the player, and
// entry animations that take time.
std::string WalkMenu(const std::u16string &caption, const std::u16string &bitmap, int animation,
                     std::vector<MenuButton> buttons)
{
    return ComposeMenuDefinition(SampleMenu(0,
                                            [&](MenuDefinition &menu) {
                                                menu.caption = caption;
                                                menu.bitmap = bitmap;
                                                menu.animation = animation;
                                                menu.defText = caption + u" menu";
                                                menu.buttons = std::move(buttons);
                                            }),
                                 Writer::Programmer);
}

void FillFolder(MemoryFolder &folder)
{
    folder.files[u"lumorun.ini"] = WalkMenu(u"Main", u"back.bmp", 0,
                                            {{u"&Sub", u"lumo_02.ini", 0, u"", u"Loads a sub-menu"},
                                             {u"&Missing", u"\\nothing\\here.txt", 1, u"", u"Not there"},
                                             {u"&Guide", u"\\docs\\guide.xyz", 0, u"", u""},
                                             {u"&Notes", u"notepad.exe", 0, u"", u"Notes"},
                                             {u"E&xit", u"", 0, u"", u""}});
    folder.files[u"lumo_02.ini"] = WalkMenu(u"Sub", u"small.bmp", 9,
                                            {{u"&Back", u"lumorun.ini", 0, u"", u""},
                                             {u"&Deeper", u"LUMO_03.INI", 0, u"", u"Further down"},
                                             {u"&Odd", u"\\docs\\odd.abc", 0, u"", u"No program"}});
    folder.files[u"lumo_03.ini"] = WalkMenu(u"Deep", u"back.bmp", 3,
                                            {{u"&Top", u"lumorun.ini", 0, u"", u"To the top"},
                                             {u"&Read", u"%readme.txt", 1, u"", u"Read and leave"}});
    folder.files[u"XYZ.INI"] =
        WalkMenu(u"For xyz", u"small.bmp", 12, {{u"&Home", u"lumorun.ini", 0, u"", u""}});
    folder.putPicture(u"back.bmp", Size{640, 480});
    folder.putPicture(u"small.bmp", Size{400, 300});
    for (const char16_t *sound : {u"start.wav", u"over.wav", u"click.wav", u"change.wav", u"exit.wav"})
        folder.files[sound] = "RIFF";
}

int ShellAnswer(const std::u16string &file)
{
    if (file == u"D:\\nothing\\here.txt")
        return ShellFileNotFound;
    if (file.size() > 4 &&
        (file.substr(file.size() - 4) == u".xyz" || file.substr(file.size() - 4) == u".abc"))
        return ShellNoAssociation;
    return ShellSuccess;
}

std::string Narrow(const std::u16string &text)
{
    return std::string(text.begin(), text.end());
}

// Small and the same on every system and library: the walk of a seed is the walk everywhere.
class Chance {
  public:
    explicit Chance(unsigned seed) : m_state(seed * 2654435761u + 1u) {}
    int below(int n)
    {
        m_state = m_state * 1103515245u + 12345u;
        return int((m_state >> 8) % unsigned(n));
    }
    bool oneIn(int n) { return below(n) == 0; }

  private:
    unsigned m_state;
};

class WalkWindow : public PlayerPort {
  public:
    WalkWindow(Chance &chance, std::vector<std::string> &faults) : m_chance(chance), m_faults(faults) {}

    PlayerSession *session = nullptr;
    std::map<int, Point> shown;
    std::vector<std::u16string> presentedCaptions;
    std::u16string caption, text;
    std::vector<ControlLine> minExitLines = MinExitLines();
    int focus = -1;
    int quits = 0;
    bool minimised = false;
    bool messageUp = false;
    bool injecting = true; // whether the user acts where the session lets the window handle events
    int effects = 0;       // shell calls, menus read and exit sounds so far
    std::deque<std::u16string> presses; // clicks on shown buttons to carry out: what each leads to first
    int clicksWhileBusy = 0;            // of them, the ones that came while a command ran
    std::map<PlayerTimer, std::pair<int, long long>> timers; // interval, when it fires next
    long long clock = 0;

    void fault(const std::string &what) { m_faults.push_back(what); }

    // --- what a user does -----------------------------------------------------------------

    void act()
    {
        switch (m_chance.below(12)) {
        case 0:
        case 1:
            return clickShownButton();
        case 2:
            return pressReturn();
        case 3:
            return pressTab();
        case 4:
            if (!shown.empty())
                session->pointerOverButton(randomShown());
            return;
        case 5:
            return session->pointerOverBackground();
        case 6:
        case 7:
            return useControl();
        case 8:
        case 9:
            return letTimePass(m_chance.below(400));
        case 10:
            minimised = false; // the user brings the window back
            return session->windowMoved(Point{m_chance.below(600) * 15, m_chance.below(400) * 15});
        default:
            if (m_chance.oneIn(25))
                return closeWindow();
            return session->pointerOverBackground();
        }
    }

    int randomShown()
    {
        auto at = shown.begin();
        std::advance(at, m_chance.below(int(shown.size())));
        return at->first;
    }

    void clickShownButton()
    {
        if (shown.empty())
            return;
        const int index = randomShown();
        session->buttonPressed();
        focus = index;
        session->buttonFocused(index);
        expectPress(index);
        session->runButtonCommand(index);
    }

    // Return goes to the focused button, shown or not, as the window sends it.
    void pressReturn()
    {
        if (focus < 0)
            return;
        session->buttonPressed();
        if (shown.count(focus) != 0)
            expectPress(focus);
        session->runButtonCommand(focus);
    }

    void pressTab()
    {
        if (shown.empty())
            return;
        auto next = shown.upper_bound(focus);
        focus = next == shown.end() ? shown.begin()->first : next->first;
        session->buttonFocused(focus);
    }

    void useControl()
    {
        const Point press{m_chance.below(32), m_chance.below(14)};
        const Point release = m_chance.oneIn(6) ? Point{m_chance.below(60) - 10, m_chance.below(30) - 8}
                                                : Point{m_chance.below(32), 5};
        session->minExitPressed(press);
        const bool exitHalves =
            press.x * 2 > 32 && release.x * 2 > 32 && release.x <= 32 && release.y >= 0 && release.y <= 14;
        m_exitAllowed = m_exitAllowed || exitHalves;
        session->minExitReleased(release);
    }

    void closeWindow()
    {
        m_exitAllowed = true;
        session->unload();
    }

    void letTimePass(int ms)
    {
        clock += ms;
        for (PlayerTimer which : {PlayerTimer::Revert, PlayerTimer::Animation}) {
            const auto found = timers.find(which);
            if (found == timers.end() || found->second.second > clock)
                continue;
            found->second.second = clock + std::max(1, found->second.first);
            session->timerFired(which);
        }
    }

    void expectPress(int index)
    {
        const auto &buttons = session->loader().menu().definition.buttons;
        if (messageUp || session->hasEnded() || size_t(index) >= buttons.size())
            return;
        clicksWhileBusy += m_depth > 0 ? 1 : 0;
        const MenuButton &button = buttons[size_t(index)];
        const ClassifiedCommand command = ClassifyCommand(button.command, u"D:\\menu");
        switch (command.kind) {
        case CommandKind::Exit:
            presses.push_back(u"exit");
            return;
        case CommandKind::SubMenu:
            presses.push_back(u"read " + button.command);
            return;
        case CommandKind::Shell:
            presses.push_back(u"shell " + command.file);
            return;
        }
    }

    // --- what the session does, seen from the window ---------------------------------------

    // A step that carries out a click, a fallback menu or an end: the click waiting first must be
    // the one it carries out; anything else must have a cause of its own.
    void effect(const std::u16string &what)
    {
        ++effects;
        if (quits > 0)
            fault("after the end: " + Narrow(what));
        if (!presses.empty() && presses.front() == what) {
            presses.pop_front();
        } else if (what.rfind(u"read ", 0) == 0 && (m_startReads > 0 || what == m_fallback)) {
            m_startReads = std::max(0, m_startReads - 1);
        } else if (what == u"exit" && m_exitAllowed) {
        } else {
            fault("a command no click asked for: " + Narrow(what) +
                  (presses.empty() ? std::string() : ", while waiting: " + Narrow(presses.front())));
        }
        m_fallback.clear();
        // A load replaces the menu, and the clicks that wait on it go with their buttons.
        if (what.rfind(u"read ", 0) == 0)
            presses.clear();
    }

    void expectStart() { m_startReads = 2; }
    void menuRead(const std::u16string &name) { effect(u"read " + name); }

    void showMessage(const MessageText &) override
    {
        if (quits > 0)
            fault("a message after the end");
        messageUp = true;
        // The box's own loop runs the window's timers; the menu takes no input meanwhile.
        if (m_chance.oneIn(2))
            letTimePass(m_chance.below(400));
        messageUp = false;
    }
    void playSound(const std::u16string &path, bool wait) override
    {
        if (quits > 0)
            fault("a sound after the end");
        if (path.size() >= 8 && path.substr(path.size() - 8) == u"exit.wav")
            effect(u"exit");
        // While a waiting sound plays, painting and the animation go on; input waits.
        if (wait && m_chance.oneIn(3) && timers.count(PlayerTimer::Animation) != 0) {
            clock += EntryStepIntervalMs;
            timers[PlayerTimer::Animation].second = clock;
            session->timerFired(PlayerTimer::Animation);
        }
    }
    int shellOpen(const std::u16string &file, const std::u16string &, const std::u16string &) override
    {
        effect(u"shell " + file);
        const int answer = ShellAnswer(file);
        if (answer == ShellNoAssociation)
            m_fallback = u"read " + FallbackMenuName(file);
        return answer;
    }
    void startTimer(PlayerTimer which, int intervalMs) override
    {
        timers[which] = {intervalMs, clock + intervalMs};
    }
    void stopTimer(PlayerTimer which) override { timers.erase(which); }
    long long clockMs() override { return clock; }
    void processPendingEvents() override
    {
        if (!injecting || m_depth >= 3 || quits > 0 || !m_chance.oneIn(2))
            return;
        ++m_depth;
        for (int n = 1 + m_chance.below(3); n > 0 && quits == 0; --n) {
            const int before = effects;
            act();
            // What the user does while a command runs waits until it has run to its end.
            if (effects != before)
                fault("a command ran inside another one");
        }
        --m_depth;
    }
    void quit() override
    {
        ++quits;
        presses.clear();
    }
    void setCaption(const std::u16string &text) override { caption = text; }
    void showBackground() override {}
    void presentWindow(const PlayerMenu &menu) override { caption = menu.definition.caption; }
    void presentButtonsAndText(const PlayerMenu &menu) override
    {
        presentedCaptions.clear();
        for (const MenuButton &button : menu.definition.buttons)
            presentedCaptions.push_back(button.caption);
    }
    void placeWindow(const Rect &) override {}
    void setTopmost(bool) override {}
    void showFirstFrame() override {}
    void hideWindow() override {}
    void minimise() override { minimised = true; }
    void raiseWindow() override {}
    void takeFocusBack() override {}
    // The focus stays where it was: the window has no shown button to give it to.
    void hideAllButtons() override { shown.clear(); }
    void moveButton(int index, Point topLeft) override { shown[index] = topLeft; }
    void focusButton(int index) override { focus = index; }
    void setText(const std::u16string &shownText) override { text = shownText; }
    void setMinExitLines(const std::vector<ControlLine> &lines) override { minExitLines = lines; }

  private:
    Chance &m_chance;
    std::vector<std::string> &m_faults;
    int m_depth = 0;
    int m_startReads = 0;
    bool m_exitAllowed = false;
    std::u16string m_fallback;
};

// The program directory, telling the window of each menu read: that is how a load is seen.
class ReadingFolder : public MemoryFolder {
  public:
    explicit ReadingFolder(WalkWindow &window) : m_window(window) { FillFolder(*this); }
    std::optional<std::string> read(const std::u16string &name) const override
    {
        m_window.menuRead(name);
        return MemoryFolder::read(name);
    }

  private:
    WalkWindow &m_window;
};

// One run of the program, from start-up to its end.
struct Run {
    Run(Chance &chance, std::vector<std::string> &faults) : window(chance, faults), folder(window)
    {
        window.session = &session;
        window.expectStart();
    }
    WalkWindow window;
    ReadingFolder folder;
    PlayerSession session{window, folder, u"D:\\menu", 15, Size{1024 * 15, 768 * 15}};
};

// What must hold whenever the session is back in the window's event loop.
void CheckIdle(Run &run)
{
    WalkWindow &w = run.window;
    if (w.quits > 1)
        w.fault("more than one end");
    if (run.session.hasEnded())
        return;
    if (!w.presses.empty())
        w.fault("a click was lost: " + Narrow(w.presses.front()));
    const PlayerMenu &menu = run.session.loader().menu();
    if (w.caption != menu.definition.caption)
        w.fault("the window's caption is not the loaded menu's");
    std::vector<std::u16string> captions;
    for (const MenuButton &button : menu.definition.buttons)
        captions.push_back(button.caption);
    if (w.presentedCaptions != captions)
        w.fault("the buttons presented are not the loaded menu's (" + Narrow(menu.definition.caption) + ")");
    if (run.session.isAnimating()) {
        if (w.timers.count(PlayerTimer::Animation) == 0)
            w.fault("an entry animation without its timer");
    } else {
        std::map<int, Point> targets;
        for (size_t i = 0; i < menu.targets.size(); ++i)
            targets[int(i)] = menu.targets[i];
        if (w.shown != targets)
            w.fault("after its load the menu " + Narrow(menu.definition.caption) +
                    " does not show its buttons");
    }
    bool described = w.text == menu.definition.defText;
    for (const MenuButton &button : menu.definition.buttons)
        described = described || (!button.description.empty() && w.text == button.description);
    if (!described)
        w.fault("the text area shows neither the default text nor a description");
    // The control answers: a press shows it pressed, a release off it raises it and does nothing.
    w.injecting = false;
    const int effects = w.effects;
    run.session.minExitPressed(Point{5, 5});
    if (w.minExitLines != MinimisePressedLines())
        w.fault("the control does not answer a press");
    run.session.minExitReleased(Point{-1, -1});
    if (w.minExitLines != MinExitLines() || w.effects != effects)
        w.fault("the control does not answer a release off it");
    w.injecting = true;
}

} // namespace

TEST_CASE("a random walk of the user's events keeps the player whole after every step")
{
    const WalkOptions &options = Walk();
    CAPTURE(options.seed);
    Chance chance(options.seed);
    std::vector<std::string> faults;
    auto run = std::make_unique<Run>(chance, faults);
    run->session.start(u"");
    int runs = 1;
    int loads = 0;
    int clicksWhileBusy = 0;
    std::set<std::u16string> menusSeen;
    for (int step = 0; step < options.steps && faults.empty(); ++step) {
        if (run->session.hasEnded()) {
            clicksWhileBusy += run->window.clicksWhileBusy;
            run = std::make_unique<Run>(chance, faults);
            run->session.start(u"");
            ++runs;
        }
        const std::u16string before = run->session.loader().menu().definition.caption;
        run->window.act();
        if (!run->session.hasEnded() && run->session.loader().menu().definition.caption != before)
            ++loads;
        if (!run->session.hasEnded())
            menusSeen.insert(run->session.loader().menu().definition.caption);
        CheckIdle(*run);
        if (!faults.empty()) {
            std::ostringstream where;
            where << "step " << step << " of run " << runs << " (seed " << options.seed << ")";
            faults.insert(faults.begin(), where.str());
        }
    }
    for (const std::string &fault : faults)
        FAIL_CHECK(fault);
    // The walk went where it matters: through several runs and every menu.
    if (options.steps >= 1000) {
        CHECK(runs > 3);
        CHECK(loads > 20);
        CHECK(menusSeen.size() == 4);
        CHECK(clicksWhileBusy > 10);
    }
}
