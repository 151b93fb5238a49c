/*
 * Drives the wizard's stages through their controls and checks the texts, lists, commands and
 * messages that result. Most tests build a WizardFixture over a list of files, walk on with
 * nextTimes, act on controls found by object name, and compare the controls with the stage objects
 * and the stage machine. Answers for the scripted locator and input box are queued before the
 * action that asks for them, and the messages shown are recorded for comparison. Where a test lets
 * a real modal dialog open, a zero timer answers it from inside the dialog's own event loop,
 * because the code that opened it is blocked until then.
 */
#include "support_wizardfixture.h"

#include "authoring/drivemapping.h"
#include "authoring/textinput.h"
#include "wizard/buttonstages.h"
#include "wizard/locatordialog.h"
#include "wizard/menustages.h"
#include "wizard/model/commandcomposer.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace lumora;
using namespace lumora::test;
using namespace lumora::wizard;

namespace {

// Keeps the order of the rows, so comparing the result also checks the sorting. Blanks around an
// entry are trimmed, so that tests compare names alone.
QStringList Items(QListWidget *list)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i) {
        items.append(list->item(i)->text().trimmed());
    }
    return items;
}

// A click on a command kind; the kind composes once the click is done.
void ChooseKind(WizardFixture &f, int kind)
{
    f.child<QAbstractButton>(QStringLiteral("Option5_%1").arg(kind))->click();
    // Without this turn of the event loop the caller would read the command before the kind had
    // composed it. An answer for the locator or the input box must therefore be queued before
    // ChooseKind is called.
    QCoreApplication::processEvents();
}

// A click on a target option; the command is converted once the click is done.
void ChooseTarget(WizardFixture &f, int target)
{
    f.child<QAbstractButton>(QStringLiteral("Option6_%1").arg(target))->click();
    QCoreApplication::processEvents();
}

// The flash of a new command is a change of the palette's text colour, so this is how the tests
// see it: red is QColor(255, 0, 0).
QColor CommandColour(WizardFixture &f)
{
    return f.child<QLineEdit>("Text4")->palette().color(QPalette::Text);
}

} // namespace

// Qt Test runs the private slots, and a slot whose name ends in _data supplies the rows for the
// test named before that ending, which then runs once per row. The class has no fields: each test
// builds its own window or dialog, so a test that fails halfway leaves no half-walked wizard to
// the next.
class TestStages : public QObject {
    Q_OBJECT

  private slots:
    void stageTexts_data();
    void stageTexts();
    void theBackgroundIsPreselected_data();
    void theBackgroundIsPreselected();
    void theBackgroundListsAreLinked();
    void aDriveThatDoesNotAnswer();
    void aHugeOrMissingFolder();
    void thePlaceOptions();
    void theRootOfTheCd();
    void aPathTypedAboveTheBackgroundLists();
    void aFileOfAMediumWithoutAutorunInf();
    void composeAFile_data();
    void composeAFile();
    void composeWithoutTheLocator();
    void theCreatedCommandFlashesTwice();
    void aSubMenuWithoutMenuFiles();
    void theTargetConversion();
    void theTwentiethButton();
    void theInternetPromptFitsTheScreen();
    void aScreenReadersToggleRunsTheReaction_data();
    void aScreenReadersToggleRunsTheReaction();
    void accessibleNamesFollowTheText();
};

void TestStages::stageTexts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::newRow("welcome note") << "HLBack0"
                                  << "To begin setting up your menu, click next...";
    QTest::newRow("caption note") << "HLBack2"
                                  << "Please note:";
    QTest::newRow("background")
        << "BackgroundText"
        << "Please locate the bitmap you wish to use as the background image below. This "
           "will be copied to the current Lumora Graphic Directory.";
    QTest::newRow("place") << "LocationText"
                           << "Where would you like the menu to appear?";
    QTest::newRow("menu caption") << "CaptionLabel"
                                  << "Menu Caption";
    // The expected text has a single ampersand in the brackets. The getters return a text as it
    // was set, so one doubled to escape a shortcut would fail this row.
    QTest::newRow("ampersand shown once")
        << "ButtonCaptionNote"
        << "If you want to provide a keyboard shortcut for your Users, then simply precede the character you "
           "want to designate as the shortcut with an ampersand (&). This will cause the following letter to "
           "be "
           "underlined, and when the User clicks ALT+ [character] the button will be clicked. Try not to "
           "precede "
           "more than one button with a particular character in the same menu, or the User will have to "
           "press "
           "the shortcut to highlight the button, then <Enter> to click.";
    QTest::newRow("kind 0") << "Option5_0"
                            << "Start a Program, or Open a document.";
    QTest::newRow("kind 5") << "Option5_5"
                            << "Use the command I specify below:";
    QTest::newRow("target on C:") << "Option6_1"
                                  << "My command target will be on \"C:\" drive.";
    QTest::newRow("remain up") << "Option3_0"
                               << "I would like the menu to remain up after the User clicks this button.";
    QTest::newRow("termination note")
        << "TerminationNote"
        << "Please Note: This does not affect the use of an Exit Button. To create an Exit Button (that does "
           "not execute a command when clicked, but only exits the menu), simply leave the command blank.";
    // No step has been taken when this is read, so the count is the first button's. The sentence
    // keeps its odd wording; theTwentiethButton expects the same one with 20.
    QTest::newRow("count, as written") << "Label1_31"
                                       << "You now have a total of 1 of buttons on this menu.";
    QTest::newRow("add another") << "Check1"
                                 << "Yes, I would like to add another button.";
}

