/*
 * Drives the whole wizard window through WizardFixture: layout, names, start-up, the loop over the
 * menu's buttons, keyboard, leaving and help. The tests press Next and Back through the real
 * buttons, then compare the widgets with the state machine behind them. A stage is built when it
 * is first shown, but child() builds all of them as soon as it misses a name. A check that
 * something does not exist yet must therefore use findChild() and come before any such miss. Each
 * test makes its own fixture, so no answers pass from one to another.
 */
#include "support_wizardfixture.h"

#include "wizard/art/bannerart.h"
#include "wizard/art/bannerpicture.h"
#include "wizard/model/finishname.h"
#include "wizard/model/stagemachine.h"
#include "wizard/notepanel.h"
#include "wizard/wizardhelp.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <cmath>

using namespace lumora;
using namespace lumora::test;
using namespace lumora::wizard;

class TestFrame : public QObject {
    Q_OBJECT

  private slots:
    void placesInTwips();
    void everyControlHasANameAndAnAccessibleName();
    void startUp();
    void theBannerAsItsArtPaintsIt();
    void buttonStatesAlongTheStages();
    void theButtonLoopThroughTheWidgets();
    void theFrameButtonsByTheKeyboard();
    void cancelAndTheCloseBox_data();
    void cancelAndTheCloseBox();
    void helpIsFoundWithoutRegardToCase();
};

// The layout is in twips and checked in pixels, 15 twips to one: 4935 twips are 329 pixels,
// Cancel's left edge 248 plus its width 81, and 16 more give the window's 345. The start position
// is cut to whole pixels: 679 / 4 gives 169 and 414 / 4 gives 103.
void TestFrame::placesInTwips()
{
    WizardFixture f;
    // 5175 twips wide (the Cancel button's right edge, 4935, and 16 pixels), the banner's height.
    QCOMPARE(f.window().size(), QSize(345, 354));
    QCOMPARE(f.child<QWidget>("Image1")->geometry(), QRect(0, 0, 47, 354));
    // All stages share one rectangle, so only one panel may be visible at a time. Asking for each
    // panel also builds its stage.
    for (int i = 0; i < WizardWindow::StageCount; ++i) {
        QCOMPARE(f.window().panel(i)->geometry(), QRect(56, 8, 273, 297));
    }
    QCOMPARE(f.child<QWidget>("Command1_0")->geometry(), QRect(64, 320, 81, 25));
    QCOMPARE(f.child<QWidget>("Command1_1")->geometry(), QRect(152, 320, 81, 25));
    QCOMPARE(f.child<QWidget>("Command2")->geometry(), QRect(248, 320, 81, 25));
    QWidget *shadow = f.child<QWidget>("Line1_0");
    QWidget *highlight = f.child<QWidget>("Line1_1");
    QCOMPARE(shadow->geometry(), QRect(56, 312, 272, 1));
    QCOMPARE(highlight->geometry(), QRect(56, 313, 272, 1));
    // A dark line with a light one directly below it looks like an engraved groove. Both colours
    // come from the window's palette, not from fixed values.
    QCOMPARE(shadow->palette().color(QPalette::Window), f.window().palette().color(QPalette::Dark));
    QCOMPARE(highlight->palette().color(QPalette::Window), f.window().palette().color(QPalette::Light));
    // Placed at a quarter of the free space of a 1024 x 768 screen.
    QCOMPARE(f.window().pos(), QPoint((1024 - 345) / 4, (768 - 354) / 4));
    // Inside their panels: the note panels, stage 1's path line and the lists one row below it,
    // the command field.
    QCOMPARE(f.child<QWidget>("HLBack0")->geometry(), QRect(8, 72, 257, 17));
    QCOMPARE(f.child<QWidget>("PathLine")->geometry(), QRect(8, 72, 257, 21));
    QCOMPARE(f.child<QWidget>("Text1")->geometry(), QRect(8, 96, 121, 19));
    QCOMPARE(f.child<QWidget>("File1")->geometry(), QRect(8, 120, 121, 162));
    QCOMPARE(f.child<QWidget>("Dir1")->geometry(), QRect(136, 124, 129, 158));
    QCOMPARE(f.child<QWidget>("Text4")->geometry(), QRect(24, 219, 241, 19));
}

