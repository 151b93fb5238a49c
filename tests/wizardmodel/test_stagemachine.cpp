#include "wizard/model/stagecaption.h"
#include "wizard/model/stagemachine.h"

#include <QCoreApplication>
#include <QTest>

#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <random>
#include <vector>

using namespace lumora;
using namespace lumora::wizard;

namespace {

// Plays a script on a started machine: "n" Next, "b" Back, "x" clears the add-another box,
// "=Text" types Text into the caption field of the button shown, "*N" repeats the next token N
// times.
StageMachine Played(const QString &script)
{
    StageMachine machine;
    machine.start();
    // Stands for the input fields on screen. The machine sees typed text when the next move hands
    // these fields over, as it would with a real page.
    ButtonFields shown = machine.fields();
    const QStringList tokens = script.split(u' ', Qt::SkipEmptyParts);
    for (int i = 0; i < tokens.size(); ++i) {
        int times = 1;
        QString token = tokens.at(i);
        if (token.startsWith(u'*')) {
            times = token.mid(1).toInt();
            // Takes the token after "*N" and moves the outer loop past it, so it is not played
            // once more. A script must not end in "*N".
            token = tokens.at(++i);
        }
        for (int k = 0; k < times; ++k) {
            if (token == QLatin1String("n")) {
                machine.next(shown);
            } else if (token == QLatin1String("b")) {
                machine.back(shown);
            } else if (token == QLatin1String("x")) {
                machine.setAddAnother(false);
            } else if (token.startsWith(u'=')) {
                shown.caption = token.mid(1);
                // Skips the reload below, which would replace the typed caption with the stored
                // one before a move has handed it to the machine.
                continue;
            }
            shown = machine.fields();
        }
    }
    return machine;
}

// The stored captions of buttons 1 to the last one that holds any.
QString StoredCaptions(const StageMachine &machine)
{
    QStringList captions;
    // Starts at 1 because entry 0 belongs to the extra pass as button 0.
    for (int i = 1; i < StageMachine::AnswerCount; ++i) {
        captions.append(QString::fromStdU16String(machine.answer(i).caption));
    }
    // Drops empty captions from the end alone; one between two filled buttons stays and shows as
    // two commas in a row.
    while (!captions.isEmpty() && captions.last().isEmpty()) {
        captions.removeLast();
    }
    return captions.join(u',');
}

QString Box(const StageMachine &machine)
{
    return QStringLiteral("%1%2").arg(machine.addAnother().ticked ? "ticked" : "cleared",
                                      machine.addAnother().enabled ? "" : " disabled");
}

} // namespace

class TestStageMachine : public QObject {
    Q_OBJECT

  private slots:
    void transitions_data();
    void transitions();
    void startUp();
    void answersRoundTrip();
    void texts();
    void aLongRandomWalk();
};

