// Finish in the whole wizard offscreen: the answers of every stage reach the file, a missing
// bitmap sends the user back for the extra pass, a bitmap from elsewhere is copied.
#include "support_wizardfixture.h"

#include "wizard/menustages.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

using namespace lumora;
using namespace lumora::test;
using namespace lumora::wizard;

namespace {

// Splitting on LF alone leaves the CR at the end of a line, so the expected lines below end in
// "\r". A file that cannot be opened gives an empty list; value() then returns an empty array and
// the comparison fails without reading past the end.
QList<QByteArray> MenuLines(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().split('\n') : QList<QByteArray>();
}

// From the start to the finishing stage with one button captioned `caption`.
void WalkToFinish(WizardFixture &f, const QString &caption)
{
    // The walk starts at stage 0: four steps reach the caption stage, four more reach stage 8 and
    // five more stage 13.
    f.nextTimes(4);
    f.child<QLineEdit>("Text3")->setText(caption);
    f.nextTimes(4);
    // A failed check here returns from this helper only; the calling test goes on and may report
    // further failures.
    QCOMPARE(f.window().machine().stageAt(), 8);
    f.child<QCheckBox>("Check1")->click(); // no other button
    f.nextTimes(5);
    QCOMPARE(f.window().machine().stageAt(), 13);
}

} // namespace

// Builds a new WizardFixture in each test, so no answers, messages or files carry over from one
// test to the next.
class TestWizardFinish : public QObject {
    Q_OBJECT

  private slots:
    // No background is chosen on the way, so Finish reports it, returns to stage 1 and sets the
    // button number to 0. Walking on from there passes button 0 first and then arrives at button
    // 1, whose caption typed before must still be there.
    void aMissingBitmapSendsTheUserBackForTheExtraPass()
    {
        WizardFixture f;
        WalkToFinish(f, "One");
        f.click("Command7");
        QCOMPARE(f.messages.texts(), QStringList{"Background Image Not Found."});
        QCOMPARE(f.window().machine().stageAt(), 1);
        QCOMPARE(f.window().machine().buttNo(), 0);
        // Hidden files are listed too, so a leftover whose name begins with a dot would also fail
        // the test.
        QVERIFY(QDir(f.programDirectory()).entryList(QDir::Files | QDir::Hidden).isEmpty());
        f.nextTimes(3);
        QCOMPARE(f.window().panel(4)->title(), QStringLiteral("Button 0 - Caption"));
        f.nextTimes(5);
        QCOMPARE(f.window().machine().buttNo(), 1);
        QCOMPARE(f.child<QLineEdit>("Text3")->text(), QStringLiteral("One"));
    }

    // Characters a menu file cannot store are named on the stage where they were typed, which
    // Next does not leave until they are replaced.
    void unstorableTextIsNamedOnItsStage()
    {
        WizardFixture f;
        f.nextTimes(3);
        f.child<QLineEdit>("Text2")->setText(QString::fromUtf8("Меню"));
        f.click("Command1_1");
        QCOMPARE(f.window().machine().stageAt(), 3);
        QCOMPARE(f.messages.texts(),
                 QStringList{QString::fromUtf8("The menu caption holds characters that a menu file cannot "
                                               "store: М е н ю\nThey would be written as \"?\". Please "
                                               "replace them.")});
        // The "ü" is accepted, so the test is whether the menu file can store a character, not
        // whether it is plain ASCII.
        f.child<QLineEdit>("Text2")->setText(QString::fromUtf8("Menü"));
        f.nextTimes(1);
        f.child<QLineEdit>("Text3")->setText(QString::fromUtf8("&Go →"));
        f.nextTimes(1);
        QCOMPARE(f.window().machine().stageAt(), 4);
        // Messages pile up in the fixture, so index 1 is the second refusal. Only the arrow is
        // listed; "&", the letters and the space can be stored.
        QVERIFY(f.messages.texts().value(1).startsWith("The caption of button 1 holds characters that a "
                                                       "menu file cannot store: →\n"));
        f.child<QLineEdit>("Text3")->setText("&Go");
        f.nextTimes(1);
        QCOMPARE(f.window().machine().stageAt(), 5);
        // Still two messages: the corrected texts were accepted without another one.
        QCOMPARE(f.messages.texts().size(), 2);
    }

