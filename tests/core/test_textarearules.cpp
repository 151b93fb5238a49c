/*
 * Plays scripts of pointer, focus, press and timer events against the rules of the text area and
 * checks the reaction after each step. Small builder functions turn an event and its expected
 * outcome into a Step, and Apply passes the step to the matching method of TextAreaRules. The
 * rules keep their state from step to step, so the order within a script matters, while each
 * script starts on a fresh object.
 */
#include "core/textarearules.h"

#include "support_printing.h"

#include <vector>

using namespace lumora;

namespace {

enum class Event { OverButton, OverBackground, Focus, Press, Tick, Reset };

// One event and what must follow from it: the text shown afterwards, whether "over.wav" plays and
// what the timer is told (-1 left alone, 0 stopped, otherwise started with that interval).
struct Step {
    Event event = Event::Tick;
    int button = 0;
    std::u16string description;
    std::u16string shown;
    bool over = false;
    int timer = -1;
};

// Serves as both arguments of every reset, so it is the text shown at the start of a script and
// the one a finished countdown brings back.
const std::u16string Default = u"Welcome";

// The timer defaults to -1 because moving onto a button with a new description leaves it alone; a
// button without one starts the 333 countdown if another text is showing.
Step Over(int button, const std::u16string &description, const std::u16string &shown, bool over,
          int timer = -1)
{
    return {Event::OverButton, button, description, shown, over, timer};
}

Step Focus(int button, const std::u16string &description, const std::u16string &shown, bool over, int timer)
{
    return {Event::Focus, button, description, shown, over, timer};
}

Step Background(const std::u16string &shown, int timer)
{
    return {Event::OverBackground, 0, {}, shown, false, timer};
}

Step Tick(const std::u16string &shown, int timer)
{
    return {Event::Tick, 0, {}, shown, false, timer};
}

// A press by itself changes neither text, sound nor timer. Its effect shows in the next step,
// where the focus that follows the click stays silent.
Step Press(const std::u16string &shown)
{
    return {Event::Press, 0, {}, shown, false, -1};
}

Step Reload()
{
    return {Event::Reset, 0, {}, Default, false, -1};
}

// Presses and resets give no reaction of their own, so an empty one stands in. It has to read as
// nothing to do, with -1 for the timer, since the loop checks it like the others.
TextAreaReaction Apply(TextAreaRules &rules, const Step &step)
{
    switch (step.event) {
    case Event::OverButton:
        return rules.pointerOverButton(step.button, step.description);
    case Event::OverBackground:
        return rules.pointerOverBackground();
    case Event::Focus:
        return rules.focusOnButton(step.button, step.description);
    case Event::Press:
        rules.pressOnButton();
        return {};
    case Event::Tick:
        return rules.timerTick();
    case Event::Reset:
        rules.reset(Default, Default);
        return {};
    }
    return {};
}

} // namespace

TEST_CASE("the text area follows the pointer, the focus and its timer")
{
    // In "back onto the button before the tick", leaving the button starts 333 and returning does
    // not stop it. The tick over the button therefore keeps "A" and the timer, the next move to
    // the background finds it running (-1), and only the tick after that shows the default and
    // stops it (0).
    const struct {
        const char *name;
        std::vector<Step> script;
    } cases[] = {
        {"button to button, other description", {Over(0, u"A", u"A", true), Over(1, u"B", u"B", true)}},
        {"button to button, same description", {Over(0, u"A", u"A", true), Over(1, u"A", u"A", false)}},
        {"onto the background, default after the countdown",
         {Over(0, u"A", u"A", true), Background(u"A", 333), Background(u"A", -1), Tick(Default, 0)}},
        {"back onto the button before the tick",
         {Over(0, u"A", u"A", true), Background(u"A", 333), Over(0, u"A", u"A", false), Tick(u"A", -1),
          Background(u"A", -1), Tick(Default, 0)}},
        {"button without description",
         {Over(0, u"", Default, false), Over(1, u"A", u"A", true), Over(0, u"", u"A", false, 333),
          Tick(Default, 0)}},
        {"background while the default shows", {Background(Default, -1)}},
        {"keyboard focus, silent only the first time",
         {Focus(2, u"A", u"A", false, 5000), Focus(1, u"B", u"B", true, -1), Tick(Default, 0),
          Focus(2, u"A", u"A", true, 5000)}},
        {"start-up focus on the first button keeps the default text",
         {Focus(0, u"A", Default, false, -1), Focus(1, u"B", u"B", true, 5000)}},
        {"focus turns a running countdown into five seconds",
         {Over(0, u"A", u"A", true), Background(u"A", 333), Focus(1, u"B", u"B", false, 5000)}},
        {"focus on the button under the pointer keeps the text",
         {Focus(2, u"A", u"A", false, 5000), Over(1, u"B", u"B", true), Focus(1, u"C", u"B", true, -1)}},
        {"clicked button gets the focus silently",
         {Focus(2, u"A", u"A", false, 5000), Over(1, u"B", u"B", true), Press(u"B"),
          Focus(1, u"B", u"B", false, -1)}},
        {"a new menu keeps the focus sound",
         {Focus(2, u"A", u"A", false, 5000), Reload(), Focus(3, u"A", u"A", true, 5000)}},
    };
    for (const auto &c : cases) {
        CAPTURE(c.name);
        TextAreaRules rules;
        rules.reset(Default, Default);
        for (std::size_t i = 0; i < c.script.size(); ++i) {
            CAPTURE(i);
            const Step &step = c.script[i];
            // Must be read before Apply, which changes the shown text.
            const std::u16string before = rules.shown();
            const TextAreaReaction reaction = Apply(rules, step);

            CHECK(rules.shown() == step.shown);
            // A reset may change the text, yet Apply returns an empty reaction for it, so it is
            // left out here. For other events setText must be true exactly when the text differs.
            const bool changed = step.event != Event::Reset && before != step.shown;
            CHECK(reaction.setText == changed);
            if (reaction.setText)
                CHECK(reaction.text == step.shown);
            CHECK(reaction.playOver == step.over);
            CHECK(reaction.timerInterval == step.timer);
            // With -1 the timer keeps whatever an earlier step set, so the step has no interval to
            // compare.
            if (step.timer >= 0)
                CHECK(rules.timerInterval() == step.timer);
        }
    }
}