void TestStageMachine::transitions_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("stage");
    QTest::addColumn<int>("buttNo");
    QTest::addColumn<int>("maxButt");
    QTest::addColumn<QString>("shownCaption");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("stored");

    // From stage 0, four Nexts reach button 1's caption stage, eight its "Add New" stage, and
    // each five more the next button's: 103 reach the 20th button's "Add New" stage.
    QTest::newRow("Next walks to the first button") << "*4 n" << 4 << 1 << -1 << ""
                                                    << "ticked"
                                                    << "";
    QTest::newRow("stage 8 of button 1, box ticked") << "*8 n" << 8 << 1 << -1 << ""
                                                     << "ticked"
                                                     << "";
    QTest::newRow("Next on 8 ticked: button 2, empty fields") << "*4 n =A *5 n" << 4 << 2 << -1 << ""
                                                              << "ticked"
                                                              << "A";
    QTest::newRow("Next on 8 cleared: stage 9 sets MaxButt") << "*4 n =A *4 n x n" << 9 << 1 << 1 << "A"
                                                             << "cleared"
                                                             << "A";
    QTest::newRow("Back on button 1's caption stage goes to 3 and stores")
        << "*4 n =A b" << 3 << 1 << -1 << "A"
        << "ticked"
        << "A";
    QTest::newRow("Back on button 3's caption: stage 8 of button 2 with its answers")
        << "*4 n =A *5 n =B *5 n =C b" << 8 << 2 << -1 << "B"
        << "ticked"
        << "A,B,C";
    QTest::newRow("Back from 9 to the last button: its box is cleared")
        << "*4 n =A *5 n =B *4 n x n b" << 8 << 2 << 2 << "B"
        << "cleared"
        << "A,B";
    QTest::newRow("a button before the last ticks the box again")
        << "*4 n =A *5 n =B *4 n x n *6 b" << 8 << 1 << 2 << "A"
        << "ticked"
        << "A,B";
    QTest::newRow("back into the loop and forward again keeps every answer")
        << "*4 n =A *5 n =B *4 n x n *10 b *10 n" << 9 << 2 << 2 << "B"
        << "cleared"
        << "A,B";
    QTest::newRow("a changed answer on the way back is kept")
        << "*4 n =A *5 n =B *4 n x n *9 b =Z *9 n" << 9 << 2 << 2 << "B"
        << "cleared"
        << "Z,B";
    QTest::newRow("the 20th button: the box cleared and disabled") << "*103 n" << 8 << 20 << -1 << ""
                                                                   << "cleared disabled"
                                                                   << "";
    QTest::newRow("Next on the 20th button's stage 8 leaves the loop") << "*104 n" << 9 << 20 << 20 << ""
                                                                       << "cleared disabled"
                                                                       << "";
    // Back from the 20th button's stage 8 to the 19th's: its box leads on to the 20th again.
    QTest::newRow("before the 20th button the box is ticked and enabled again")
        << "*103 n *5 b" << 8 << 19 << -1 << ""
        << "ticked"
        << "";
    QTest::newRow("the same after the loop was left with 20 buttons") << "*104 n *6 b" << 8 << 19 << 20 << ""
                                                                      << "ticked"
                                                                      << "";
    QTest::newRow("and Next from there reaches the 20th button with its answer")
        << "*99 n =T *4 n *5 b n" << 4 << 20 << -1 << "T"
        << "ticked"
        << ",,,,,,,,,,,,,,,,,,,T";
    QTest::newRow("leaving the loop again keeps all 20 buttons") << "*104 n *6 b *6 n" << 9 << 20 << 20 << ""
                                                                 << "cleared disabled"
                                                                 << "";
    QTest::newRow("Back is impossible on 0, Next on 13") << "b *8 n x *10 n" << 13 << 1 << 1 << ""
                                                         << "cleared"
                                                         << "";
}

void TestStageMachine::transitions()
{
    QFETCH(QString, script);
    const StageMachine machine = Played(script);
    // QTEST fetches the expected value from the named column itself, which is why just the script
    // needs a QFETCH.
    QTEST(machine.stageAt(), "stage");
    QTEST(machine.buttNo(), "buttNo");
    QTEST(machine.maxButt(), "maxButt");
    QTEST(machine.fields().caption, "shownCaption");
    QTEST(Box(machine), "box");
    QTEST(StoredCaptions(machine), "stored");
    // Each script has at least one Next that moves the machine, and that alone marks it as
    // changed.
    QVERIFY(machine.dirty());
}

void TestStageMachine::startUp()
{
    StageMachine machine;
    QCOMPARE(machine.stageAt(), NoStage);
    machine.start();
    QCOMPARE(machine.stageAt(), 0);
    QCOMPARE(machine.buttNo(), 1);
    QCOMPARE(machine.maxButt(), -1);
    // Starting does not count as a change; the first move does.
    QVERIFY(!machine.dirty());
    QCOMPARE(StageCaption(machine.stageAt()), QStringLiteral("Setup Wizard - Step 0 of 13"));

    // Finish without a background: an extra pass as button 0, from stage 1; its stage 8 leads on
    // to button 1 with button 1's answers.
    StageMachine finished = Played("*4 n =A *4 n x *5 n");
    QCOMPARE(finished.stageAt(), FinishStage);
    // The script ended on stage 13 with button 1 as the last one. This call goes back to stage 1
    // and keeps the stored answers.
    finished.returnToBackground(finished.fields());
    QCOMPARE(finished.stageAt(), 1);
    QCOMPARE(finished.buttNo(), 0);
    // Seven Nexts lead from stage 1 to stage 8, all as button 0.
    for (int i = 0; i < 7; ++i) {
        finished.next(finished.fields());
    }
    QCOMPARE(finished.stageAt(), AddNewStage);
    // The script had cleared the box on button 1. It must be ticked again here, or the next press
    // would leave the loop for stage 9 and pass over button 1.
    QVERIFY(finished.addAnother().ticked);
    finished.next(finished.fields());
    QCOMPARE(finished.buttNo(), 1);
    QCOMPARE(finished.fields().caption, QStringLiteral("A"));
}

