/*
 * Drives the three dialogs directly, with no document or editor behind them, through the controls
 * a user would touch. A test builds a dialog from plain values, finds controls by object name,
 * changes or clicks them, then reads the outcome from the dialog and from the scripted messages
 * and input that stand in for real boxes. Answers must be queued before the click that asks for
 * them. A dialog is shown just where focus, visibility, placement or a modal card matters;
 * elsewhere it works hidden. For the text format dialog result() gives the edited fields, while
 * for the button dialog it is the usual QDialog code.
 */
#include "authoring/textinput.h"
#include "editor/dialogs/buttonpropertiesdialog.h"
#include "editor/dialogs/dialogtexts.h"
#include "editor/dialogs/openmenudialog.h"
#include "editor/dialogs/textformatdialog.h"

#include "tests/support/scriptedinput.h"
#include "tests/support/scriptedmessages.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

using namespace lumora;
using lumora::test::ScriptedInput;
using lumora::test::ScriptedMessages;

namespace {

// Searches the whole widget tree by type and object name. A missing child ends the run through
// qFatal, because QVERIFY returns without a value and so cannot be used in a function that returns
// a pointer. Callers may therefore use the result without a null check.
template <typename T> T *Child(QWidget &parent, const QString &name)
{
    T *child = parent.findChild<T *>(name);
    if (!child) {
        qFatal("no child %s", qPrintable(name));
    }
    return child;
}

// click() runs the connected slots before it returns, so the outcome can be checked on the next
// line. If the button opens a modal window, the call comes back after that window has closed.
void Click(QWidget &parent, const QString &button)
{
    Child<QPushButton>(parent, button)->click();
}

// In order: caption, command, argument, description, exit tick. The tick starts off, so that
// setting it in a test is a real change, and the description has the CR LF line break of a menu.
const ButtonPropertyFields Filled{"&Setup", "\\setup.exe", "/s", "Installs it.\r\nNow.", false};

} // namespace

class TestDialogWidgets : public QObject {
    Q_OBJECT

  private slots:
    void buttonDialogShowsTheFields();
    void buttonDialogOkReplacesSlashesAndStores();
    void buttonDialogNoSelectsTheCommand();
    void buttonDialogCancelAfterChangingEveryField();
    void buttonDialogQuickInfoAndHelp();
    void buttonDialogPlacedAtTheRightEdge();
    void buttonDialogKeepsVeryLongTexts();
    void buttonDialogTabGoesFieldToField();
    void textFormatSizeList_data();
    void textFormatSizeList();
    void textFormatOpensInTheMenusStyle_data();
    void textFormatOpensInTheMenusStyle();
    void textFormatColourInput_data();
    void textFormatColourInput();
    void textFormatProposesTheMenusColour();
    void textFormatSampleShowsTheShownText();
    void openDialogSelection_data();
    void openDialogSelection();
};

void TestDialogWidgets::buttonDialogShowsTheFields()
{
    ScriptedMessages messages;
    ButtonPropertiesDialog dialog({"Go", "\\a.exe", "x", "Line one\r\nLine two", true}, messages);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Button Properties"));
    QCOMPARE(Child<QLineEdit>(dialog, "Text1_0")->text(), QStringLiteral("Go"));
    QCOMPARE(Child<QLineEdit>(dialog, "Text1_1")->text(), QStringLiteral("\\a.exe"));
    QCOMPARE(Child<QLineEdit>(dialog, "Text1_2")->text(), QStringLiteral("x"));
    QVERIFY(Child<QCheckBox>(dialog, "Check1")->isChecked());
    QCOMPARE(Child<QCheckBox>(dialog, "Check1")->text(),
             QStringLiteral("Exit Lumora when this button is clicked."));
    // The description keeps its line breaks as the menu holds them.
    QCOMPARE(dialog.fields().description, QStringLiteral("Line one\r\nLine two"));
    // Each direct child that can take focus needs an accessible name. Push buttons and check boxes
    // are left out because their own text names them. The parent test skips inner parts of a
    // control, such as the viewport of the description box.
    for (QWidget *control : dialog.findChildren<QWidget *>()) {
        if (control->focusPolicy() != Qt::NoFocus && !qobject_cast<QPushButton *>(control) &&
            !qobject_cast<QCheckBox *>(control) && control->parentWidget() == &dialog) {
            QVERIFY2(!control->accessibleName().isEmpty(), qPrintable(control->objectName()));
        }
    }
}

