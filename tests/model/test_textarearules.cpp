/*
 * Runs scripts of pointer, focus, press, timer and reset events against TextAreaRules and checks
 * the reaction to each one. A script is a list of steps, each carrying both the event and its
 * expected outcome, and the small builder functions keep the scripts readable. Apply() turns a
 * step into the matching call on the rules object, which keeps its state from step to step, so the
 * order within a script matters. No real timer runs: a tick is just another event.
 */
#include "model/textarearules.h"

#include <QtTest>

using namespace lumora;

namespace {

enum class Event { OverButton, OverBackground, Focus, Press, Tick, Reset };

// One event and what must follow from it: the text shown afterwards, whether "over.wav" plays and
// what the timer is told (-1 left alone, 0 stopped, otherwise started with that interval).
struct Step {
    Event event = Event::Tick;
    // Read only for pointer and focus events; the other builders leave it at 0.
    int button = 0;
    QString description;
    QString shown;
    bool over = false;
    int timer = -1;
};

const QString Default = QStringLiteral("Welcome");

Step Over(int button, const QString &description, const QString &shown, bool over, int timer = -1)
{
    return {Event::OverButton, button, description, shown, over, timer};
}

Step Focus(int button, const QString &description, const QString &shown, bool over, int timer)
{
    return {Event::Focus, button, description, shown, over, timer};
}

Step Background(const QString &shown, int timer)
{
    return {Event::OverBackground, 0, {}, shown, false, timer};
}

Step Tick(const QString &shown, int timer)
{
    return {Event::Tick, 0, {}, shown, false, timer};
}

// A press by itself changes nothing visible; its effect shows in the focus event that follows.
Step Press(const QString &shown)
{
    return {Event::Press, 0, {}, shown, false, -1};
}

Step Reload()
{
    return {Event::Reset, 0, {}, Default, false, -1};
}

// Calls that hand back no reaction yield an empty one, so every step can go through the same
// checks.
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

// Lets a whole script be the value of a test data column.
Q_DECLARE_METATYPE(QList<Step>)

class TestTextAreaRules : public QObject {
    Q_OBJECT

  private slots:
    void followsEvents_data();
    void followsEvents();
};

void TestTextAreaRules::followsEvents_data()
{
    QTest::addColumn<QList<Step>>("script");

    QTest::newRow("button to button, other description")
        << QList<Step>{Over(0, "A", "A", true), Over(1, "B", "B", true)};
    // Equal descriptions count as no change: the text stays and no sound plays, although the
    // button is another one.
    QTest::newRow("button to button, same description")
        << QList<Step>{Over(0, "A", "A", true), Over(1, "A", "A", false)};
    // Leaving the button starts the 333 countdown but keeps its text. A second background event
    // must not restart it, or a moving pointer would hold the text forever.
    QTest::newRow("onto the background, default after the countdown")
        << QList<Step>{Over(0, "A", "A", true), Background("A", 333), Background("A", -1), Tick(Default, 0)};
    // Returning to the button leaves the timer running, so its tick arrives over the button and
    // must change nothing. The same timer then serves the next move onto the background.
    QTest::newRow("back onto the button before the tick")
        << QList<Step>{Over(0, "A", "A", true), Background("A", 333), Over(0, "A", "A", false),
                       Tick("A", -1),           Background("A", -1),  Tick(Default, 0)};
    // A button with no description acts like the background: silent, and with another text showing
    // it starts the countdown.
    QTest::newRow("button without description") << QList<Step>{
        Over(0, "", Default, false), Over(1, "A", "A", true), Over(0, "", "A", false, 333), Tick(Default, 0)};
    QTest::newRow("background while the default shows") << QList<Step>{Background(Default, -1)};
    // The second focus expects -1 because the five seconds are already running. After the tick has
    // stopped them, the next focus starts them anew.
    QTest::newRow("keyboard focus, silent only the first time")
        << QList<Step>{Focus(2, "A", "A", false, 5000), Focus(1, "B", "B", true, -1), Tick(Default, 0),
                       Focus(2, "A", "A", true, 5000)};
    // This focus is silent and starts no timer, yet it uses up the one silent focus: the next one
    // sounds.
    QTest::newRow("start-up focus on the first button keeps the default text")
        << QList<Step>{Focus(0, "A", Default, false, -1), Focus(1, "B", "B", true, 5000)};
    QTest::newRow("focus turns a running countdown into five seconds")
        << QList<Step>{Over(0, "A", "A", true), Background("A", 333), Focus(1, "B", "B", false, 5000)};
    // The focus brings "C" for the button that already shows "B", so a wrongly taken text would be
    // noticed. The sound plays all the same.
    QTest::newRow("focus on the button under the pointer keeps the text") << QList<Step>{
        Focus(2, "A", "A", false, 5000), Over(1, "B", "B", true), Focus(1, "C", "B", true, -1)};
    QTest::newRow("clicked button gets the focus silently") << QList<Step>{
        Focus(2, "A", "A", false, 5000), Over(1, "B", "B", true), Press("B"), Focus(1, "B", "B", false, -1)};
    // The reset forgets the countdown, hence 5000 and not -1 for the last focus, but not that a
    // first focus has happened, hence the sound.
    QTest::newRow("a new menu keeps the focus sound")
        << QList<Step>{Focus(2, "A", "A", false, 5000), Reload(), Focus(3, "A", "A", true, 5000)};
}

void TestTextAreaRules::followsEvents()
{
    QFETCH(QList<Step>, script);

    TextAreaRules rules;
    rules.reset(Default, Default);
    for (int i = 0; i < script.size(); ++i) {
        const Step &step = script.at(i);
        // Taken before the event, since Apply() changes what shown() returns.
        const QString before = rules.shown();
        const TextAreaReaction reaction = Apply(rules, step);
        const QByteArray where = "step " + QByteArray::number(i);

        QVERIFY2(rules.shown() == step.shown, where + ": shows " + rules.shown().toUtf8());
        // A text must be announced exactly when it differs from the one before. Reset is left out
        // because its text changes without a reaction.
        const bool changed = step.event != Event::Reset && before != step.shown;
        QVERIFY2(reaction.setText == changed, where);
        if (reaction.setText)
            QVERIFY2(reaction.text == step.shown, where);
        QVERIFY2(reaction.playOver == step.over, where);
        QVERIFY2(reaction.timerInterval == step.timer,
                 where + ": timer " + QByteArray::number(reaction.timerInterval));
        // With -1 the earlier interval stays in force, and the step does not say which that is.
        if (step.timer >= 0)
            QVERIFY2(rules.timerInterval() == step.timer, where);
    }
}

QTEST_APPLESS_MAIN(TestTextAreaRules)
#include "test_textarearules.moc"