void TestFrame::everyControlHasANameAndAnAccessibleName()
{
    WizardFixture f;
    f.buildEveryStage();
    // Offenders are collected instead of checked one by one, so a single run reports them all.
    QStringList unnamed;
    const QList<QWidget *> widgets = f.window().findChildren<QWidget *>();
    for (QWidget *widget : widgets) {
        // Only the kinds a user operates or reads as a unit are held to the rule; plain labels and
        // the frame's lines are passed over.
        const bool control = qobject_cast<QAbstractButton *>(widget) || qobject_cast<QLineEdit *>(widget) ||
                             qobject_cast<QPlainTextEdit *>(widget) || qobject_cast<QListWidget *>(widget) ||
                             qobject_cast<QComboBox *>(widget) || qobject_cast<QGroupBox *>(widget) ||
                             qobject_cast<NotePanel *>(widget);
        // Qt gives the inner parts of its own widgets names that begin with "qt_"; those are not
        // ours to name.
        if (!control || widget->objectName().startsWith(QLatin1String("qt_"))) {
            continue;
        }
        // Asked through the accessibility interface, not accessibleName(), because Qt derives a
        // name from a button's text when none was set, and that counts.
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
        const QString name = accessible ? accessible->text(QAccessible::Name) : QString();
        if (widget->objectName().isEmpty() || name.isEmpty()) {
            unnamed.append(
                QStringLiteral("%1 '%2'").arg(widget->metaObject()->className(), widget->objectName()));
        }
    }
    QCOMPARE(unnamed, QStringList());
    // Where the layout shows no caption, the name is ours.
    QCOMPARE(f.child<QWidget>("Option1_4")->accessibleName(), QStringLiteral("Bottom Right Corner"));
    QCOMPARE(f.child<QWidget>("Text4")->accessibleName(), QStringLiteral("Command"));
}

void TestFrame::startUp()
{
    // Remembered before the wizard exists, so that a change made while it starts would be noticed.
    const QFont applicationFont = QApplication::font();
    WizardFixture f({"back.bmp"});
    // The welcome stage's box is made in the window's font, and the dialogs keep the system's.
    QCOMPARE(QApplication::font(), applicationFont);
    QCOMPARE(f.child<QLineEdit>("MediumRoot")->font(), f.window().font());
    QVERIFY(!f.window().machine().dirty());
    QCOMPARE(f.window().focusWidget(), f.window().findChild<QWidget *>("Command1_1"));
    // Start-up builds the stage it shows and no other; a stage is built when first shown, with
    // its start values.
    const QStringList laterControls{"Text1", "Option1_0", "Text2",  "Text3",    "Text4",
                                    "Text6", "Option3_0", "Check1", "HScroll1", "HScroll2",
                                    "Text7", "Combo1",    "Text9"};
    // findChild() on purpose: child() would build every stage on its first miss and defeat the
    // check.
    for (const QString &name : laterControls) {
        QVERIFY2(!f.window().findChild<QWidget *>(name), qPrintable(name));
    }
    QVERIFY(f.window().findChild<QWidget *>("MediumRoot"));
    f.nextTimes(1);
    QVERIFY(f.window().findChild<QLineEdit *>("Text1")->isVisible());
    QCOMPARE(f.window().findChild<QLineEdit *>("Text1")->text(), QStringLiteral("back.bmp"));
    // Showing stage 1 builds stage 1 alone, not the one after it.
    QVERIFY(!f.window().findChild<QWidget *>("Option1_0"));
    f.backTimes(1);

    QCOMPARE(f.window().windowTitle(), QStringLiteral("Setup Wizard - Step 0 of 13"));
    QVERIFY(!f.child<QWidget>("Command1_0")->isEnabled());
    QVERIFY(f.child<QWidget>("Command1_1")->isEnabled());
    QVERIFY(f.window().panel(0)->isVisible());
    QCOMPARE(f.window().panel(0)->title(), QStringLiteral("Welcome"));
    // The last stage has not been shown, so this child() builds all stages. The checks for missing
    // controls have to stay above it.
    QCOMPARE(f.child<QLineEdit>("Text9")->text(), QStringLiteral("lumorun.ini"));
    // A menu named on the command line is the name proposed.
    WizardFixture named({}, true, "lumo_x.ini");
    QCOMPARE(named.child<QLineEdit>("Text9")->text(), QStringLiteral("lumo_x.ini"));
    // By now every stage of the first wizard is built; building one must not make its panel
    // visible.
    for (int i = 1; i < WizardWindow::StageCount; ++i) {
        QVERIFY(!f.window().panel(i)->isVisible());
    }
    // The welcome note's sweep starts by itself and runs to its end.
    QTRY_VERIFY(f.window().note(0)->sweep().done());
    QCOMPARE(f.window().note(0)->picture().pixel(0, 0), qRgb(255, 255, 0));
}

