/*
 * Turns key events into menu actions and finds the button they reach. ActionOf judges one event
 * without any memory. Letters from keysyms and from captions both pass through Lowered, so
 * MnemonicTargetOf can compare them directly. Only HeldKeys keeps state between events, so it
 * needs the releases as well as the presses, in order.
 */
#include "x11/menukeys.h"

#include <X11/keysym.h>

namespace lumora::x11 {

KeyAction ActionOf(const MenuKey &key)
{
    switch (key.keysym) {
    case XK_Tab:
    case XK_ISO_Left_Tab:
        if (!key.press)
            return KeyAction::None;
        return key.shift || key.keysym == XK_ISO_Left_Tab ? KeyAction::FocusPrevious : KeyAction::FocusNext;
    case XK_Right:
    case XK_Down:
        return key.press ? KeyAction::FocusNext : KeyAction::None;
    case XK_Left:
    case XK_Up:
        return key.press ? KeyAction::FocusPrevious : KeyAction::None;
    case XK_Return:
    case XK_KP_Enter:
        if (!key.press)
            return KeyAction::None;
        return key.shift || key.control || key.alt ? KeyAction::OtherKey : KeyAction::Click;
    case XK_space:
        if (key.alt || key.control)
            return key.press ? KeyAction::OtherKey : KeyAction::None;
        return key.press ? KeyAction::SpaceDown : KeyAction::SpaceUp;
    default:
        break;
    }
    if (!key.press)
        return KeyAction::None;
    // Digits pass this test too, so Alt+1 is a mnemonic; with Ctrl also held the key is just
    // another press.
    if (key.alt && !key.control && LetterOfKeysym(key.keysym) != 0)
        return KeyAction::Mnemonic;
    return KeyAction::OtherKey;
}

bool CountsAsPressOnButton(const MenuKey &key)
{
    return key.press && key.keysym != XK_Tab && key.keysym != XK_ISO_Left_Tab;
}

namespace {

char16_t Lowered(char16_t c)
{
    if (c >= u'A' && c <= u'Z')
        return char16_t(c + 32);
    // Latin-1's capitals, but the multiplication sign.
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7)
        return char16_t(c + 32);
    return c;
}

bool IsLetterOrDigit(char16_t c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || (c >= 0xDF && c <= 0xFF && c != 0xF7) ||
           c > 0xFF;
}

} // namespace

char16_t LetterOfKeysym(unsigned long keysym)
{
    char32_t c = 0;
    if (keysym >= 0x20 && keysym <= 0xFF && keysym != 0x7F) {
        c = char32_t(keysym); // Latin-1's keysyms are its characters
    } else if ((keysym & 0xFF000000UL) == 0x01000000UL) {
        // For example 0x01000436 gives U+0436.
        c = char32_t(keysym & 0x00FFFFFFUL); // the keysyms of the rest of Unicode
    }
    if (c == 0 || c > 0xFFFF)
        return 0;
    const char16_t lowered = Lowered(char16_t(c));
    return IsLetterOrDigit(lowered) ? lowered : 0;
}

char16_t MnemonicLetter(const std::u16string &caption)
{
    // Stopping one short lets a trailing "&" mark nothing and keeps the look ahead inside the
    // caption.
    for (size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != u'&')
            continue;
        if (caption[i + 1] == u'&') {
            // In "&&&x" the first two are passed over together, so the third marks x.
            ++i; // "&&" is a plain ampersand
            continue;
        }
        return Lowered(caption[i + 1]);
    }
    return 0;
}

int NextShownButton(const KeyboardButtons &buttons, int from, bool forward)
{
    const bool placed = from >= 0 && from < MaxButtons;
    for (int i = 1; i <= MaxButtons; ++i) {
        int candidate = forward ? i - 1 : MaxButtons - i; // from no button: the first, or the last
        // Adding MaxButtons - i steps back without going negative; the last turn lands on `from`
        // itself, so a lone shown button is its own neighbour.
        if (placed)
            candidate = (from + (forward ? i : MaxButtons - i)) % MaxButtons;
        if (buttons.shown[size_t(candidate)])
            return candidate;
    }
    return -1;
}

MnemonicTarget MnemonicTargetOf(const KeyboardButtons &buttons, char16_t letter, int focused)
{
    // Captions without a mnemonic also yield 0 and would all match.
    if (letter == 0)
        return {};
    int first = -1;
    int count = 0;
    int afterFocus = -1;
    for (int i = 0; i < MaxButtons; ++i) {
        if (!buttons.shown[size_t(i)] || MnemonicLetter(buttons.captions[size_t(i)]) != letter)
            continue;
        ++count;
        if (first < 0)
            first = i;
        // With matches at 1 and 4, focus on 1 gives 4; focus on 4 finds none later and wraps to 1.
        if (afterFocus < 0 && i > focused)
            afterFocus = i;
    }
    if (count == 0)
        return {};
    if (count == 1)
        return {first, true};
    return {afterFocus >= 0 ? afterFocus : first, false};
}

bool HeldKeys::isRepeat(unsigned long keysym, bool press, unsigned long time)
{
    if (!press) {
        // Releasing an earlier key leaves a later one held.
        if (m_down == keysym)
            m_down = 0;
        m_released = keysym;
        m_releaseTime = time;
        return false;
    }
    // The release in a release-and-press repeat has already cleared m_down, so the equal times
    // must tell it.
    const bool repeat = m_down == keysym || (m_released == keysym && m_releaseTime == time);
    m_down = keysym;
    return repeat;
}

} // namespace lumora::x11
