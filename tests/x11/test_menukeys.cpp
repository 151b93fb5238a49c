#include <doctest/doctest.h>

#include "x11/menukeys.h"

#include <X11/keysym.h>

using namespace lumora;
using namespace lumora::x11;

namespace {

MenuKey Press(unsigned long keysym, bool shift = false, bool control = false, bool alt = false)
{
    return MenuKey{keysym, shift, control, alt, true};
}

KeyboardButtons Shown(std::initializer_list<int> indices,
                      std::initializer_list<const char16_t *> captions = {})
{
    KeyboardButtons b;
    for (const int i : indices)
        b.shown[size_t(i)] = true;
    size_t i = 0;
    for (const char16_t *c : captions)
        b.captions[i++] = c;
    return b;
}

} // namespace

TEST_CASE("each key's action in the menu window")
{
    const struct {
        MenuKey key;
        KeyAction action;
        const char *name;
    } cases[] = {
        {Press(XK_Tab), KeyAction::FocusNext, "Tab"},
        {Press(XK_Tab, true), KeyAction::FocusPrevious, "Shift+Tab"},
        {Press(XK_ISO_Left_Tab, true), KeyAction::FocusPrevious, "Shift+Tab as the keyboard maps it"},
        {Press(XK_Right), KeyAction::FocusNext, "right arrow"},
        {Press(XK_Up), KeyAction::FocusPrevious, "up arrow"},
        {Press(XK_Return), KeyAction::Click, "Enter"},
        {Press(XK_KP_Enter), KeyAction::Click, "Enter of the keypad"},
        {Press(XK_Return, false, true), KeyAction::OtherKey, "Ctrl+Enter clicks nothing"},
        {Press(XK_Return, false, false, true), KeyAction::OtherKey, "Alt+Enter clicks nothing"},
        {Press(XK_space), KeyAction::SpaceDown, "Space down"},
        {MenuKey{XK_space, false, false, false, false}, KeyAction::SpaceUp, "Space up"},
        {Press(XK_g, false, false, true), KeyAction::Mnemonic, "Alt+G"},
        {Press(XK_G, true, false, true), KeyAction::Mnemonic, "Alt+Shift+G"},
        {Press(XK_g, false, true, true), KeyAction::OtherKey, "Ctrl+Alt+G is no mnemonic"},
        {Press(XK_g), KeyAction::OtherKey, "G alone"},
        {Press(XK_Escape), KeyAction::OtherKey, "Escape"},
        {MenuKey{XK_Return, false, false, false, false}, KeyAction::None, "Enter up"},
    };
    for (const auto &c : cases) {
        CAPTURE(c.name);
        CHECK(ActionOf(c.key) == c.action);
    }
}

TEST_CASE("every key pressed is a press on the focused button but Tab, which only moves the focus")
{
    CHECK_FALSE(CountsAsPressOnButton(Press(XK_Tab)));
    CHECK_FALSE(CountsAsPressOnButton(Press(XK_ISO_Left_Tab, true)));
    CHECK(CountsAsPressOnButton(Press(XK_Return)));
    CHECK(CountsAsPressOnButton(Press(XK_Alt_L)));
    CHECK(CountsAsPressOnButton(Press(XK_Left)));
    CHECK_FALSE(CountsAsPressOnButton(MenuKey{XK_a, false, false, false, false}));
}

TEST_CASE("a caption's underlined letter")
{
    const struct {
        std::u16string caption;
        char16_t letter;
    } cases[] = {
        {u"&Read me", u'r'},
        {u"Browse the &documents", u'd'},
        {u"Salt && &Pepper", u'p'},
        {u"Salt && Pepper", 0},
        {u"No letter", 0},
        {u"Ends in &", 0},
        {u"&\u00C4pfel", u'\u00E4'},
        {u"&1 first", u'1'},
        {u"a&b&c", u'b'},
    };
    for (const auto &c : cases) {
        CAPTURE(std::string(c.caption.begin(), c.caption.end()));
        CHECK(MnemonicLetter(c.caption) == c.letter);
    }
}