void TestDialogWidgets::buttonDialogOkReplacesSlashesAndStores()
{
    // No answers are queued: this command must pass OK without a question.
    ScriptedMessages messages;
    ButtonPropertiesDialog dialog(Filled, messages);
    // Mixed slashes on purpose: the leading backslash stays and the two forward slashes must both
    // be turned, giving \setup\disk1\setup.exe.
    Child<QLineEdit>(dialog, "Text1_1")->setText("\\setup/disk1/setup.exe");
    Click(dialog, "Command1");
    QVERIFY(messages.shown.isEmpty());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.fields().command, QStringLiteral("\\setup\\disk1\\setup.exe"));
}

void TestDialogWidgets::buttonDialogNoSelectsTheCommand()
{
    // One No for each of the two presses of OK below.
    ScriptedMessages messages({MessageAnswer::No, MessageAnswer::No});
    ButtonPropertiesDialog dialog(Filled, messages);
    // Focus and visibility mean something only for a window on screen, so the dialog is shown and
    // waited for.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QLineEdit *command = Child<QLineEdit>(dialog, "Text1_1");

    // No leading backslash, so OK asks about the path. After No the dialog must stay open with the
    // whole command selected, ready to be typed over.
    command->setText("lumo/02.ini");
    Click(dialog, "Command1");
    QCOMPARE(messages.titles(), QStringList{"No Path Information"});
    QVERIFY(dialog.isVisible());
    QCOMPARE(command->text(), QStringLiteral("lumo\\02.ini")); // replaced before the question
    QCOMPARE(command->selectedText(), command->text());
    QVERIFY(command->hasFocus());

    // An empty command leads to a different question. Focus is moved to the caption first;
    // otherwise it would still be in the command box from the step before and the focus check
    // would prove nothing.
    command->clear();
    Child<QLineEdit>(dialog, "Text1_0")->setFocus();
    Click(dialog, "Command1");
    QCOMPARE(messages.titles().last(), QStringLiteral("No Command Information"));
    QVERIFY(dialog.isVisible());
    QVERIFY(command->hasFocus());
    // Rejected is zero, which is also the value a QDialog starts with, so this says that neither
    // press of OK accepted the dialog.
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

void TestDialogWidgets::buttonDialogCancelAfterChangingEveryField()
{
    ScriptedMessages messages;
    ButtonPropertiesDialog dialog(Filled, messages);
    for (const char *name : {"Text1_0", "Text1_1", "Text1_2"}) {
        Child<QLineEdit>(dialog, name)->setText("changed");
    }
    Child<QPlainTextEdit>(dialog, "Text1_3")->setPlainText("changed");
    Child<QCheckBox>(dialog, "Check1")->setChecked(true);
    // The command is now "changed", without a leading backslash, yet Cancel must close without a
    // question. The empty message list is the stronger check here, as Rejected is also the
    // starting result.
    Click(dialog, "Command3");
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(messages.shown.isEmpty());
}

void TestDialogWidgets::buttonDialogQuickInfoAndHelp()
{
    ScriptedMessages messages;
    ButtonPropertiesDialog dialog(Filled, messages);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // The signals are emitted by hand, which saves finding the link's position inside the label.
    // The comparison below covers the full messages and their order.
    emit Child<QLabel>(dialog, "Label8")->linkActivated("#");
    emit Child<QLabel>(dialog, "Label3")->linkActivated("#");
    QCOMPARE(messages.shown, (QList<Message>{CommandQuickInfoMessage(), ArgumentQuickInfoMessage()}));

    QString cardTitle;
    QRect cardFrame;
    QStringList frames;
    // Must be armed before Command2 is clicked: the card runs modally, so that click returns after
    // the card has closed. The timer fires inside the card's own event loop, copies what is to be
    // checked into locals, and closes the card so that the test can go on.
    QTimer::singleShot(200, [&] {
        QWidget *card = QApplication::activeModalWidget();
        cardTitle = card->windowTitle();
        cardFrame = card->frameGeometry();
        for (const char *frame : {"Frame1", "Frame2", "Frame3", "Frame4", "Frame5", "Frame6"}) {
            // The title is read as a property, so the test need not know the class of the frames.
            frames.append(card->findChild<QWidget *>(frame)->property("title").toString());
        }
        Click(*card, "Command1");
    });
    Click(dialog, "Command2");
    QCOMPARE(cardTitle, QStringLiteral("Quick Command Card"));
    QCOMPARE(frames,
             (QStringList{"INI File", "File", "Program", "Directory", "Internet Site", "Exit Button"}));
    // right() is the last pixel column inside a rectangle, on both sides of the comparison. On a
    // screen 1920 wide starting at 0 that is 1919, so the card's frame must end at 1914. The full
    // screen is meant, not the area left free by a task bar.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QCOMPARE(cardFrame.top(), screen.top() + 5);
    QCOMPARE(cardFrame.right(), screen.right() - 5);
    QVERIFY(dialog.isVisible()); // the dialog stays open behind the card
}

void TestDialogWidgets::buttonDialogPlacedAtTheRightEdge()
{
    ScriptedMessages messages;
    ButtonPropertiesDialog dialog(Filled, messages);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Lets pending window events run before the frame is measured.
    QTest::qWait(20);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QRect frame = dialog.frameGeometry();
    QCOMPARE(frame.right(), screen.right() - 5);
    // Centres are whole pixels, so an odd and an even height may round one pixel apart.
    QVERIFY(qAbs(frame.center().y() - screen.center().y()) <= 1);
}

void TestDialogWidgets::buttonDialogKeepsVeryLongTexts()
{
    // Longer than a line box holds by default, and as long as a reader takes of one line.
    const QString longLine(64 * 1024, QLatin1Char('c'));
    // The command has 65537 characters, one more than the limit, and is cut to 65536. Caption and
    // argument fit exactly. The description, two such lines with a CR LF or 131074 characters,
    // must come back whole, so the limit of the line boxes does not hold for it.
    const ButtonPropertyFields fields{longLine, "\\" + longLine, longLine, longLine + "\r\n" + longLine,
                                      true};
    ScriptedMessages messages;
    ButtonPropertiesDialog dialog(fields, messages);
    Click(dialog, "Command1");
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    const ButtonPropertyFields kept = dialog.fields();
    QCOMPARE(kept.caption, fields.caption);
    QCOMPARE(kept.command.size(), 64 * 1024); // the backslash and all but the last character
    QCOMPARE(kept.argument, fields.argument);
    QCOMPARE(kept.description, fields.description);
}

void TestDialogWidgets::buttonDialogTabGoesFieldToField()
{
    ScriptedMessages messages;
    ButtonPropertiesDialog dialog(Filled, messages);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // The first entry is where focus lands on opening, before a key is pressed.
    QStringList visited{QApplication::focusWidget()->objectName()};
    for (int i = 0; i < 4; ++i) {
        // The key goes to whichever control has focus at that moment. The fourth Tab is sent to
        // the description box, which must pass focus on to the check box instead of inserting a
        // tab character.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited.append(QApplication::focusWidget()->objectName());
    }
    QCOMPARE(visited, (QStringList{"Text1_0", "Text1_1", "Text1_2", "Text1_3", "Check1"}));
}

void TestDialogWidgets::textFormatSizeList_data()
{
    QTest::addColumn<double>("size");
    QTest::addColumn<QString>("listed");
    QTest::addColumn<double>("okSize");
    QTest::newRow("9") << 9.0 << "9" << 9.0;
    // A size between two entries is moved to a listed one, and OK then gives that size: 8.5
    // becomes 9. A size the list does not hold, such as 100, leaves the selection empty and falls
    // back to 8.25.
    QTest::newRow("8.5") << 8.5 << "9" << 9.0;
    QTest::newRow("100: nothing selected, OK gives 8.25") << 100.0 << "" << 8.25;
}

void TestDialogWidgets::textFormatSizeList()
{
    QFETCH(double, size);
    ScriptedMessages messages;
    ScriptedInput input;
    TextFormatFields format;
    format.look.points = size;
    TextFormatDialog dialog(format, "Hello", messages, input);
    QComboBox *list = Child<QComboBox>(dialog, "Combo1");
    QCOMPARE(list->count(), 69);
    QCOMPARE(list->itemText(0), QStringLiteral("4"));
    // QTEST compares with the named column of the current row, so "listed" and "okSize" need no
    // QFETCH.
    QTEST(list->currentText(), "listed");
    QTEST(dialog.result().look.points, "okSize");
    // The sample must be drawn in the size OK would give, also in the row for 100, where both are
    // 8.25.
    QCOMPARE(Child<QLabel>(dialog, "Label2")->font().pointSizeF(), dialog.result().look.points);
}

void TestDialogWidgets::textFormatOpensInTheMenusStyle_data()
{
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<bool>("underline");
    QTest::addColumn<QString>("option");
    // The number of the option counts bold as 1 and italic as 2, so both give 3 and neither gives
    // 0. Underline has its own check box and is mixed across the rows to show that it does not
    // depend on the style.
    QTest::newRow("both") << true << true << false << "oStyle_3";
    QTest::newRow("italic") << false << true << true << "oStyle_2";
    QTest::newRow("bold") << true << false << false << "oStyle_1";
    QTest::newRow("normal") << false << false << true << "oStyle_0";
}

void TestDialogWidgets::textFormatOpensInTheMenusStyle()
{
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    QFETCH(bool, underline);
    QFETCH(QString, option);
    ScriptedMessages messages;
    ScriptedInput input;
    // 12 points is a listed size, which the unchanged result below relies on: a size outside the
    // list would come back different.
    const TextFormatFields format{"Welcome\r\nHave fun", TextLook{12, bold, italic, underline, 10, 20, 30}};
    TextFormatDialog dialog(format, "Welcome", messages, input);
    QVERIFY(Child<QRadioButton>(dialog, option)->isChecked());
    QCOMPARE(Child<QCheckBox>(dialog, "Check1")->isChecked(), underline);
    const QFont sample = Child<QLabel>(dialog, "Label2")->font();
    QCOMPARE(sample.bold(), bold);
    QCOMPARE(sample.italic(), italic);
    QCOMPARE(sample.underline(), underline);
    QCOMPARE(sample.family(), QStringLiteral("Arial"));
    // OK at once gives the menu's format back as it was.
    QCOMPARE(dialog.result(), format);

    // Option 3 must set both flags from whichever style the row began with; in the row "both" it
    // is already chosen and the click leaves it so. The check box is toggled, hence the negated
    // underline.
    Child<QRadioButton>(dialog, "oStyle_3")->click();
    Child<QCheckBox>(dialog, "Check1")->click();
    QCOMPARE(dialog.result().look.bold, true);
    QCOMPARE(dialog.result().look.italic, true);
    QCOMPARE(dialog.result().look.underline, !underline);
}

void TestDialogWidgets::textFormatColourInput_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("red");
    QTest::addColumn<bool>("refused");
    // Halves go to the even neighbour: 12.5 gives 12 and 13.5 gives 14. This differs from the size
    // list, where 8.5 gives 9.
    QTest::newRow("12.5") << "12.5" << 12 << false;
    QTest::newRow("13.5") << "13.5" << 14 << false;
    QTest::newRow("letters") << "abc" << 100 << true;
    QTest::newRow("256") << "256" << 100 << true;
    QTest::newRow("-1") << "-1" << 100 << true;
    // An empty answer keeps the old red of 100 without a message; bad answers keep it too, but are
    // reported.
    QTest::newRow("empty") << "" << 100 << false;
    // The range holds for the rounded number: -0.6 rounds to -1 and 255.5 to 256, and both are
    // refused.
    QTest::newRow("-0.6") << "-0.6" << 100 << true;
    QTest::newRow("255.5") << "255.5" << 100 << true;
}

