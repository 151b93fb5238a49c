#pragma once

#include <string>

namespace lumora {

// The player's rules for what the text area shows: a description at once, the default text
// back 333 ms after the pointer leaves for the background, 5 s after a focus by the keyboard.
constexpr int RevertDelayMs = 333;
constexpr int FocusRevertDelayMs = 5000;

struct TextAreaReaction {
    bool setText = false;
    std::u16string text;
    bool playOver = false;
    int timerInterval = -1; // -1: leave the timer as it is; 0: stop it; otherwise (re)start it
};

class TextAreaRules {
  public:
    void reset(const std::u16string &defaultText, const std::u16string &shown);
    const std::u16string &shown() const { return m_shown; }
    int timerInterval() const { return m_interval; }

    TextAreaReaction pointerOverButton(int index, const std::u16string &description);
    TextAreaReaction pointerOverBackground(); // background or the text area itself
    TextAreaReaction focusOnButton(int index, const std::u16string &description);
    void pressOnButton(); // a mouse or key press: the focus that follows is silent
    TextAreaReaction timerTick();

  private:
    TextAreaReaction armTimer(int interval);
    void show(TextAreaReaction &reaction, const std::u16string &text);
    std::u16string m_default;
    std::u16string m_shown;
    bool m_useDefault = false;
    int m_interval = 0;
    int m_buttonMInd = 0;
    int m_soundOnFocus = 0;
};

} // namespace lumora