TEST_CASE("the letter a key types")
{
    CHECK(LetterOfKeysym(XK_g) == u'g');
    CHECK(LetterOfKeysym(XK_G) == u'g');
    CHECK(LetterOfKeysym(XK_Adiaeresis) == u'\u00E4');
    CHECK(LetterOfKeysym(XK_5) == u'5');
    CHECK(LetterOfKeysym(0x01000431) == u'\u0431'); // Cyrillic be, of Unicode's keysyms
    CHECK(LetterOfKeysym(XK_Return) == 0);
    CHECK(LetterOfKeysym(XK_space) == 0);
    CHECK(LetterOfKeysym(XK_Alt_L) == 0);
}

TEST_CASE("Tab walks the shown buttons in their order, round and round")
{
    const KeyboardButtons b = Shown({1, 2, 5});
    CHECK(NextShownButton(b, 1, true) == 2);
    CHECK(NextShownButton(b, 2, true) == 5);
    CHECK(NextShownButton(b, 5, true) == 1);
    CHECK(NextShownButton(b, 1, false) == 5);
    CHECK(NextShownButton(b, 5, false) == 2);
    // From a hidden button, or from none, to the next shown one.
    CHECK(NextShownButton(b, 3, true) == 5);
    CHECK(NextShownButton(b, 0, false) == 5);
    CHECK(NextShownButton(b, -1, true) == 1);
    CHECK(NextShownButton(b, -1, false) == 5);
    // One shown button keeps the focus; none, nothing to go to.
    CHECK(NextShownButton(Shown({4}), 4, true) == 4);
    CHECK(NextShownButton(Shown({}), 4, true) == -1);
    CHECK(NextShownButton(Shown({19}), 0, false) == 19);
}

TEST_CASE("Alt + a letter clicks its one button, and moves the focus among several of it")
{
    const KeyboardButtons b = Shown({0, 1, 2, 3}, {u"&Read me", u"&Run", u"&Go", u"&run again"});
    const MnemonicTarget go = MnemonicTargetOf(b, u'g', 0);
    CHECK(go.index == 2);
    CHECK(go.click);
    const MnemonicTarget run = MnemonicTargetOf(b, u'r', 0);
    CHECK(run.index == 1);
    CHECK_FALSE(run.click);
    CHECK(MnemonicTargetOf(b, u'r', 1).index == 3);
    CHECK(MnemonicTargetOf(b, u'r', 3).index == 0);
    CHECK(MnemonicTargetOf(b, u'x', 0).index == -1);
    CHECK(MnemonicTargetOf(b, 0, 0).index == -1);
    // A hidden button's letter reaches nothing, and leaves its twin alone as the letter's one.
    KeyboardButtons hidden = b;
    hidden.shown[1] = hidden.shown[3] = false;
    CHECK(MnemonicTargetOf(hidden, u'r', 2).index == 0);
    CHECK(MnemonicTargetOf(hidden, u'r', 2).click);
    hidden.shown[2] = false;
    CHECK(MnemonicTargetOf(hidden, u'g', 0).index == -1);
}

TEST_CASE("a key held down is told from one pressed again")
{
    SUBCASE("a server that repeats presses alone")
    {
        HeldKeys keys;
        CHECK_FALSE(keys.isRepeat(XK_Return, true, 100));
        CHECK(keys.isRepeat(XK_Return, true, 600));
        CHECK(keys.isRepeat(XK_Return, true, 630));
        CHECK_FALSE(keys.isRepeat(XK_Return, false, 700));
        CHECK_FALSE(keys.isRepeat(XK_Return, true, 900));
    }
    SUBCASE("a server that repeats a release and a press of the same moment")
    {
        HeldKeys keys;
        CHECK_FALSE(keys.isRepeat(XK_Return, true, 100));
        CHECK_FALSE(keys.isRepeat(XK_Return, false, 600));
        CHECK(keys.isRepeat(XK_Return, true, 600));
        CHECK_FALSE(keys.isRepeat(XK_Return, false, 630));
        CHECK(keys.isRepeat(XK_Return, true, 630));
        CHECK_FALSE(keys.isRepeat(XK_Return, false, 700));
        CHECK_FALSE(keys.isRepeat(XK_Return, true, 800)); // pressed anew
    }
}