void TestDialogWidgets::textFormatColourInput()
{
    QFETCH(QString, answer);
    QFETCH(bool, refused);
    ScriptedMessages messages;
    ScriptedInput input;
    input.answers = {answer};
    // The inner braces of the look are left out, so the values run on: text, points, bold, italic,
    // underline, red, green, blue. Red starts at 100, which is what a refused or empty answer must
    // leave.
    TextFormatDialog dialog({"", 9, false, false, false, 100, 0, 0}, "", messages, input);
    Click(dialog, "Command3_0");
    QTEST(Child<QScrollBar>(dialog, "SlideClr_0")->value(), "red");
    QTEST(dialog.result().look.red, "red");
    QCOMPARE(messages.shown, refused ? QList<Message>{ColourEntryInvalidMessage()} : QList<Message>{});
    QCOMPARE(input.asked.size(), 1);
    QCOMPARE(input.asked[0].title, QStringLiteral("Set Color Value"));
    QCOMPARE(input.asked[0].prompt,
             QStringLiteral("Please enter the Red color value (a integer value between 0 and 255)."));
    // Fetched here because a plain int is needed to build the colour; the checks above read the
    // column by name. Green and blue are 0 from the start.
    QFETCH(int, red);
    QCOMPARE(Child<QLabel>(dialog, "Label2")->palette().color(QPalette::WindowText), QColor(red, 0, 0));
}