// The controls are looked up without walking to their stages. The lookup asks for a plain QWidget
// because the rows name controls of several classes; the class found then decides where the text
// is read: a label's text, a button's text, or the accessible name for everything else.
void TestStages::stageTexts()
{
    QFETCH(QString, name);
    WizardFixture f;
    QWidget *widget = f.child<QWidget>(name);
    QString shown = widget->accessibleName();
    if (auto *label = qobject_cast<QLabel *>(widget)) {
        shown = label->text();
    } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
        shown = button->text();
    }
    QTEST(shown, "text");
}

// Each row gives the files in the program directory, the name expected in the name box and the
// bitmaps expected in the file list, in order.
void TestStages::theBackgroundIsPreselected_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QStringList>("listed");
    // The order of creation does not count: scene.bmp comes first here but is listed last, and
    // notes.txt is left out because it is no bitmap.
    QTest::newRow("back1 before logo in list order")
        << QStringList{"scene.bmp", "back1.bmp", "logo.bmp", "notes.txt"} << "back1.bmp"
        << QStringList{"back1.bmp", "logo.bmp", "scene.bmp"};
    // Matching ignores case, while the list and the name box keep the spelling on disk. a.bmp is
    // listed first, yet the matching name wins over it.
    QTest::newRow("MAINPIC.BMP in capitals")
        << QStringList{"a.bmp", "MAINPIC.BMP"} << "MAINPIC.BMP" << QStringList{"a.bmp", "MAINPIC.BMP"};
    // "The first" means the first of the sorted list, not of the files as given: y.BMP is chosen
    // although z.bmp was named first. The row also shows that the extension is matched in
    // capitals.
    QTest::newRow("none matches: the first")
        << QStringList{"z.bmp", "y.BMP"} << "y.BMP" << QStringList{"y.BMP", "z.bmp"};
    QTest::newRow("no bitmaps") << QStringList{"lumorun.ini"} << "" << QStringList{};
    // The name must come through list and name box unchanged although Windows-1252 has no such
    // characters.
    QTest::newRow("a name outside Windows-1252")
        << QStringList{"ロゴ.bmp"} << "ロゴ.bmp" << QStringList{"ロゴ.bmp"};
}

// Nothing is clicked here: the lists and the name are those the wizard fills in by itself. The
// directory is the same for every row, even the one without bitmaps.
void TestStages::theBackgroundIsPreselected()
{
    QFETCH(QStringList, files);
    WizardFixture f(files);
    QTEST(f.child<QLineEdit>("Text1")->text(), "chosen");
    QTEST(Items(f.child<QListWidget>("File1")), "listed");
    QCOMPARE(f.window().menuStages().backgroundDirectory(), QStringLiteral("D:\\lumorun"));
}

