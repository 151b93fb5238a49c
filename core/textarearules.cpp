#include "core/textarearules.h"

namespace lumora {

void TextAreaRules::reset(const std::u16string &defaultText, const std::u16string &shown)
{
    // The last button and whether a focus is heard belong to the window, not to the menu: they
    // survive a new menu. So the focus that start-up gives to the first button shows no description.
    m_default = defaultText;
    m_shown = shown;
    m_useDefault = false;
    m_interval = 0;
}

TextAreaReaction TextAreaRules::pointerOverButton(int index, const std::u16string &description)
{
    TextAreaReaction reaction;
    if (!description.empty()) {
        m_useDefault = false;
        if (m_shown != description) {
            show(reaction, description);
            reaction.playOver = true;
        }
    } else if (m_shown != m_default) {
        m_useDefault = true;
        reaction = armTimer(RevertDelayMs);
    }
    m_buttonMInd = index;
    return reaction;
}

TextAreaReaction TextAreaRules::pointerOverBackground()
{
    if (m_shown == m_default)
        return {};
    m_useDefault = true;
    return armTimer(RevertDelayMs);
}

TextAreaReaction TextAreaRules::focusOnButton(int index, const std::u16string &description)
{
    TextAreaReaction reaction;
    if (index != m_buttonMInd) {
        if (!description.empty()) {
            m_useDefault = false;
            if (m_shown != description)
                show(reaction, description);
        }
        m_buttonMInd = index;
    }
    if (m_shown != m_default) {
        m_useDefault = true;
        reaction.timerInterval = armTimer(FocusRevertDelayMs).timerInterval;
    }
    reaction.playOver = m_soundOnFocus > 0;
    m_soundOnFocus = 1;
    return reaction;
}

void TextAreaRules::pressOnButton()
{
    m_soundOnFocus = 0;
}

TextAreaReaction TextAreaRules::timerTick()
{
    // A tick that finds the return cancelled leaves the timer running; a later tick may still find
    // it due again.
    TextAreaReaction reaction;
    if (!m_useDefault)
        return reaction;
    if (m_shown != m_default)
        show(reaction, m_default);
    m_interval = 0;
    reaction.timerInterval = 0;
    return reaction;
}

TextAreaReaction TextAreaRules::armTimer(int interval)
{
    // A countdown already running with this interval keeps its start: the text returns after the
    // first move off the button, not the last.
    TextAreaReaction reaction;
    if (m_interval != interval) {
        m_interval = interval;
        reaction.timerInterval = interval;
    }
    return reaction;
}

void TextAreaRules::show(TextAreaReaction &reaction, const std::u16string &text)
{
    m_shown = text;
    reaction.setText = true;
    reaction.text = text;
}

} // namespace lumora