void TestStageMachine::answersRoundTrip()
{
    // Every field of a button lands in its record, the argument always empty, and comes back.
    const ButtonFields fields{"&Start", "\\setup.exe", "Line one\nLine two", true};
    const MenuButton stored = StoredAnswer(fields);
    QCOMPARE(stored.exitFlag, 1);
    QVERIFY(stored.argument.empty());
    QCOMPARE(LoadedFields(stored), fields);
    // A box left unticked is stored as 0, the counterpart of the 1 above.
    QCOMPARE(StoredAnswer(ButtonFields{}).exitFlag, 0);
}

void TestStageMachine::texts()
{
    QCOMPARE(PanelCaption(4, 3), QStringLiteral("Button 3 - Caption"));
    QCOMPARE(PanelCaption(7, 12), QStringLiteral("Button 12 - Termination"));
    // Stage 8 belongs to the buttons as a whole, so its caption leaves out the number 3 passed in.
    QCOMPARE(PanelCaption(8, 3), QStringLiteral("Buttons - Add New"));
    QCOMPARE(ButtonCountText(2), QStringLiteral("You now have a total of 2 of buttons on this menu."));
}

namespace {

// The random walk's length and seed: fixed in CI, --seed N and --steps N for long runs.
unsigned WalkSeed = 27;
int WalkSteps = 20000;

// What a user does to the stages: Next and Back, typing into the fields of a button stage,
// ticking or clearing the box of stage 8, and Finish without a background on stage 13.
enum class Move { Next, Back, Type, Box, FinishWithoutBackground };

const char *MoveName(Move move)
{
    switch (move) {
    case Move::Next:
        return "Next";
    case Move::Back:
        return "Back";
    case Move::Type:
        return "type";
    case Move::Box:
        return "box";
    case Move::FinishWithoutBackground:
        return "Finish without a background";
    }
    return "?";
}

// A walker that keeps, beside the machine, what the user last saw in each button's fields, and
// checks after every move what must always hold.
class Walk {
  public:
    explicit Walk(unsigned seed) : m_random(seed) { m_machine.start(); }

    // The first broken rule after the move, or nothing.
    std::optional<QString> step()
    {
        const Move move = pick();
        m_last = move;
        const int stageBefore = m_machine.stageAt();
        const int buttonBefore = m_machine.buttNo();
        const int maxBefore = m_machine.maxButt();
        switch (move) {
        case Move::Next:
            m_machine.next(m_shown);
            break;
        case Move::Back:
            m_machine.back(m_shown);
            break;
        case Move::Type:
            m_shown = typed();
            m_seen[m_machine.buttNo()] = m_shown;
            return check(stageBefore, buttonBefore, maxBefore);
        case Move::Box: {
            const bool ticked = (m_random() & 1) != 0;
            m_machine.setAddAnother(ticked);
            m_clearedByUser = !ticked;
            return check(stageBefore, buttonBefore, maxBefore);
        }
        case Move::FinishWithoutBackground:
            m_seen[0] = m_shown; // the fields stay as they were, now button 0's
            m_machine.returnToBackground(m_shown);
            break;
        }
        std::optional<QString> broken = check(stageBefore, buttonBefore, maxBefore);
        m_shown = m_machine.fields();
        if (m_machine.stageAt() != stageBefore)
            m_clearedByUser = false;
        return broken;
    }

    const char *lastMove() const { return MoveName(m_last); }

  private:
    Move pick()
    {
        // Mostly forward, so the walk reaches the 20th button and comes back from it.
        const int stage = m_machine.stageAt();
        const int roll = int(m_random() % 100);
        if (stage >= FirstButtonStage && stage < AddNewStage && roll < 15)
            return Move::Type;
        if (stage == AddNewStage && m_machine.addAnother().enabled && roll < 8)
            return Move::Box;
        if (stage == FinishStage && roll < 5)
            return Move::FinishWithoutBackground;
        return roll < 68 ? Move::Next : Move::Back;
    }