// Follows one folder change through the directory list, the file list, the name box and the drive
// list, which have to agree on the folder shown.
void TestStages::theBackgroundListsAreLinked()
{
    WizardFixture f({"back.bmp", "pictures/Photo.bmp", "pictures/deeper/x.bmp"});
    auto *directories = f.child<QListWidget>("Dir1");
    QCOMPARE(Items(directories), (QStringList{"D:\\", "lumorun", "pictures"}));
    // The signal is emitted directly with the row's item, so the test needs neither a mouse
    // position nor the platform's rule for activating a row. Row 2 is pictures.
    emit directories->itemActivated(directories->item(2));
    QCOMPARE(f.window().menuStages().backgroundDirectory(), QStringLiteral("D:\\lumorun\\pictures"));
    QCOMPARE(Items(directories), (QStringList{"D:\\", "lumorun", "pictures", "deeper"}));
    auto *files = f.child<QListWidget>("File1");
    QCOMPARE(Items(files), QStringList{"Photo.bmp"});
    // The name box keeps its name until a file is clicked.
    QCOMPARE(f.child<QLineEdit>("Text1")->text(), QStringLiteral("back.bmp"));
    emit files->itemClicked(files->item(0));
    QCOMPARE(f.child<QLineEdit>("Text1")->text(), QStringLiteral("Photo.bmp"));
    // The stage keeps two views of one folder: D:\lumorun\pictures for the author, and the path on
    // the real file system for reading files.
    QCOMPARE(f.window().menuStages().backgroundNativeDirectory(),
             QDir(f.programDirectory()).filePath("pictures"));
    // To the root, and the drive list shows both drives.
    emit directories->itemActivated(directories->item(0));
    // At the root, lumorun is a subfolder again and no longer part of the path, so pictures is
    // gone from the list.
    QCOMPARE(Items(directories), (QStringList{"D:\\", "lumorun"}));
    auto *drives = f.child<QComboBox>("Drive1");
    QCOMPARE(drives->count(), 2);
    QCOMPARE(drives->currentText(), QStringLiteral("d:"));
    // Typing a name is taken as it stands.
    f.child<QLineEdit>("Text1")->setText("Missing.BMP");
    QCOMPARE(f.window().menuStages().backgroundName(), QStringLiteral("Missing.BMP"));
}

// Choosing a drive that cannot be read shows exactly one message with the Stop icon, then falls
// back to c: in both the drive list and the directory.
void TestStages::aDriveThatDoesNotAnswer()
{
    WizardFixture f({"back.bmp"});
    // The medium taken away while the wizard runs.
    QVERIFY(QDir(f.mediumRoot()).removeRecursively());
    f.window().menuStages().chooseDrive("d:");
    QCOMPARE(f.messages.titles(), QStringList{"Device didn't respond!"});
    QCOMPARE(f.messages.texts(), QStringList{"Device unavailable."});
    QCOMPARE(f.messages.shown.first().icon, MessageIcon::Stop);
    QCOMPARE(f.child<QComboBox>("Drive1")->currentText(), QStringLiteral("c:"));
    // Only the drive is compared; which folder of C: gets opened is left open here.
    QVERIFY(f.window().menuStages().backgroundDirectory().startsWith(QLatin1String("C:\\")));
}

void TestStages::aHugeOrMissingFolder()
{
    QStringList many;
    for (int i = 0; i < 10000; ++i) {
        // A field of width 5, base 10, filled with zeros gives pic00000.bmp to pic09999.bmp. With
        // Main.bmp added below that makes the 10001 rows expected in the list, so none may be cut
        // off.
        many.append(QStringLiteral("pic%1.bmp").arg(i, 5, 10, QLatin1Char('0')));
    }
    many.append("Main.bmp");
    WizardFixture huge(many);
    QCOMPARE(huge.child<QListWidget>("File1")->count(), 10001);
    QCOMPARE(huge.child<QLineEdit>("Text1")->text(), QStringLiteral("Main.bmp"));

    // The program directory gone before the background stage is first shown, where the wizard
    // lists it: empty lists, no name.
    WizardFixture gone({"back.bmp"});
    QVERIFY(QDir(gone.programDirectory()).removeRecursively());
    gone.window().panel(1);
    QCOMPARE(gone.child<QListWidget>("File1")->count(), 0);
    // The path entries stay although the folder no longer exists; only subfolders and files are
    // missing.
    QCOMPARE(Items(gone.child<QListWidget>("Dir1")), (QStringList{"D:\\", "lumorun"}));
    QCOMPARE(gone.child<QLineEdit>("Text1")->text(), QString());
}

// The number at the end of an option's name is the value displayPos() returns: Option1_4 gives 4
// and "Bottom Right Corner". Before any click it is 0, the middle of the screen.
void TestStages::thePlaceOptions()
{
    WizardFixture f;
    QCOMPARE(f.window().menuStages().displayPos(), 0);
    QCOMPARE(f.child<QLabel>("PosiLabel")->text(), QStringLiteral("Middle of Screen"));
    f.child<QAbstractButton>("Option1_4")->click();
    QCOMPARE(f.child<QLabel>("PosiLabel")->text(), QStringLiteral("Bottom Right Corner"));
    QCOMPARE(f.window().menuStages().displayPos(), 4);
    f.child<QAbstractButton>("Option1_1")->click();
    QCOMPARE(f.child<QLabel>("PosiLabel")->text(), QStringLiteral("Top Left Corner"));
}

