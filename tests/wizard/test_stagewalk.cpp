// A long random walk through the wizard's window: Next, Back, edits of the stage shown, text the
// menu file cannot store, the add-another box and Finish without a background, in random order.
// After every step the stages show what the user last gave each button, and the machine holds it.
#include "support_wizardfixture.h"

#include "wizard/model/stagemachine.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <map>
#include <optional>
#include <random>

using namespace lumora;
using namespace lumora::test;
using namespace lumora::wizard;

namespace {

enum class Move { Next, Back, Type, Unstorable, Box, Finish };

// Indexed by the number of a Move in lastMove(), so the names must stay in the order of the
// enumeration.
const char *const MoveNames[] = {"Next", "Back",  "type", "type what the file cannot store, then Next",
                                 "box",  "Finish"};

// The control of a stage that asks for text the menu file holds, or null.
const char *TextControl(int stage)
{
    // The remaining stages return null, which is how pick() knows not to try unstorable text
    // there. text() and setText() rely on a name being returned.
    switch (stage) {
    case 3:
        return "Text2";
    case FirstButtonStage:
        return "Text3";
    case FirstButtonStage + 1:
        return "Text4";
    case FirstButtonStage + 2:
        return "Text6";
    case SettingsStage + 2:
        return "Text7";
    default:
        break;
    }
    return nullptr;
}

// All four values go in with one call of arg, so a percent sign and digit inside a caption or
// command is not taken for a placeholder.
QString Describe(const ButtonFields &fields)
{
    return QStringLiteral("'%1' '%2' '%3' %4")
        .arg(fields.caption, fields.command, fields.description, fields.exits ? "exits" : "remains");
}

// Walks a real window beside a simple model, m_seen, which records what the user gave each button.
// After a move the window and the machine are compared with the model. The choices come from the
// seeded generator alone, so a seed and a step number are enough to repeat a failure.
class WindowWalk {
  public:
    explicit WindowWalk(unsigned seed) : m_random(seed) {}

    // The first broken rule after the move, or nothing.
    std::optional<QString> step()
    {
        m_last = pick();
        // Stage, button and box are read before the move, because the move itself may change them;
        // the checks below need the state the user acted on.
        const int stage = machine().stageAt();
        const int button = machine().buttNo();
        const bool ticked = stage == AddNewStage && built<QAbstractButton>("Check1")->isChecked();
        switch (m_last) {
        case Move::Next:
            m_f.click("Command1_1");
            // The box as the user left it decides where the loop goes.
            if (stage == AddNewStage && machine().stageAt() != (ticked ? FirstButtonStage : SettingsStage))
                return QStringLiteral("Next with the box %1 went to stage %2")
                    .arg(ticked ? "ticked" : "cleared")
                    .arg(machine().stageAt());
            break;
        case Move::Back:
            m_f.click("Command1_0");
            break;
        case Move::Type:
            type(stage, button);
            break;
        case Move::Unstorable:
            // Returns directly because refused() ends with check() itself.
            return refused(stage, button);
        case Move::Box:
            m_f.click("Check1");
            break;
        case Move::Finish:
            m_f.click("Command7");
            // Finish went to stage 1 and made button 0 the current one, with the fields of the
            // button before it. The model has to copy them, or check() would compare button 0 with
            // empty fields.
            if (machine().stageAt() == 1) // the extra pass: the fields are button 0's now
                m_seen[0] = seen(button);
            break;
        }
        return check();
    }

    const char *lastMove() const { return MoveNames[int(m_last)]; }

  private:
    const StageMachine &machine() { return m_f.window().machine(); }

    // A control of a stage built so far, or null.
    template <typename T> T *built(const char *name) { return m_f.window().findChild<T *>(name); }

    Move pick()
    {
        // Mostly forward, so that the walk reaches the 20th button and comes back from it.
        const int stage = machine().stageAt();
        // One roll serves all the tests below, whose order fixes the odds. On the caption stage 0
        // to 19 types, 20 to 69 goes on, 70 to 95 goes back and 96 to 99 tries unstorable text.
        const int roll = int(m_random() % 100);
        if (TextControl(stage) && roll >= 96)
            return Move::Unstorable;
        if (stage >= FirstButtonStage && stage < AddNewStage && roll < 20)
            return Move::Type;
        // The box is left alone when disabled, as on the 20th button, where a click would change
        // nothing.
        if (stage == AddNewStage && built<QAbstractButton>("Check1")->isEnabled() && roll < 8)
            return Move::Box;
        if (stage == FinishStage)
            return roll < 10 ? Move::Finish : Move::Back;
        if (stage == 0)
            return Move::Next;
        return roll < 70 ? Move::Next : Move::Back;
    }

    // Gives the same value to the model and to the control. pick() chooses this move only on the
    // stages from FirstButtonStage up to, but not including, AddNewStage, so the default case is
    // the one with the exit options.
    void type(int stage, int button)
    {
        const int n = int(m_random() % 1000);
        // Creates the button's entry on its first edit; from then on check() compares that button
        // after every move, even while another one is shown.
        ButtonFields &fields = m_seen[button];
        switch (stage) {
        case FirstButtonStage:
            fields.caption = QStringLiteral("&B%1").arg(n);
            built<QLineEdit>("Text3")->setText(fields.caption);
            break;
        case FirstButtonStage + 1:
            fields.command = QStringLiteral("\\c%1.exe").arg(n);
            built<QLineEdit>("Text4")->setText(fields.command);
            break;
        case FirstButtonStage + 2:
            // The line break makes sure that a description of several lines survives the walk.
            fields.description = QStringLiteral("d%1\nline").arg(n);
            built<QPlainTextEdit>("Text6")->setPlainText(fields.description);
            break;
        default:
            fields.exits = (n & 1) != 0;
            built<QAbstractButton>(fields.exits ? "Option3_1" : "Option3_0")->click();
            break;
        }
    }

