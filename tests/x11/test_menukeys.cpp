/*
 * Checks the menu's keyboard rules on plain values, with no window and no X server. Press() and
 * Release() build key events and Shown() builds a set of buttons; the tests pass these to the
 * functions that classify a key, read a caption's letter, and pick the button to focus or click.
 * Letters are compared in lower case throughout, which is what lets a keysym's letter meet a
 * caption's. Only HeldKeys carries state from one call to the next, so its calls must stay in
 * order of time.
 */
#include "x11/menukeys.h"

#include <QTest>
#include <X11/keysym.h>

using namespace lumora;
using namespace lumora::x11;

namespace {

MenuKey Press(unsigned long keysym, bool shift = false, bool control = false, bool alt = false)
{
    // The flags are filled by position: shift, control, alt, then whether the key went down. Being
    // plain bools they would still compile if swapped, and test another key.
    return MenuKey{keysym, shift, control, alt, true};
}

MenuKey Release(unsigned long keysym)
{
    return MenuKey{keysym, false, false, false, false};
}

// The two lists are independent: indices says which buttons are shown, while captions go to
// buttons 0, 1, 2 and so on, shown or not. With Shown({1, 2}, {u"&A"}) the caption would land on
// hidden button 0. Neither list is checked against the size of the arrays.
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

class TestMenuKeys : public QObject {
    Q_OBJECT