// The rows cover the kinds that ask the locator: 0 a program or document, 1 a directory, 4 a
// sub-menu. With onMedium true the command is meant for the CD and loses its drive; with false the
// target option for C: is chosen first.
void TestStages::composeAFile_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("onMedium");
    QTest::addColumn<QString>("picked");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("caption"); // of the locator
    QTest::addColumn<bool>("warned");     // that the target lies off the medium
    QTest::newRow("a program on the medium") << 0 << true << "D:\\install\\"
                                             << "\\install\\setup.exe"
                                             << "Open Document or Program..." << false;
    // For a target off the CD the picked path is kept whole, drive included, and no warning is due
    // although X: is not the medium.
    QTest::newRow("a program on C:") << 0 << false << "X:\\install\\"
                                     << "X:\\install\\setup.exe"
                                     << "Open Document or Program..." << false;
    // The drive is dropped even though the file lies on C:, which leaves \home\ann\setup.exe, a
    // path the disc need not have. That is why a warning is expected.
    QTest::newRow("a program off the medium, for the CD") << 0 << true << "C:\\home\\ann\\"
                                                          << "\\home\\ann\\setup.exe"
                                                          << "Open Document or Program..." << true;
    // The locator's answer still carries the file name setup.exe, but a directory command uses the
    // folder alone.
    QTest::newRow("a directory") << 1 << true << "D:\\install\\"
                                 << "\\install\\"
                                 << "Open Directory..." << false;
    // The picked folder has no final backslash, so composing has to add one: C:\tmp becomes \tmp\.
    QTest::newRow("a directory off the medium") << 1 << true << "C:\\tmp"
                                                << "\\tmp\\"
                                                << "Open Directory..." << true;
    // A sub-menu is named by its file alone. The folder is dropped, so one on C: brings no
    // warning.
    QTest::newRow("a sub-menu") << 4 << true << "C:\\install\\"
                                << "setup.exe"
                                << "Open New Lumora Menu..." << false;
}

// Five steps lead to the command stage. The target, the locator's answer and the message hook must
// all be in place before ChooseKind, which runs the whole composition.
void TestStages::composeAFile()
{
    QFETCH(int, kind);
    QFETCH(bool, onMedium);
    QFETCH(QString, picked);
    QFETCH(QString, command);
    QFETCH(bool, warned);
    // A menu file has to exist for the sub-menu row; without one a further message would come
    // first, as aSubMenuWithoutMenuFiles shows.
    WizardFixture f({"lumo_02.ini"});
    f.nextTimes(5);
    if (!onMedium) {
        ChooseTarget(f, 1);
        // Choosing a target while the command is empty brings a message of its own. It is cleared
        // so that only the messages of the composition are compared below.
        f.messages.shown.clear(); // the empty command is not converted
    }
    f.locator.answers.append({false, picked, "setup.exe"});
    QColor duringMessage;
    // The hook runs while a message is up, and each message overwrites the colour. What remains is
    // the colour during the last one, the message that the command was created, when the text must
    // be red.
    f.messages.whenShown = [&](const Message &) { duringMessage = CommandColour(f); };
    ChooseKind(f, kind);
    QCOMPARE(f.child<QLineEdit>("Text4")->text(), command);
    // value(0) yields a default entry if the locator was never asked, so the comparison fails
    // instead of reading past the end of the list.
    QTEST(f.locator.asked.value(0).caption, "caption");
    QStringList said{CreatedCommandText()};
    if (warned) {
        // The warning comes before the message that the command was created, and names both the
        // medium's root and the finished command.
        said.prepend(OutsideMediumText(f.mediumRoot(), command));
        QCOMPARE(f.messages.shown.first().icon, MessageIcon::Exclamation);
        QVERIFY(said.first().contains(f.mediumRoot()));
    }
    QCOMPARE(f.messages.texts(), said);
    QCOMPARE(f.messages.titles().value(0), QStringLiteral("Lumora Setup Wizard"));
    QCOMPARE(duringMessage, QColor(255, 0, 0));
    // After composing, the selection returns to the kind for a typed command, whatever kind was
    // clicked.
    QVERIFY(f.child<QAbstractButton>("Option5_5")->isChecked());
}