// The picture the build painted is what the banner's art paints here, and the banner shows it at
// the usual resolution; on a scaled screen, where letters are drawn without hinting, the banner
// paints the art itself.
void TestFrame::theBannerAsItsArtPaintsIt()
{
    const QImage picture = BannerPicture();
    QCOMPARE(picture.size(), QSize(47, 354));
    const bool scaled = qApp->devicePixelRatio() != 1;
    if (!scaled) {
        // The comparison of two QImages includes their format, so the art is painted into the same
        // kind of image as the stored picture.
        QImage painted(picture.size(), QImage::Format_RGB32);
        QPainter painter(&painted);
        PaintBannerArt(painter, painted.size());
        // The painter has to finish before its image is read.
        painter.end();
        QCOMPARE(painted, picture);
    }

    WizardFixture f;
    QWidget *banner = f.child<QWidget>("Image1");
    // Grabbed from the live widget and converted, again so that the formats agree.
    const QImage shown = banner->grab().toImage().convertToFormat(QImage::Format_RGB32);
    if (!scaled) {
        QCOMPARE(shown, picture);
        return;
    }
    // At a whole scale the art painted into a picture of the same scale is what the banner shows.
    const qreal scale = banner->devicePixelRatioF();
    // At a fraction such as 1.25 the banner's edges do not fall on whole device pixels, so no
    // exact picture is expected there.
    if (scale == std::floor(scale)) {
        QImage expected(banner->size() * scale, QImage::Format_RGB32);
        // The image holds device pixels; with its ratio set before the painter starts, the art can
        // be painted at the banner's logical size and still fill it.
        expected.setDevicePixelRatio(scale);
        QPainter live(&expected);
        PaintBannerArt(live, banner->size());
        live.end();
        QCOMPARE(shown, expected);
    }
}

void TestFrame::buttonStatesAlongTheStages()
{
    WizardFixture f;
    f.nextTimes(1);
    QCOMPARE(f.window().windowTitle(), QStringLiteral("Setup Wizard - Step 1 of 13"));
    QVERIFY(f.child<QWidget>("Command1_0")->isEnabled());
    // One Next is enough to count as unsaved work, which is what makes Cancel ask later on.
    QVERIFY(f.window().machine().dirty());
    // 1 + 7 leads to stage 8, which asks for another button. With its box cleared, the 5 further
    // steps reach stage 13 instead of starting on button 2.
    f.nextTimes(7);
    f.child<QAbstractButton>("Check1")->click(); // cleared: the loop ends after button 1
    f.nextTimes(5);
    QCOMPARE(f.window().machine().stageAt(), FinishStage);
    QCOMPARE(f.window().windowTitle(), QStringLiteral("Setup Wizard - Step 13 of 13"));
    QVERIFY(!f.child<QWidget>("Command1_1")->isEnabled());
    // Next is disabled on the last stage, so the focus goes to "&Finish".
    QCOMPARE(f.window().focusWidget(), f.child<QWidget>("Command7"));
    QVERIFY(f.window().panel(13)->isVisible());
    QTRY_VERIFY(f.window().note(1)->sweep().done());
    // Leaving a stage stops its sweep.
    f.backTimes(9);
    QCOMPARE(f.window().machine().stageAt(), 4);
    // The sweep runs on its own time, so its start is waited for. The check after the next step
    // does not wait: leaving must stop the sweep at once.
    QTRY_VERIFY(f.window().note(2)->sweeping());
    f.nextTimes(1);
    QVERIFY(!f.window().note(2)->sweeping());
}