  private slots:
    void eachKeysAction();
    void everyKeyButTabIsAPressOnTheButton();
    void aCaptionsUnderlinedLetter();
    void theLetterAKeyTypes();
    void tabWalksTheShownButtonsRoundAndRound();
    void altLetterClicksItsOneButtonAndMovesTheFocusAmongSeveral();
    void aKeyHeldDownIsToldFromOnePressedAgain();
};

void TestMenuKeys::eachKeysAction()
{
    // Modifiers decide as much as the key does: G is a mnemonic with Alt, with or without Shift,
    // but not once Control joins in. Alt+F4 types no letter, so it stays an ordinary key. Of the
    // releases tried here, only that of Space has an action of its own.
    const struct {
        MenuKey key;
        KeyAction action;
        const char *name;
    } cases[] = {
        {Press(XK_Tab), KeyAction::FocusNext, "Tab"},
        {Press(XK_Tab, true), KeyAction::FocusPrevious, "Shift+Tab"},
        {Press(XK_ISO_Left_Tab, true), KeyAction::FocusPrevious, "Shift+Tab as the keyboard maps it"},
        {Release(XK_Tab), KeyAction::None, "Tab up"},
        {Press(XK_Right), KeyAction::FocusNext, "right arrow"},
        {Press(XK_Down), KeyAction::FocusNext, "down arrow"},
        {Press(XK_Left), KeyAction::FocusPrevious, "left arrow"},
        {Press(XK_Up), KeyAction::FocusPrevious, "up arrow"},
        {Press(XK_Return), KeyAction::Click, "Enter"},
        {Press(XK_KP_Enter), KeyAction::Click, "Enter of the keypad"},
        {Press(XK_Return, false, true), KeyAction::OtherKey, "Ctrl+Enter"},
        {Press(XK_Return, false, false, true), KeyAction::OtherKey, "Alt+Enter"},
        {Release(XK_Return), KeyAction::None, "Enter up"},
        {Press(XK_space), KeyAction::SpaceDown, "Space down"},
        {Release(XK_space), KeyAction::SpaceUp, "Space up"},
        {Press(XK_g, false, false, true), KeyAction::Mnemonic, "Alt+G"},
        {Press(XK_G, true, false, true), KeyAction::Mnemonic, "Alt+Shift+G"},
        {Press(XK_g, false, true, true), KeyAction::OtherKey, "Ctrl+Alt+G"},
        {Press(XK_F4, false, false, true), KeyAction::OtherKey, "Alt+F4, the window manager's"},
        {Press(XK_g), KeyAction::OtherKey, "G alone"},
        {Press(XK_Escape), KeyAction::OtherKey, "Escape"},
    };
    for (const auto &c : cases)
        QVERIFY2(ActionOf(c.key) == c.action, c.name);
}

void TestMenuKeys::everyKeyButTabIsAPressOnTheButton()
{
    QVERIFY(!CountsAsPressOnButton(Press(XK_Tab)));
    QVERIFY(!CountsAsPressOnButton(Press(XK_ISO_Left_Tab, true)));
    QVERIFY(CountsAsPressOnButton(Press(XK_Return)));
    QVERIFY(CountsAsPressOnButton(Press(XK_Alt_L)));
    // The left arrow moves the focus as Tab does, yet its press counts, so this answer cannot be
    // derived from ActionOf's focus actions.
    QVERIFY(CountsAsPressOnButton(Press(XK_Left)));
    QVERIFY(!CountsAsPressOnButton(Release(XK_a)));
}

void TestMenuKeys::aCaptionsUnderlinedLetter()
{
    // A doubled ampersand stands for a literal one and is passed over as a pair: in "Salt &&
    // &Pepper" the pair is skipped and the third ampersand marks P, giving p. The first real mark
    // wins, so "a&b&c" gives b. An ampersand with nothing after it marks nothing, and 0 means no
    // letter.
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
    for (const auto &c : cases)
        QVERIFY2(MnemonicLetter(c.caption) == c.letter, qPrintable(QString::fromStdU16String(c.caption)));
}

void TestMenuKeys::theLetterAKeyTypes()
{
    QCOMPARE(LetterOfKeysym(XK_g), u'g');
    QCOMPARE(LetterOfKeysym(XK_G), u'g');
    QCOMPARE(LetterOfKeysym(XK_Adiaeresis), u'\u00E4');
    QCOMPARE(LetterOfKeysym(XK_5), u'5');
    // Such a keysym is 0x01000000 plus the code point, here 0x431.
    QCOMPARE(LetterOfKeysym(0x01000431), u'\u0431'); // Cyrillic be, of Unicode's keysyms
    QCOMPARE(LetterOfKeysym(XK_Return), char16_t(0));
    QCOMPARE(LetterOfKeysym(XK_space), char16_t(0));
    QCOMPARE(LetterOfKeysym(XK_Alt_L), char16_t(0));
}

void TestMenuKeys::tabWalksTheShownButtonsRoundAndRound()
{
    const KeyboardButtons b = Shown({1, 2, 5});
    QCOMPARE(NextShownButton(b, 1, true), 2);
    QCOMPARE(NextShownButton(b, 2, true), 5);
    // The search runs past the last button and starts over: forwards 5 leads to 1, backwards 1
    // leads to 5.
    QCOMPARE(NextShownButton(b, 5, true), 1);
    QCOMPARE(NextShownButton(b, 1, false), 5);
    QCOMPARE(NextShownButton(b, 5, false), 2);
    // From a hidden button, or from none, to the next shown one.
    QCOMPARE(NextShownButton(b, 3, true), 5);
    QCOMPARE(NextShownButton(b, 0, false), 5);
    // With no focus yet, -1 enters at the first shown button going forwards and at the last going
    // backwards.
    QCOMPARE(NextShownButton(b, -1, true), 1);
    QCOMPARE(NextShownButton(b, -1, false), 5);
    // One shown button keeps the focus; with none there is nothing to go to.
    QCOMPARE(NextShownButton(Shown({4}), 4, true), 4);
    QCOMPARE(NextShownButton(Shown({}), 4, true), -1);
    QCOMPARE(NextShownButton(Shown({19}), 0, false), 19);
}

void TestMenuKeys::altLetterClicksItsOneButtonAndMovesTheFocusAmongSeveral()
{
    // Three captions share R, in both cases of the letter, and one has G. A letter with a single
    // button clicks it; a shared one only moves the focus to the next match after the current
    // button: 0 to 1, 1 to 3 past "&Go", and 3 round to 0.
    const KeyboardButtons b = Shown({0, 1, 2, 3}, {u"&Read me", u"&Run", u"&Go", u"&run again"});
    const MnemonicTarget go = MnemonicTargetOf(b, u'g', 0);
    QCOMPARE(go.index, 2);
    QVERIFY(go.click);
    const MnemonicTarget run = MnemonicTargetOf(b, u'r', 0);
    QCOMPARE(run.index, 1);
    QVERIFY(!run.click);
    QCOMPARE(MnemonicTargetOf(b, u'r', 1).index, 3);
    QCOMPARE(MnemonicTargetOf(b, u'r', 3).index, 0);
    QCOMPARE(MnemonicTargetOf(b, u'x', 0).index, -1);
    // Letter 0 is what a key without a letter yields, and also what a caption without a mnemonic
    // yields; the two must not match each other.
    QCOMPARE(MnemonicTargetOf(b, 0, 0).index, -1);
    // A hidden button's letter reaches nothing, and leaves the shown one of it alone with it.
    KeyboardButtons hidden = b;
    hidden.shown[1] = hidden.shown[3] = false;
    QCOMPARE(MnemonicTargetOf(hidden, u'r', 2).index, 0);
    QVERIFY(MnemonicTargetOf(hidden, u'r', 2).click);
    hidden.shown[2] = false;
    QCOMPARE(MnemonicTargetOf(hidden, u'g', 0).index, -1);
}

void TestMenuKeys::aKeyHeldDownIsToldFromOnePressedAgain()
{
    // A server that repeats a held key as presses alone.
    HeldKeys alone;
    QVERIFY(!alone.isRepeat(XK_Return, true, 100));
    // No release came since the press at 100, so this press is a repeat; the one at 900 follows
    // the release at 700 and is new.
    QVERIFY(alone.isRepeat(XK_Return, true, 600));
    QVERIFY(alone.isRepeat(XK_Return, true, 630));
    QVERIFY(!alone.isRepeat(XK_Return, false, 700));
    QVERIFY(!alone.isRepeat(XK_Return, true, 900));
    // One that repeats it as a release and a press of the same moment.
    HeldKeys paired;
    QVERIFY(!paired.isRepeat(XK_Return, true, 100));
    QVERIFY(!paired.isRepeat(XK_Return, false, 600));
    // The release and this press both carry time 600, which marks the pair as a repeat. The
    // release at 700 and the press at 800 differ in time, so that press is new.
    QVERIFY(paired.isRepeat(XK_Return, true, 600));
    QVERIFY(!paired.isRepeat(XK_Return, false, 630));
    QVERIFY(paired.isRepeat(XK_Return, true, 630));
    QVERIFY(!paired.isRepeat(XK_Return, false, 700));
    QVERIFY(!paired.isRepeat(XK_Return, true, 800)); // pressed anew
}

QTEST_APPLESS_MAIN(TestMenuKeys)
#include "test_menukeys.moc"