void TestDialogWidgets::textFormatProposesTheMenusColour()
{
    ScriptedMessages messages;
    ScriptedInput input;
    TextFormatDialog dialog({"", 9, false, false, false, 10, 20, 30}, "", messages, input);
    // The scroll bar moves red to 200, but the input box must still propose 10, the value the
    // dialog was opened with. No answer is queued, so the 200 must survive both questions.
    Child<QScrollBar>(dialog, "SlideClr_0")->setValue(200);
    Click(dialog, "Command3_0");
    // The suffix picks the channel: 0 is red and 2 is blue, which opened at 30.
    Click(dialog, "Command3_2");
    QCOMPARE(input.asked[0].proposed, QStringLiteral("10"));
    QCOMPARE(input.asked[1].proposed, QStringLiteral("30"));
    QVERIFY(input.asked[1].prompt.contains(QStringLiteral("the Blue color")));
    QCOMPARE(dialog.result().look.red, 200);
}

void TestDialogWidgets::textFormatSampleShowsTheShownText()
{
    ScriptedMessages messages;
    ScriptedInput input;
    // The edited text and the sample's text are passed separately and differ here, so a mix-up of
    // the two would show.
    TextFormatDialog dialog({"Default", 9, false, false, false, 0, 0, 0}, "A description", messages, input);
    QLabel *sample = Child<QLabel>(dialog, "Label2");
    QCOMPARE(sample->text(), QStringLiteral("A description"));
    Child<QPlainTextEdit>(dialog, "Text1")->setPlainText("New\nText");
    QCOMPARE(sample->text(), QStringLiteral("A description")); // the sample does not follow typing
    QCOMPARE(dialog.result().defaultText, QStringLiteral("New\r\nText"));
}