    ButtonFields typed()
    {
        const int n = int(m_random() % 1000);
        ButtonFields fields;
        fields.caption = QStringLiteral("B%1").arg(n);
        fields.command = QStringLiteral("\\c%1.exe").arg(n);
        fields.description = QStringLiteral("d%1\nline").arg(n);
        fields.exits = (n & 1) != 0;
        return fields;
    }

    std::optional<QString> check(int stageBefore, int buttonBefore, int maxBefore) const
    {
        const int stage = m_machine.stageAt();
        const int button = m_machine.buttNo();
        if (stage < 0 || stage > FinishStage)
            return QStringLiteral("stage %1 out of range").arg(stage);
        if (button < 0 || button > MaxButtons)
            return QStringLiteral("button %1 out of range").arg(button);
        if (!m_machine.dirty())
            return QStringLiteral("not changed after a move");
        // The number of buttons drops only when the user clears the box of an earlier button.
        if (stageBefore == AddNewStage && stage == SettingsStage && !m_clearedByUser &&
            m_machine.maxButt() < maxBefore) {
            return QStringLiteral("the menu went from %1 buttons to %2 without the box cleared by the user")
                .arg(maxBefore)
                .arg(m_machine.maxButt());
        }
        if (button != buttonBefore && m_last != Move::FinishWithoutBackground &&
            !(stageBefore == AddNewStage && stage == FirstButtonStage && button == buttonBefore + 1) &&
            !(stageBefore == FirstButtonStage && stage == AddNewStage && button == buttonBefore - 1)) {
            return QStringLiteral("button %1 became %2 from stage %3 to %4")
                .arg(buttonBefore)
                .arg(button)
                .arg(stageBefore)
                .arg(stage);
        }
        // Every button leads on to another but the 20th.
        if (stage == AddNewStage && m_machine.addAnother().enabled != (button < MaxButtons))
            return QStringLiteral("the box of button %1 is %2")
                .arg(button)
                .arg(m_machine.addAnother().enabled ? "enabled" : "disabled");
        // Each button's answers survive every move: the shown ones and the stored ones.
        const auto seen = [this](int i) {
            const auto found = m_seen.find(i);
            return found == m_seen.end() ? ButtonFields() : found->second;
        };
        if (m_last != Move::Type && !(m_machine.fields() == seen(button)))
            return QStringLiteral("button %1 shows '%2', not '%3'")
                .arg(button)
                .arg(m_machine.fields().caption, seen(button).caption);
        for (const auto &[i, fields] : m_seen) {
            if (i != button && !(LoadedFields(m_machine.answer(i)) == fields))
                return QStringLiteral("button %1 holds '%2', not '%3'")
                    .arg(i)
                    .arg(QString::fromStdU16String(m_machine.answer(i).caption), fields.caption);
        }
        return std::nullopt;
    }

    std::mt19937 m_random;
    StageMachine m_machine;
    ButtonFields m_shown;
    std::map<int, ButtonFields> m_seen; // what the user last saw of each button
    bool m_clearedByUser = false;       // on this visit of stage 8
    Move m_last = Move::Next;
};

} // namespace

// A long random walk through the stages; what must always hold is checked after every move.
void TestStageMachine::aLongRandomWalk()
{
    Walk walk(WalkSeed);
    for (int step = 1; step <= WalkSteps; ++step) {
        if (const std::optional<QString> broken = walk.step()) {
            QFAIL(qPrintable(QStringLiteral("seed %1, step %2 (%3): %4")
                                 .arg(WalkSeed)
                                 .arg(step)
                                 .arg(QLatin1String(walk.lastMove()), *broken)));
        }
    }
}

// QtTest's own options, and --seed N and --steps N for the random walk.
int main(int argc, char *argv[])
{
    std::vector<char *> passed{argv[0]};
    for (int i = 1; i < argc; ++i) {
        const bool seed = std::strcmp(argv[i], "--seed") == 0;
        const bool steps = std::strcmp(argv[i], "--steps") == 0;
        if ((seed || steps) && i + 1 < argc) {
            const long value = std::strtol(argv[++i], nullptr, 10);
            if (seed)
                WalkSeed = unsigned(value);
            else
                WalkSteps = int(value);
        } else {
            passed.push_back(argv[i]);
        }
    }
    QCoreApplication app(argc, argv);
    TestStageMachine test;
    return QTest::qExec(&test, int(passed.size()), passed.data());
}
#include "test_stagemachine.moc"