// Where the root of the CD lies is said on the welcome stage, and the author may move it up.
void TestStages::theRootOfTheCd()
{
    WizardFixture marked;
    QVERIFY(marked.child<QLabel>("MediumRootText")->text().contains("holds autorun.inf"));
    QCOMPARE(marked.child<QLineEdit>("MediumRoot")->text(), marked.mediumRoot());

    // The false argument leaves autorun.inf out, so the root has to be assumed: the folder above
    // the program directory, the same place the first fixture finds by its autorun.inf.
    WizardFixture f({"back.bmp"}, false);
    QCOMPARE(
        f.child<QLabel>("MediumRootText")->text(),
        QStringLiteral("No autorun.inf lies above this menu's folder yet, so the folder above it is taken "
                       "as the root of the CD. Commands for targets on the CD start there:"));
    QCOMPARE(f.child<QLineEdit>("MediumRoot")->text(), f.mediumRoot());
    QVERIFY(f.child<QWidget>("MediumRootText")->isVisible());
    QCOMPARE(f.window().menuStages().backgroundDirectory(), QStringLiteral("D:\\lumorun"));
    QCOMPARE(f.child<QComboBox>("Drive1")->count(), 2);

    // Not the program directory itself: the player does not run from a root.
    QVERIFY(!f.window().menuStages().chooseMediumRoot(f.programDirectory()));
    QCOMPARE(f.messages.shown.size(), 1);
    QVERIFY(f.messages.texts().first().contains(f.programDirectory()));
    QCOMPARE(f.window().drives().mediumRoot(), f.mediumRoot());

    // The button asks the desktop's folder dialog.
    const QString above = QFileInfo(f.mediumRoot()).absolutePath();
    bool answered = false;
    // Must be set before the click below, which does not return until the folder dialog is closed.
    // The wait inside runs until that dialog is the active modal window.
    QTimer::singleShot(0, this, [&] {
        QTRY_VERIFY(qobject_cast<QFileDialog *>(QApplication::activeModalWidget()));
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        dialog->selectFile(above);
        // accept() is protected in QFileDialog but public in its base QDialog, hence the cast.
        static_cast<QDialog *>(dialog)->accept();
        answered = true;
    });
    f.click("MediumRootButton");
    // A failed check inside the timer's function leaves only that function, not the test. This
    // makes sure the dialog really was answered.
    QVERIFY(answered);
    // f.mediumRoot() still gives the folder the fixture was built with; the window's mapping holds
    // the new root.
    QCOMPARE(f.window().drives().mediumRoot(), above);
    const QString name = QFileInfo(f.mediumRoot()).fileName();
    // With the root one level higher, the old root's own name enters the path: D:\lumorun becomes
    // D:\name\lumorun. It is the same folder on disk, so the background chosen there keeps its
    // name.
    QCOMPARE(f.window().menuStages().backgroundDirectory(), "D:\\" + name + "\\lumorun");
    QCOMPARE(f.child<QLineEdit>("Text1")->text(), QStringLiteral("back.bmp"));
    QCOMPARE(f.child<QLineEdit>("MediumRoot")->text(), above);
    QVERIFY(f.child<QLabel>("MediumRootText")->text().contains("you chose"));
}

// The line above the background stage's lists takes a typed or pasted path.
void TestStages::aPathTypedAboveTheBackgroundLists()
{
    WizardFixture f({"back.bmp", "pictures/Photo.bmp"});
    f.nextTimes(1);
    auto *line = f.child<QLineEdit>("PathText");
    QCOMPARE(line->text(), f.programDirectory());
    line->setFocus();
    // The path of a file does two things at once: the lists open its folder and the name box takes
    // its name.
    line->setText(QDir(f.programDirectory()).filePath("pictures/Photo.bmp"));
    QTest::keyClick(line, Qt::Key_Return);
    QCOMPARE(f.window().menuStages().backgroundDirectory(), QStringLiteral("D:\\lumorun\\pictures"));
    QCOMPARE(f.child<QLineEdit>("Text1")->text(), QStringLiteral("Photo.bmp"));
    QCOMPARE(Items(f.child<QListWidget>("Dir1")), (QStringList{"D:\\", "lumorun", "pictures"}));
    QCOMPARE(f.window().machine().stageAt(), 1); // Return moved the lists, nothing else
    // A folder keeps the name; a path that leads nowhere is told and moves nothing.
    f.window().menuStages().enterPath("d:\\LUMORUN");
    QCOMPARE(f.window().menuStages().backgroundDirectory(), QStringLiteral("D:\\lumorun"));
    QCOMPARE(f.child<QLineEdit>("Text1")->text(), QStringLiteral("Photo.bmp"));
    f.window().menuStages().enterPath("/no/such/folder");
    // The whole list is compared, so this also shows that the two earlier paths brought no
    // message.
    QCOMPARE(f.messages.texts(), QStringList{"Cannot find the folder or file:\r/no/such/folder"});
    QCOMPARE(f.window().menuStages().backgroundDirectory(), QStringLiteral("D:\\lumorun"));
}

