#include "wizard/model/stagecaption.h"
#include "wizard/model/stagemachine.h"

#include <QTest>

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
    ButtonFields shown = machine.fields();
    const QStringList tokens = script.split(u' ', Qt::SkipEmptyParts);
    for (int i = 0; i < tokens.size(); ++i) {
        int times = 1;
        QString token = tokens.at(i);
        if (token.startsWith(u'*')) {
            times = token.mid(1).toInt();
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
    for (int i = 1; i < StageMachine::AnswerCount; ++i) {
        captions.append(QString::fromStdU16String(machine.answer(i).caption));
    }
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
    QTEST(machine.stageAt(), "stage");
    QTEST(machine.buttNo(), "buttNo");
    QTEST(machine.maxButt(), "maxButt");
    QTEST(machine.fields().caption, "shownCaption");
    QTEST(Box(machine), "box");
    QTEST(StoredCaptions(machine), "stored");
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
    QVERIFY(!machine.dirty());
    QCOMPARE(StageCaption(machine.stageAt()), QStringLiteral("Setup Wizard - Step 0 of 13"));

    // Finish without a background: an extra pass as button 0, from stage 1; its stage 8 leads on
    // to button 1 with button 1's answers.
    StageMachine finished = Played("*4 n =A *4 n x *5 n");
    QCOMPARE(finished.stageAt(), FinishStage);
    finished.returnToBackground(finished.fields());
    QCOMPARE(finished.stageAt(), 1);
    QCOMPARE(finished.buttNo(), 0);
    for (int i = 0; i < 7; ++i) {
        finished.next(finished.fields());
    }
    QCOMPARE(finished.stageAt(), AddNewStage);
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
    QCOMPARE(StoredAnswer(ButtonFields{}).exitFlag, 0);
}

void TestStageMachine::texts()
{
    QCOMPARE(PanelCaption(4, 3), QStringLiteral("Button 3 - Caption"));
    QCOMPARE(PanelCaption(7, 12), QStringLiteral("Button 12 - Termination"));
    QCOMPARE(PanelCaption(8, 3), QStringLiteral("Buttons - Add New"));
    QCOMPARE(ButtonCountText(2), QStringLiteral("You now have a total of 2 of buttons on this menu."));
}

QTEST_GUILESS_MAIN(TestStageMachine)
#include "test_stagemachine.moc"