    // Text the file cannot store on a stage that asks for text: Next names it and stays.
    std::optional<QString> refused(int stage, int button)
    {
        const qsizetype said = m_f.messages.shown.size();
        const QString kept = text(stage);
        setText(stage, kept + QString::fromUtf8("→"));
        m_f.click("Command1_1");
        if (machine().stageAt() != stage || machine().buttNo() != button)
            return QStringLiteral("Next left stage %1 with text the file cannot store").arg(stage);
        if (m_f.messages.shown.size() != said + 1)
            return QStringLiteral("stage %1 said nothing of text the file cannot store").arg(stage);
        // The model was never told of the arrow, so the old text must be back before check()
        // compares the fields.
        setText(stage, kept);
        return check();
    }

    // The lookup by class yields null when the control is no line edit, as with Text6, and the
    // text is then read from the plain text edit. The stage must be one for which TextControl
    // gives a name.
    QString text(int stage)
    {
        if (auto *line = built<QLineEdit>(TextControl(stage)))
            return line->text();
        return built<QPlainTextEdit>(TextControl(stage))->toPlainText();
    }

    void setText(int stage, const QString &text)
    {
        if (auto *line = built<QLineEdit>(TextControl(stage)))
            line->setText(text);
        else
            built<QPlainTextEdit>(TextControl(stage))->setPlainText(text);
    }

    // Looks up without inserting: a button the user never edited counts as having default fields
    // and gets no entry, so the loop over m_seen in check() does not grow by mere reading.
    ButtonFields seen(int button) const
    {
        const auto found = m_seen.find(button);
        return found == m_seen.end() ? ButtonFields() : found->second;
    }

    // The button loop's fields as its stages built so far show them.
    ButtonFields shown()
    {
        ButtonFields fields = seen(machine().buttNo());
        if (auto *caption = built<QLineEdit>("Text3"))
            fields.caption = caption->text();
        if (auto *command = built<QLineEdit>("Text4"))
            fields.command = command->text();
        if (auto *description = built<QPlainTextEdit>("Text6"))
            fields.description = description->toPlainText();
        if (auto *exits = built<QAbstractButton>("Option3_1"))
            fields.exits = exits->isChecked();
        return fields;
    }

    // Returns the first disagreement. Inside the button loop the controls are compared with the
    // model, outside it the machine's current fields are, and in both cases the stored answers of
    // the other edited buttons follow.
    std::optional<QString> check()
    {
        const StageMachine &m = machine();
        const int stage = m.stageAt();
        const int button = m.buttNo();
        const bool inLoop = stage >= FirstButtonStage && stage <= AddNewStage;
        if (inLoop && !(shown() == seen(button)))
            return QStringLiteral("stage %1 of button %2 shows %3, not %4")
                .arg(stage)
                .arg(button)
                .arg(Describe(shown()), Describe(seen(button)));
        if (!inLoop && !(m.fields() == seen(button)))
            return QStringLiteral("on stage %1 the machine holds %2 for button %3, not %4")
                .arg(stage)
                .arg(Describe(m.fields()))
                .arg(button)
                .arg(Describe(seen(button)));
        for (const auto &[i, fields] : m_seen) {
            // The current button is skipped because its live fields were compared above.
            if (i != button && !(LoadedFields(m.answer(i)) == fields))
                return QStringLiteral("button %1 holds %2, not %3")
                    .arg(i)
                    .arg(Describe(LoadedFields(m.answer(i))), Describe(fields));
        }
        // After a click on the box it shows the user's choice rather than what the machine
        // proposed, so it is compared only after other moves. This needs m_last to be set before
        // the move, as step() does.
        if (stage == AddNewStage && m_last != Move::Box) {
            auto *box = built<QAbstractButton>("Check1");
            if (box->isChecked() != m.addAnother().ticked || box->isEnabled() != m.addAnother().enabled)
                return QStringLiteral("the box of button %1 on arrival does not show the machine's")
                    .arg(button);
            if (built<QLabel>("Label1_31")->text() != ButtonCountText(button))
                return QStringLiteral("the count of button %1 reads '%2'")
                    .arg(button)
                    .arg(built<QLabel>("Label1_31")->text());
        }
        return std::nullopt;
    }

    std::mt19937 m_random;
    WizardFixture m_f;
    std::map<int, ButtonFields> m_seen; // what the user last gave each button
    Move m_last = Move::Next;
};

} // namespace

// Runs the walk for three fixed seeds, so each run of the tests takes the same steps.
class TestStageWalk : public QObject {
    Q_OBJECT

  private slots:
    void aLongRandomWalk_data()
    {
        QTest::addColumn<unsigned>("seed");
        for (const unsigned seed : {5u, 27u, 1999u}) {
            QTest::newRow(qPrintable(QString::number(seed))) << seed;
        }
    }

    void aLongRandomWalk()
    {
        QFETCH(unsigned, seed);
        WindowWalk walk(seed);
        // Stops at the first broken rule, since later steps would only repeat its effects. The
        // message gives seed, step and move, which is what it takes to replay the walk.
        for (int step = 1; step <= 4000; ++step) {
            if (const std::optional<QString> broken = walk.step()) {
                QFAIL(qPrintable(QStringLiteral("seed %1, step %2 (%3): %4")
                                     .arg(seed)
                                     .arg(step)
                                     .arg(QLatin1String(walk.lastMove()), *broken)));
            }
        }
    }
};

QTEST_MAIN(TestStageWalk)
#include "test_stagewalk.moc"