// Stages 4 to 8 are passed once for each menu button and share one set of widgets, so the machine
// has to store the answers and fill the fields again at every change of button. The test goes
// forward to button 2, back to button 1 and forward again to show that neither loses its answers.
void TestFrame::theButtonLoopThroughTheWidgets()
{
    WizardFixture f;
    f.nextTimes(4);
    QCOMPARE(f.window().panel(4)->title(), QStringLiteral("Button 1 - Caption"));
    // The fields of later stages can be filled from here, because child() builds those stages when
    // it misses a name.
    f.child<QLineEdit>("Text3")->setText("&Start");
    f.child<QLineEdit>("Text4")->setText("\\setup.exe");
    f.child<QPlainTextEdit>("Text6")->setPlainText("Installs it\nnow");
    f.child<QAbstractButton>("Option3_1")->click();
    f.nextTimes(4);
    QCOMPARE(f.child<QLabel>("Label1_31")->text(),
             QStringLiteral("You now have a total of 1 of buttons on this menu."));
    // Ticked from the start: unless the user clears it, Next goes round the loop again.
    QVERIFY(f.child<QAbstractButton>("Check1")->isChecked());
    f.nextTimes(1); // button 2, empty fields
    QCOMPARE(f.window().panel(4)->title(), QStringLiteral("Button 2 - Caption"));
    QCOMPARE(f.child<QLineEdit>("Text3")->text(), QString());
    QVERIFY(f.child<QAbstractButton>("Option3_0")->isChecked());
    f.child<QLineEdit>("Text3")->setText("E&xit");
    f.nextTimes(1);
    QCOMPARE(f.window().panel(5)->title(), QStringLiteral("Button 2 - Command"));
    // From stage 5 of button 2 the first Back leads to its stage 4, the second across the border
    // to stage 8 of button 1.
    f.backTimes(2); // stage 8 of button 1, with its answers
    QCOMPARE(f.window().machine().stageAt(), AddNewStage);
    QCOMPARE(f.child<QLineEdit>("Text3")->text(), QStringLiteral("&Start"));
    QCOMPARE(f.child<QPlainTextEdit>("Text6")->toPlainText(), QStringLiteral("Installs it\nnow"));
    QVERIFY(f.child<QAbstractButton>("Option3_1")->isChecked());
    // Read from the machine, since the widgets now show button 1: the caption was kept although
    // button 2 was left unfinished.
    const MenuButton &second = f.window().machine().answer(2);
    QCOMPARE(QString::fromStdU16String(second.caption), QStringLiteral("E&xit"));
    // Five steps from stage 8 of button 1 cross into button 2 and end on its stage 8, where
    // clearing the box ends the loop.
    f.nextTimes(5);
    f.child<QAbstractButton>("Check1")->click();
    f.nextTimes(1);
    QCOMPARE(f.window().machine().stageAt(), SettingsStage);
    // Going back and forth has not added a button: there are still two.
    QCOMPARE(f.window().machine().maxButt(), 2);
    QCOMPARE(QString::fromStdU16String(f.window().machine().answer(1).command),
             QStringLiteral("\\setup.exe"));
    QCOMPARE(f.window().machine().answer(1).exitFlag, 1);
}

// Alt + letter puts the focus on the button before it clicks, so the field being left runs its
// test; Enter clicks the focused button.
void TestFrame::theFrameButtonsByTheKeyboard()
{
    WizardFixture f;
    f.window().activateWindow();
    // Shortcuts reach only the active window, so the key presses below would be lost without this
    // wait.
    QVERIFY(QTest::qWaitForWindowActive(&f.window()));
    f.nextTimes(3);
    f.child<QLineEdit>("Text2")->setFocus();
    QTest::keyClick(&f.window(), Qt::Key_N, Qt::AltModifier);
    // Waited for, because the click need not have happened when keyClick() returns.
    QTRY_COMPARE(f.window().machine().stageAt(), 4);
    // A click from the code would leave the focus in Text2; here it has moved to Next, so Enter
    // can go on from there.
    QCOMPARE(f.window().focusWidget(), f.child<QWidget>("Command1_1"));
    QTest::keyClick(f.window().focusWidget(), Qt::Key_Return);
    QCOMPARE(f.window().machine().stageAt(), 5);

    // 3 steps from stage 5 lead to stage 8, where the loop is ended, and 5 more to stage 13.
    f.nextTimes(3);
    f.child<QAbstractButton>("Check1")->click();
    f.nextTimes(5);
    QCOMPARE(f.window().machine().stageAt(), FinishStage);
    auto *name = f.child<QLineEdit>("Text9");
    name->setFocus();
    name->setText("menu.ini");
    // Queued for the question about the name, which comes up as Alt+F takes the focus out of the
    // box.
    f.messages.answerNext(MessageAnswer::No);
    QTest::keyClick(&f.window(), Qt::Key_F, Qt::AltModifier);
    QTRY_COMPARE(f.messages.texts().size(), 2);
    // The order shows that the name is tested before the finish runs. No keeps "menu.ini", and the
    // finish then stops because this fixture has no bitmap.
    QCOMPARE(f.messages.texts(), (QStringList{NameMaskQuestion().text, "Background Image Not Found."}));
    QCOMPARE(name->text(), QStringLiteral("menu.ini"));

    // Back on the last stage (through the extra pass), Enter on the focused "&Finish" presses it.
    for (int i = 0; i < 20 && f.window().machine().stageAt() != FinishStage; ++i) {
        f.nextTimes(1);
    }
    QCOMPARE(f.window().focusWidget(), f.child<QWidget>("Command7"));
    QTest::keyClick(f.window().focusWidget(), Qt::Key_Return);
    // One message more, not two: the name box did not have the focus, so its question is not asked
    // again.
    QCOMPARE(f.messages.texts().size(), 3);
}