// The whole way on a medium without autorun.inf yet: the real locator, a file typed into its
// path line, and a command below the medium's root that the player opens on the disc.
void TestStages::aFileOfAMediumWithoutAutorunInf()
{
    QTemporaryDir folder;
    const QString disc = folder.filePath("disc");
    CreateFile(disc + "/docs/ReadMe.txt");
    QVERIFY(QDir().mkpath(disc + "/lumorun"));
    // Cleared before the drives are mapped, so that a value left in the shell that runs the tests
    // can play no part.
    qunsetenv("LUMORA_DRIVE");
    ScriptedMessages messages;
    ScriptedInput input;
    DriveMapping drives = DriveMapping::ForProgramDirectory(disc + "/lumorun");
    LocatorDialog locator(drives, messages, nullptr);
    // The environment holds plain addresses of the locals above. They are declared before the
    // wizard and so destroyed after it, an order that has to be kept.
    WizardEnvironment environment;
    environment.location = ProgramLocation::ForDirectory(disc + "/lumorun");
    environment.drives = &drives;
    environment.messages = &messages;
    environment.input = &input;
    environment.locator = &locator;
    WizardWindow wizard(environment);
    wizard.start();
    for (int i = 0; i < 5; ++i) {
        wizard.next();
    }
    // The kind composes once the click is done: the locator opens then, and this answers it.
    wizard.findChild<QAbstractButton *>("Option5_0")->click();
    // Set after the click, so that the pending composition goes first and opens the locator. A
    // timer set earlier could fire while no modal window is up.
    QTimer::singleShot(0, this, [&] {
        auto *window = qobject_cast<LocatorWindow *>(QApplication::activeModalWidget());
        QVERIFY(window);
        window->enterPath(disc + "/docs/ReadMe.txt");
        window->findChild<QAbstractButton *>("Command1")->click();
    });
    QCoreApplication::processEvents();
    const QString command = wizard.findChild<QLineEdit *>("Text4")->text();
    // The folder above lumorun, disc, counts as the root, so disc/docs/ReadMe.txt becomes
    // \docs\ReadMe.txt.
    QCOMPARE(command, QStringLiteral("\\docs\\ReadMe.txt"));
    QCOMPARE(messages.texts(), QStringList{CreatedCommandText()}); // no warning
    // As the player resolves it on the disc, mounted anywhere as drive E:.
    const ProgramLocation onDisc = ProgramLocation::ForDirectory(disc + "/lumorun", disc, QLatin1Char('E'));
    QVERIFY(onDisc.fileExists(QStringLiteral("E:") + command));
}

// Goes through the outcomes that bring no file: a cancelled locator, an internet address, an exit
// button, and a choice by arrow key. The steps share one command line and one list of messages, so
// their order matters to the later comparisons.
void TestStages::composeWithoutTheLocator()
{
    WizardFixture f;
    f.nextTimes(5);
    auto *command = f.child<QLineEdit>("Text4");
    command->setText("\\old.exe");
    // Cancelled: the command stays, no message, the typed kind selected again.
    ChooseKind(f, 0);
    QCOMPARE(command->text(), QStringLiteral("\\old.exe"));
    QVERIFY(f.messages.shown.isEmpty());
    QVERIFY(f.child<QAbstractButton>("Option5_5")->isChecked());
    QCOMPARE(
        f.locator.asked.value(0).instruction,
        QStringLiteral("Locate below the program or file you wish to open. Once you have located the file, "
                       "then click \"OK\"."));
    // An internet address comes from the input box unchanged; an empty answer changes nothing.
    f.input.answers = QStringList{"", "HTTP://www.example.com/a.html"};
    ChooseKind(f, 2);
    QCOMPARE(command->text(), QStringLiteral("\\old.exe"));
    ChooseKind(f, 2);
    QCOMPARE(command->text(), QStringLiteral("HTTP://www.example.com/a.html"));
    QCOMPARE(f.input.asked.first().title, QStringLiteral("Open Internet Address"));
    // The exit kind empties the command and still says it made one.
    ChooseKind(f, 3);
    QCOMPARE(command->text(), QString());
    // One message for the address and one for the exit button; the cancelled locator and the empty
    // answer added none.
    QCOMPARE(f.messages.texts(), (QStringList{CreatedCommandText(), CreatedCommandText()}));
    // The arrow keys choose a kind once: Up from the typed kind asks for a sub-menu.
    QAbstractButton *typed = f.child<QAbstractButton>("Option5_5");
    typed->setFocus();
    QTest::keyClick(typed, Qt::Key_Up);
    QCoreApplication::processEvents();
    // The first request came from the cancelled kind 0, the second from this key press. A kind
    // that reacted twice to one key would make it three.
    QCOMPARE(f.locator.asked.size(), 2);
    QCOMPARE(f.locator.asked.last().kind, LocatorKind::SubMenu);
    QVERIFY(typed->isChecked());
}

