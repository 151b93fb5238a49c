#pragma once

#include "core/menudefinition.h"

#include <array>
#include <string>

namespace lumora::x11 {

// What a key does in the menu window, whatever button holds the focus.
enum class KeyAction {
    None,          // a key release of no meaning
    FocusNext,     // Tab, the right and down arrows
    FocusPrevious, // Shift+Tab, the left and up arrows
    Click,         // Enter, of the keyboard or the keypad, without Shift, Ctrl or Alt
    SpaceDown,     // the button goes down; it clicks when Space comes up on it
    SpaceUp,
    Mnemonic, // Alt + a letter
    OtherKey, // any other press: still a key press on the focused button
};

// The key as the window system tells it: its keysym (with Shift applied) and the modifiers held.
struct MenuKey {
    unsigned long keysym = 0;
    bool shift = false;
    bool control = false;
    bool alt = false;
    bool press = true;
};

KeyAction ActionOf(const MenuKey &key);
// Tab is the keyboard's way onto a button, not a press on one; every other key pressed (Alt, the
// arrows, Enter...) is a key press on the focused button.
bool CountsAsPressOnButton(const MenuKey &key);

// The letter a keysym types, lowered, or 0 for a key that types none.
char16_t LetterOfKeysym(unsigned long keysym);
// The caption's underlined letter: the one after the first single "&", lowered; 0 when none.
char16_t MnemonicLetter(const std::u16string &caption);

// The buttons as the keyboard sees them: shown or not, with their captions.
struct KeyboardButtons {
    std::array<bool, MaxButtons> shown{};
    std::array<std::u16string, MaxButtons> captions;
};

// The shown button after (or before) `from` in the order of the buttons, wrapping around; `from`
// may be -1 or a hidden button. -1 when no button is shown.
int NextShownButton(const KeyboardButtons &buttons, int from, bool forward);

// What Alt + a letter reaches: the one shown button of that letter is clicked; of several, the
// focus moves to the next of them; none, -1.
struct MnemonicTarget {
    int index = -1;
    bool click = false;
};
MnemonicTarget MnemonicTargetOf(const KeyboardButtons &buttons, char16_t letter, int focused);

// Tells a key the keyboard repeats from one pressed anew. A server that reports repeats as
// presses alone leaves the key down between them; one that reports them as a release and a press
// gives both the same time.
class HeldKeys {
  public:
    // True for a press that only repeats a key already held.
    bool isRepeat(unsigned long keysym, bool press, unsigned long time);

  private:
    unsigned long m_down = 0; // the keysym held, 0 when none
    unsigned long m_released = 0;
    unsigned long m_releaseTime = 0;
};

} // namespace lumora::x11