// The question is expected only when the wizard has been moved and not saved. The rows without a
// question still carry No, so one asked by mistake would also keep the window open and fail the
// last column.
void TestFrame::cancelAndTheCloseBox_data()
{
    QTest::addColumn<bool>("moved");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<bool>("closeBox");
    QTest::addColumn<int>("answer"); // to the question, when there is one
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("closed");
    // The column holds plain integers, so the answers are converted here and back again in the
    // test.
    const int yes = int(MessageAnswer::Yes);
    const int no = int(MessageAnswer::No);
    QTest::newRow("Cancel right after start-up") << false << false << false << no << false << true;
    QTest::newRow("Cancel after Next, No") << true << false << false << no << true << false;
    QTest::newRow("Cancel after Next, Yes") << true << false << false << yes << true << true;
    QTest::newRow("the close box after Next, No") << true << false << true << no << true << false;
    QTest::newRow("the close box after Next, Yes") << true << false << true << yes << true << true;
    QTest::newRow("Exit after a save") << true << true << false << no << false << true;
    QTest::newRow("the close box after a save") << true << true << true << no << false << true;
}

void TestFrame::cancelAndTheCloseBox()
{
    QFETCH(bool, moved);
    QFETCH(bool, saved);
    QFETCH(bool, closeBox);
    QFETCH(int, answer);
    WizardFixture f;
    if (moved) {
        f.nextTimes(1);
    }
    if (saved) {
        // Stands in for a successful finish, which would need a bitmap and a walk through all
        // stages.
        f.window().markSaved();
        QCOMPARE(f.child<QAbstractButton>("Command2")->text(), QStringLiteral("E&xit"));
    }
    // Queued in every row, since the question is asked inside the call that closes the window;
    // rows without a question leave it unused.
    f.messages.answerNext(MessageAnswer(answer));
    if (closeBox) {
        f.window().close();
    } else {
        f.click("Command2");
    }
    // QTEST compares with the column of that name in the current row.
    QTEST(!f.messages.shown.isEmpty(), "asked");
    // The fixture still owns the window after it closes, so its visibility can be read here.
    QTEST(!f.window().isVisible(), "closed");
    if (!f.messages.shown.isEmpty()) {
        const Message &question = f.messages.shown.first();
        QCOMPARE(question.text,
                 QStringLiteral("Are you sure you wish to exit the\rWizard without saving your work?"));
        QCOMPARE(question.buttons, MessageButtons::YesNo);
        QCOMPARE(question.icon, MessageIcon::Question);
    }
}

void TestFrame::helpIsFoundWithoutRegardToCase()
{
    // Spelled unlike the "lumohelp.html" further down, so on a file system that minds case an
    // exact lookup would fail.
    WizardFixture f({"LumoHelp.HTML"});
    f.window().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.window()));
    QTest::keyClick(&f.window(), Qt::Key_F1);
    // The shell gets the name as it is spelled on the disk, not as the wizard spells it.
    QCOMPARE(f.shell.opened, QStringList{QDir(f.programDirectory()).filePath("LumoHelp.HTML")});

    WizardFixture bare;
    // Called directly, which needs no active window; the key itself has been tested above. Without
    // a page nothing is opened and one message says so.
    bare.window().openHelp();
    QCOMPARE(bare.shell.opened, QStringList());
    QCOMPARE(bare.messages.texts(), QStringList{HelpMissingText()});
    // Beside the program, when the program directory has none.
    QTemporaryDir programs;
    CreateFile(QDir(programs.path()).filePath("lumohelp.html"));
    // The medium of `bare` has no page, so the second folder is the one that answers.
    QCOMPARE(WizardHelpPage(ProgramLocation::ForDirectory(bare.programDirectory()), programs.path()),
             QDir(programs.path()).filePath("lumohelp.html"));
}

QTEST_MAIN(TestFrame)
#include "test_frame.moc"