void TestDialogWidgets::openDialogSelection_data()
{
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("button"); // "" for a double click on the second entry
    QTest::addColumn<QString>("chosen");
    QTest::newRow("current selected, Open") << "lumo_02.ini"
                                            << "Command1"
                                            << "lumo_02.ini";
    // The current name is matched by case, so nothing is selected; Open then gives an empty name,
    // the same as Cancel.
    QTest::newRow("other case selects nothing") << "LUMO_02.INI"
                                                << "Command1"
                                                << "";
    QTest::newRow("Cancel") << "lumo_02.ini"
                            << "Command2"
                            << "";
    QTest::newRow("double click") << "lumo_02.ini"
                                  << ""
                                  << "lumorun.ini";
}

void TestDialogWidgets::openDialogSelection()
{
    QFETCH(QString, current);
    QFETCH(QString, button);
    OpenMenuDialog dialog({"lumo_02.ini", "lumorun.ini"}, current);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Open INI File"));
    QListWidget *list = Child<QListWidget>(dialog, "File1");
    if (button.isEmpty()) {
        // A real double click would make the entry current first. The emitted signal does not, so
        // the row is set by hand.
        list->setCurrentRow(1);
        emit list->itemDoubleClicked(list->item(1));
    } else {
        Click(dialog, button);
    }
    QTEST(dialog.chosenName(), "chosen");
}

// Makes a main() with a QApplication, which widgets need. The moc file is included below because
// the Q_OBJECT class is defined in a source file, not a header.
QTEST_MAIN(TestDialogWidgets)
#include "test_dialogwidgets.moc"