void TestStages::theCreatedCommandFlashesTwice()
{
    WizardFixture f;
    f.nextTimes(5);
    const QColor normal = CommandColour(f);
    QList<QColor> seen;
    ChooseKind(f, 3);
    QVERIFY(f.window().buttonStages().flashing());
    // Each round waits for one change of colour and records it. The wait also ends when the
    // flashing does, since the last tick may stop it without a further change.
    while (f.window().buttonStages().flashing()) {
        const QColor before = CommandColour(f);
        QTRY_VERIFY(CommandColour(f) != before || !f.window().buttonStages().flashing());
        seen.append(CommandColour(f));
    }
    // Four changes make two flashes. The list starts with red, so the text was back to its normal
    // colour before the flashing began.
    QCOMPARE(seen, (QList<QColor>{QColor(255, 0, 0), normal, QColor(255, 0, 0), normal}));
}

// With no menu file in the program directory the author is told so first, and a name for a menu
// yet to be made is still accepted.
void TestStages::aSubMenuWithoutMenuFiles()
{
    WizardFixture f({"back.bmp"});
    f.nextTimes(5);
    f.locator.answers.append({false, "D:\\lumorun", "lumonew.ini"});
    ChooseKind(f, 4);
    QCOMPARE(f.messages.texts().value(0), NoSubMenuText());
    QCOMPARE(f.locator.asked.size(), 1); // the dialog still opens to take a name
    QCOMPARE(f.locator.asked.first().kind, LocatorKind::SubMenu);
    QCOMPARE(f.child<QLineEdit>("Text4")->text(), QStringLiteral("lumonew.ini"));
}

// Takes one command to C: and back. Target 0 removes the drive, C:\tools\a.exe to \tools\a.exe,
// and target 1 puts C: in front again. A command already on C: brings a message and stays as it
// is.
void TestStages::theTargetConversion()
{
    WizardFixture f;
    f.nextTimes(5);
    auto *command = f.child<QLineEdit>("Text4");
    command->setText("C:\\tools\\a.exe");
    ChooseTarget(f, 1); // already on C:
    QCOMPARE(f.messages.texts(), QStringList{UnrecognisedCommandText()});
    QCOMPARE(command->text(), QStringLiteral("C:\\tools\\a.exe"));
    ChooseTarget(f, 0);
    QCOMPARE(command->text(), QStringLiteral("\\tools\\a.exe"));
    ChooseTarget(f, 1);
    QCOMPARE(command->text(), QStringLiteral("C:\\tools\\a.exe"));
    command->setText("http://example.com/");
    ChooseTarget(f, 0);
    QCOMPARE(command->text(), QStringLiteral("http://example.com/"));
    // Still the single message from the first conversion: the internet address is left alone
    // without a word.
    QCOMPARE(f.messages.shown.size(), 1);
}

void TestStages::theTwentiethButton()
{
    WizardFixture f;
    // Four steps reach the first button's caption stage, each button takes five stages, and four
    // more steps lead from the 20th button's first stage to its last: 4 + 95 + 4 = 103. The
    // add-another box is left as it stands on each pass.
    f.nextTimes(4 + 19 * 5 + 4);
    QCOMPARE(f.window().machine().buttNo(), 20);
    auto *box = f.child<QAbstractButton>("Check1");
    // At 20 buttons the box is cleared and disabled, so the next step can only leave the loop for
    // stage 9.
    QVERIFY(!box->isChecked());
    QVERIFY(!box->isEnabled());
    QCOMPARE(f.child<QLabel>("Label1_31")->text(),
             QStringLiteral("You now have a total of 20 of buttons on this menu."));
    f.nextTimes(1);
    QCOMPARE(f.window().machine().stageAt(), 9);
    QCOMPARE(f.window().machine().maxButt(), 20);
    // Back to stage 8 of button 19: its box leads on to the 20th again, which is kept.
    f.backTimes(6);
    QCOMPARE(f.window().machine().stageAt(), AddNewStage);
    QCOMPARE(f.window().machine().buttNo(), 19);
    QVERIFY(box->isEnabled());
    QVERIFY(box->isChecked());
    f.nextTimes(6);
    QCOMPARE(f.window().machine().stageAt(), SettingsStage);
    QCOMPARE(f.window().machine().maxButt(), 20);
}

// The real input box breaks the prompt's two carriage returns into lines, so it fits an 800 x 600
// screen.
void TestStages::theInternetPromptFitsTheScreen()
{
    DialogTextInput input(nullptr);
    QSize size;
    QString label;
    // ask() blocks until the box closes, so the timer measures the box and reads its label while
    // it is up, then presses Escape. That cancels the box, and ask() returns an empty string.
    QTimer::singleShot(0, [&] {
        QWidget *box = QApplication::activeModalWidget();
        QVERIFY(box);
        size = box->frameGeometry().size();
        label = box->findChild<QLabel *>()->text();
        QTest::keyClick(box, Qt::Key_Escape);
    });
    QCOMPARE(input.ask(InternetTitle(), InternetPrompt(), InternetProposal()), QString());
    QVERIFY2(size.width() <= 800 && size.height() <= 600,
             qPrintable(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height())));
    QVERIFY2(label.contains(QLatin1String(":\n\nhttp://")), qPrintable(label));
}