    void aBackgroundNameTheMenuFileCannotStoreIsNamed()
    {
        WizardFixture f;
        QImage image(200, 150, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        QVERIFY(image.save(f.programDirectory() + QString::fromUtf8("/фон.bmp"), "BMP"));
        f.nextTimes(1);
        f.window().menuStages().openDirectory(f.window().drives().programDirectory());
        auto *files = f.child<QListWidget>("File1");
        const QList<QListWidgetItem *> found =
            files->findItems(QString::fromUtf8("фон.bmp"), Qt::MatchExactly);
        QCOMPARE(found.size(), 1);
        // The signal is emitted by hand to stand for a mouse click; selecting the item from code
        // would not emit itemClicked.
        emit files->itemClicked(found.first());
        f.nextTimes(1);
        // The step was refused, so the wizard is still on the stage where the bitmap was picked.
        QCOMPARE(f.window().machine().stageAt(), 1);
        QVERIFY(f.messages.texts().value(0).startsWith(QString::fromUtf8(
            "The background's name holds characters that a menu file cannot store: ф о н\n")));
    }

    // Clearing the box on the extra pass leaves a menu of no button: Finish refuses it.
    void noButtonAfterTheExtraPassIsRefused()
    {
        WizardFixture f;
        WalkToFinish(f, "One");
        // Finishing without a background is how the test gets to the extra pass, where the button
        // number is 0.
        f.click("Command7");
        QCOMPARE(f.window().machine().buttNo(), 0);
        QImage image(200, 150, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        // The bitmap is saved before the directory is opened, so that the list filled from it
        // holds the name.
        QVERIFY(image.save(f.programDirectory() + "/back.bmp", "BMP"));
        f.window().menuStages().openDirectory(f.window().drives().programDirectory());
        auto *files = f.child<QListWidget>("File1");
        QVERIFY(!files->findItems("back.bmp", Qt::MatchExactly).isEmpty());
        emit files->itemClicked(files->findItems("back.bmp", Qt::MatchExactly).first());
        f.nextTimes(7);
        QCOMPARE(f.window().machine().stageAt(), 8);
        // setChecked(false) gives a definite state, where click() would only flip whatever the
        // first pass left.
        f.child<QCheckBox>("Check1")->setChecked(false);
        f.nextTimes(5);
        QCOMPARE(f.window().machine().stageAt(), 13);
        f.click("Command7");
        // Index 0 holds the message about the missing background from the first Finish, so this
        // refusal is the second.
        QCOMPARE(f.messages.texts().value(1),
                 QStringLiteral("The menu has no button; a menu has 1 to 20 buttons.\nGo back to \"Buttons - "
                                "Add New\" and add one.\nNo menu was written."));
        QVERIFY(!QFile::exists(f.programDirectory() + "/lumorun.ini"));
    }

    void everyStageReachesTheFile()
    {
        WizardFixture f;
        const QString pictures = f.folder.filePath("pictures");
        QVERIFY(QDir().mkpath(pictures));
        QImage image(640, 480, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        QVERIFY(image.save(pictures + "/back.bmp", "BMP"));
        f.window().menuStages().openDirectory(f.window().drives().dosPath(pictures));
        auto *files = f.child<QListWidget>("File1");
        QCOMPARE(files->count(), 1);
        emit files->itemClicked(files->item(0));
        // The title is filled in while the wizard is still at its start; the walk must keep it
        // until Finish.
        f.child<QLineEdit>("Text2")->setText("Demo");
        WalkToFinish(f, "&Start");
        f.child<QScrollBar>("HScroll1")->setValue(5);
        f.child<QPlainTextEdit>("Text7")->setPlainText("Welcome\nHave fun");
        f.click("Command7");
        QCOMPARE(f.messages.texts(), QStringList{"Menu successfully created and saved."});
        QVERIFY(QFile::exists(f.programDirectory() + "/back.bmp"));
        QCOMPARE(f.child<QPushButton>("Command2")->text(), QStringLiteral("E&xit"));
        const QList<QByteArray> lines = MenuLines(f.programDirectory() + "/lumorun.ini");
        QCOMPARE(lines.value(0), QByteArray("Lumora Setup Wizard Menu Definition File. Version: 4.0.0\r"));
        // The gap of 5 comes from the scroll bar. The button is 57 by 21 and stands 16 pixels from
        // the right and bottom edges of the 640 x 480 bitmap: 480 - 21 - 16 = 443 for its top, 640
        // - 57 - 16 = 567 for its left.
        QCOMPARE(lines.mid(1, 8),
                 (QList<QByteArray>{"Demo\r", "back.bmp\r", "0\r", "5\r", "57\r", "21\r", "443\r", "567\r"}));
        // The line break of the default text is stored as the single byte B6, which keeps the text
        // on one line of the file.
        QCOMPARE(lines.value(12), QByteArray("Welcome\xb6Have fun\r"));
        QCOMPARE(lines.value(25), QByteArray("&Start\r"));
    }
};

QTEST_MAIN(TestWizardFinish)
#include "test_wizardfinish.moc"