namespace {

// Asks the accessibility interface, as a screen reader does. The widget's own accessibleName
// property would not do, as it is empty where the name is derived from the text.
QString AccessibleName(QWidget *widget)
{
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
}

} // namespace

// A screen reader toggles an option or a box through its accessible action, which changes the
// state without a click: the reaction follows the state, once.
void TestStages::aScreenReadersToggleRunsTheReaction_data()
{
    QTest::addColumn<int>("stage");
    QTest::addColumn<QString>("control");
    QTest::newRow("a place") << 2 << "Option1_4";
    QTest::newRow("the orientation") << 9 << "Option4_1";
    QTest::newRow("a command kind") << 5 << "Option5_3";
    QTest::newRow("a style") << 12 << "oStyle_1";
    QTest::newRow("the underline") << 12 << "Check2";
}

void TestStages::aScreenReadersToggleRunsTheReaction()
{
    QFETCH(int, stage);
    QFETCH(QString, control);
    WizardFixture f;
    // Stages after 8 lie behind the add-another box, which has to be cleared or Next would begin
    // another button. For stage 12 that means eight steps, the click, then four more.
    if (stage > 8) {
        f.nextTimes(8);
        f.child<QAbstractButton>("Check1")->click();
        f.nextTimes(stage - 8);
    } else {
        f.nextTimes(stage);
    }
    QCOMPARE(f.window().machine().stageAt(), stage);
    // Gives the exit kind something to empty; on an empty line its reaction could not be told from
    // none at all.
    f.child<QLineEdit>("Text4")->setText("\\old.exe");
    auto *button = f.child<QAbstractButton>(control);
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(button);
    QVERIFY(accessible && accessible->actionInterface());
    accessible->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QCoreApplication::processEvents();
    // The exit kind is the exception because its own reaction moves the selection on to the typed
    // kind.
    QVERIFY(button->isChecked() || control == QLatin1String("Option5_3"));

    auto *sample = f.child<QLabel>("Label4");
    if (control == QLatin1String("Option1_4")) {
        QCOMPARE(f.child<QLabel>("PosiLabel")->text(), QStringLiteral("Bottom Right Corner"));
    } else if (control == QLatin1String("Option4_1")) {
        // Equal heights mean that this orientation puts the sample buttons side by side.
        QCOMPARE(f.child<QWidget>("Command8_1")->y(), f.child<QWidget>("Command8_0")->y());
    } else if (control == QLatin1String("Option5_3")) {
        // Exactly one message shows that the reaction ran once and not a second time.
        QCOMPARE(f.messages.texts(), QStringList{CreatedCommandText()});
        QCOMPARE(f.child<QLineEdit>("Text4")->text(), QString());
        QVERIFY(f.child<QAbstractButton>("Option5_5")->isChecked());
    } else if (control == QLatin1String("oStyle_1")) {
        QVERIFY(sample->font().bold());
    } else {
        QVERIFY(sample->font().underline());
        // A box can be toggled off again, unlike an option. No events are processed in between, so
        // the sample has to follow at once.
        accessible->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QVERIFY(!sample->font().underline());
    }
}

// What a screen reader says is what the screen shows: the place label names the place, the size
// stage's sample button its caption after a search.
void TestStages::accessibleNamesFollowTheText()
{
    WizardFixture f;
    auto *place = f.child<QLabel>("PosiLabel");
    QCOMPARE(AccessibleName(place), QStringLiteral("Middle of Screen"));
    f.child<QAbstractButton>("Option1_2")->click();
    QCOMPARE(AccessibleName(place), QStringLiteral("Top Right Corner"));

    // Four steps lead to the caption stage and four more to the add-another box. With the box
    // cleared, two more reach the stage with the sample buttons.
    f.nextTimes(4);
    f.child<QLineEdit>("Text3")->setText("&Read me");
    f.nextTimes(4);
    f.child<QAbstractButton>("Check1")->click();
    f.nextTimes(2);
    auto *sample = f.child<QPushButton>("Command8_3");
    QCOMPARE(AccessibleName(sample), QStringLiteral("Sample"));
    f.click("Command9");
    QCOMPARE(sample->text(), QStringLiteral("&Read me"));
    // The caption keeps its ampersand as the shortcut mark, but the spoken name must be without
    // it.
    QCOMPARE(AccessibleName(sample), QStringLiteral("Read me"));
}

QTEST_MAIN(TestStages)
#include "test_stages.moc"
