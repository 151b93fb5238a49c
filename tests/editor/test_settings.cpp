// The settings window's controls at work on a started editor, offscreen.
#include "support_editorfixture.h"

#include "authoring/dragvaluetip.h"
#include "editor/document/editordocument.h"
#include "editor/document/editorlayout.h"
#include "editor/document/readeditormenu.h"
#include "editor/nudgeimage.h"
#include "editor/previewwindow.h"
#include "editor/selectiondecoration.h"
#include "editor/settingswindow.h"
#include "editor/wheremonitor.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QToolTip>
#include <QtTest>

using namespace lumora;
using namespace lumora::test;

namespace {

// Builds the whole expected message. Only the third line differs between the bitmap box and the
// file name box, so the caller passes just that.
QString PathMessage(const char *third)
{
    return QStringLiteral(
               "You cannot enter path information into this box\r\nSo just don't you try...\r\n\r\n") +
           QLatin1String(third) + QStringLiteral("\r\ndirectory where this program is, Sorry.");
}

// Counts the menu's buttons by their "LButton" name. isHidden() asks for the button's own state,
// so the count holds even while the preview window itself is not on screen.
int VisibleButtons(Editor &editor)
{
    int shown = 0;
    for (QPushButton *b : editor.preview()->widget()->findChildren<QPushButton *>()) {
        if (b->objectName().startsWith(QLatin1String("LButton")) && !b->isHidden())
            ++shown;
    }
    return shown;
}

// Open that reads a menu chosen beforehand, as the open dialog does once a name is picked.
class OpeningDialogs : public RecordingDialogs {
  public:
    // The base class records the call and its result is dropped; the answer is whether the menu
    // was found. The layout follows the read because it works on the values just read, and the
    // dirty mark is cleared last so that the opened menu counts as unchanged.
    bool open(EditorDocument &document, QWidget *parent) override
    {
        RecordingDialogs::open(document, parent);
        document.setMenuFile(chosen);
        const bool found = ReadEditorMenu(document).found;
        document.setLoadingMenu(false);
        LayOut(document);
        document.clearDirty();
        return found;
    }
    // The name under which openShowsTheOpenedMenusTextAtOnce() writes its second menu.
    std::u16string chosen = u"lumo_02.ini";
};

} // namespace

class SettingsTest : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void controlsHaveTheirRangesStepsAndStartValues();
    void typedPathCharactersAreTakenBack();
    void pastedPathCharactersNeverReachTheName();
    void fileNameBoxRefusesPathsWithItsOwnText();
    void bitmapNameChangesThePictureOnlyWhenItNamesAFile();
    void oneToTwentyButtonsLayOutOnEveryChange();
    void animationPlaysDisablesTheListAndMarksDirty();
    void captionNamesThePreviewAndMarksTheMenuChanged();
    void captionNamesWhatTheMenuFileCannotStore();
    void defaultTogglesTheFileNameBox();
    void placeAndOrientationLayOut();
    void maximiseIsUndoneAndMinimiseHidesThePreview();
    void helpOpensThroughTheShellOrSaysItIsMissing();
    void helpBesideTheProgramAndWithoutABrowser();
    void fileButtonsCallTheDialogs();
    void openShowsTheOpenedMenusTextAtOnce_data();
    void openShowsTheOpenedMenusTextAtOnce();
    void viewsFollowTheDocument();
    void barsTellTheirValueWhileDragged();

  private:
    // Must outlive the editor, which is started from this fixture's environment, so it is declared
    // first and destroyed last.
    std::unique_ptr<EditorFixture> m_fixture;
    std::unique_ptr<Editor> m_editor;
};

// Each bar tells its value beside the slider while it is dragged: the count in buttons, the
// others in pixels; the tip goes when the slider is let go.
void SettingsTest::barsTellTheirValueWhileDragged()
{
    SettingsWindow *w = m_editor->settings();
    // The slider is pressed at its place on screen and a tool tip has to appear, so the window is
    // shown and waited for first.
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    // "%1" stands for the bar's value: at 7 the count's tip reads "7 buttons" and the gap's "7
    // px".
    const std::pair<SettingsBar, const char *> rows[] = {{SettingsBar::Count, "%1 buttons"},
                                                         {SettingsBar::Gap, "%1 px"},
                                                         {SettingsBar::Width, "%1 px"},
                                                         {SettingsBar::Height, "%1 px"}};
    for (const auto &[which, unit] : rows) {
        QScrollBar *bar = w->bar(which);
        const int before = bar->value();
        const QPoint from = SliderPlace(bar).center();
        // The press alone, before any move, must already bring the tip up.
        SendMouse(bar, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        QVERIFY(QToolTip::isVisible());
        // As in a real drag, the move itself names no button while the left one is reported as
        // held.
        SendMouse(bar, QEvent::MouseMove, from + QPoint(30, 0), Qt::NoButton, Qt::LeftButton);
        // Makes sure that the drag moved the bar, since otherwise the tip and label checks would
        // pass on the old value.
        QVERIFY2(bar->value() > before, unit);
        QCOMPARE(QToolTip::text(), QString::fromLatin1(unit).arg(bar->value()));
        QCOMPARE(w->barLabel(which)->text(), QString::number(bar->value()));
        SendMouse(bar, QEvent::MouseButtonRelease, from + QPoint(30, 0), Qt::LeftButton, Qt::NoButton);
        // Qt hides a tool tip after a short delay, so this waits. The tip must also be gone before
        // the next bar, whose first check would otherwise pass on the old one.
        QTRY_VERIFY(!QToolTip::isVisible());
    }
}

// Gives each test a fresh folder with a menu and two pictures, written before the start so that
// the editor finds them. The old editor goes before its fixture does.
void SettingsTest::init()
{
    m_editor.reset();
    m_fixture = std::make_unique<EditorFixture>();
    m_fixture->markUsed();
    // The preview takes this picture's size. The tests rely on 480 by 360 to see whether the
    // picture changed and where the window is placed.
    m_fixture->writeBitmap(QStringLiteral("back.bmp"), {480, 360}, Qt::darkBlue);
    m_fixture->writeBitmap(QStringLiteral("other.bmp"), {300, 200}, Qt::darkRed);
    m_fixture->write(QStringLiteral("lumorun.ini"), MenuLines().bytes());
    m_editor = m_fixture->start();
    QVERIFY(m_editor);
    // Drops whatever was said during the start, so that each test finds only the messages it
    // caused.
    m_fixture->messages.shown.clear();
}

void SettingsTest::controlsHaveTheirRangesStepsAndStartValues()
{
    // A second fixture without the menu and pictures of init(): the values seen here are the
    // editor's own start values and not ones read from a file.
    EditorFixture bare;
    bare.markUsed();
    auto editor = bare.start();
    QVERIFY(editor);
    SettingsWindow *w = editor->settings();
    struct Row {
        SettingsBar bar;
        int minimum, maximum, page, start;
        const char *label;
    };
    // Each row gives the minimum, maximum, page step and start value, then the object name of the
    // label that repeats the value. The count, for instance, runs from 1 to 20 in pages of 2 and
    // starts at 1.
    const Row rows[] = {{SettingsBar::Count, 1, 20, 2, 1, "Label2"},
                        {SettingsBar::Gap, 0, 100, 5, 5, "Label4"},
                        {SettingsBar::Width, 20, 500, 20, 100, "Label6"},
                        {SettingsBar::Height, 15, 100, 5, 25, "Label12"}};
    for (const Row &row : rows) {
        QScrollBar *bar = w->bar(row.bar);
        QCOMPARE(bar->minimum(), row.minimum);
        QCOMPARE(bar->maximum(), row.maximum);
        QCOMPARE(bar->pageStep(), row.page);
        QCOMPARE(bar->value(), row.start);
        QCOMPARE(w->barLabel(row.bar)->objectName(), QLatin1String(row.label));
        QCOMPARE(w->barLabel(row.bar)->text(), QString::number(row.start));
    }
    QCOMPARE(w->animationList()->count(), 15);
    // Nothing is chosen at the start: the list has no current entry, and neither orientation is
    // checked.
    QCOMPARE(w->animationList()->currentIndex(), -1);
    // The entry that animationPlaysDisablesTheListAndMarksDirty() plays.
    QCOMPARE(w->animationList()->itemText(13), QStringLiteral("Spill Out, Bottom Up"));
    QVERIFY(!w->orientation(0)->isChecked() && !w->orientation(1)->isChecked());
    QCOMPARE(w->where()->selected(), 0);
    QCOMPARE(w->fileNameBox()->text(), QStringLiteral("lumorun.ini"));
    QVERIFY(!w->defaultBox()->isChecked());
    // Being the default button is what lets Enter in a text box press Save, which
    // fileButtonsCallTheDialogs() makes use of.
    QVERIFY(w->saveButton()->isDefault());
    QCOMPARE(w->openButton()->text(), QStringLiteral("&Open..."));
    QCOMPARE(w->exitButton()->text(), QStringLiteral("E&xit"));
    QVERIFY(!w->informationPanel()->isVisible());
}

void SettingsTest::typedPathCharactersAreTakenBack()
{
    QLineEdit *box = m_editor->settings()->bitmapBox();
    box->clear();
    QTest::keyClicks(box, QStringLiteral("c:\\x.bmp"));
    // Lets anything the box has queued run before its text and the messages are looked at.
    QCoreApplication::processEvents();
    QCOMPARE(box->text(), QStringLiteral("cx.bmp"));
    // The colon and the backslash are typed one after the other, and each brings its own message,
    // hence the same text twice.
    QCOMPARE(m_fixture->messages.texts(), QStringList(2, PathMessage("You have to move the image to the")));
    QCOMPARE(m_fixture->messages.shown.first().icon, MessageIcon::None);
}

void SettingsTest::pastedPathCharactersNeverReachTheName()
{
    QLineEdit *box = m_editor->settings()->bitmapBox();
    QStringList seen;
    // Keeps each text the box goes through, so that a slash which shows for a moment and is then
    // removed would be caught too.
    connect(box, &QLineEdit::textChanged, this, [&](const QString &text) { seen.append(text); });
    box->selectAll();
    QGuiApplication::clipboard()->setText(QStringLiteral("../other.bmp"));
    box->paste();
    if (box->text() == QStringLiteral("back.bmp")) // no clipboard on this platform: insert as a paste does
        box->insert(QStringLiteral("../other.bmp"));
    QCoreApplication::processEvents();
    // Only the slash is dropped; the two dots before it are allowed in a name and stay.
    QCOMPARE(box->text(), QStringLiteral("..other.bmp"));
    for (const QString &text : seen)
        QVERIFY2(!text.contains(QLatin1Char('/')), qPrintable(text));
    QCOMPARE(QString::fromStdU16String(m_editor->document().bitmap()), QStringLiteral("..other.bmp"));
    // One slash was pasted and one message comes. No text beyond it is objected to.
    QCOMPARE(m_fixture->messages.texts(), QStringList{PathMessage("You have to move the image to the")});
    // "..other.bmp" names no file, so the preview keeps the 480 by 360 picture although the
    // document has taken the new name.
    QCOMPARE(m_editor->preview()->widget()->size(), QSize(480, 360)); // the picture stayed
}

void SettingsTest::fileNameBoxRefusesPathsWithItsOwnText()
{
    QLineEdit *box = m_editor->settings()->fileNameBox();
    box->clear();
    QTest::keyClicks(box, QStringLiteral("a/b.ini"));
    QCoreApplication::processEvents();
    QCOMPARE(box->text(), QStringLiteral("ab.ini"));
    // The document holds the cleaned name too, not just the box.
    QCOMPARE(QString::fromStdU16String(m_editor->document().fileName()), QStringLiteral("ab.ini"));
    QCOMPARE(m_fixture->messages.texts(), QStringList{PathMessage("You have to save the INI file to the")});
}

void SettingsTest::bitmapNameChangesThePictureOnlyWhenItNamesAFile()
{
    QLineEdit *box = m_editor->settings()->bitmapBox();
    // A half-typed name matches no file and must leave the picture alone. Otherwise the preview
    // would change with every key.
    box->setText(QStringLiteral("othe"));
    QCOMPARE(m_editor->preview()->widget()->size(), QSize(480, 360));
    box->setText(QStringLiteral("OTHER.BMP")); // names are found without regard to letter case
    QCOMPARE(m_editor->preview()->widget()->size(), QSize(300, 200));
    QVERIFY(m_editor->document().dirty());
}

void SettingsTest::oneToTwentyButtonsLayOutOnEveryChange()
{
    QScrollBar *count = m_editor->settings()->bar(SettingsBar::Count);
    // Sets a known start, so that the loop from 2 to 20 makes exactly 19 changes.
    count->setValue(1);
    QCOMPARE(VisibleButtons(*m_editor), 1);
    // Setting the count to 1 may have marked the menu, so the mark is cleared and the check at the
    // end speaks for the loop alone.
    m_editor->document().clearDirty();
    int runs = 0;
    connect(&m_editor->document(), &EditorDocument::changed, this, [&] { ++runs; });
    for (int n = 2; n <= 20; ++n) {
        count->setValue(n);
        QCOMPARE(VisibleButtons(*m_editor), n);
    }
    // At least one signal for each of the 19 changes. More are allowed, since one change of the
    // bar may alter several values of the document.
    QVERIFY(runs >= 19);
    QCOMPARE(m_editor->settings()->barLabel(SettingsBar::Count)->text(), QStringLiteral("20"));
    QVERIFY(m_editor->document().dirty());
    // The column's last button stands 19 heights and gaps below the first.
    auto *first = m_editor->preview()->widget()->findChild<QPushButton *>(QStringLiteral("LButton0"));
    auto *last = m_editor->preview()->widget()->findChild<QPushButton *>(QStringLiteral("LButton19"));
    // With a height of 25 and a gap of 5, one step is 30 pixels and nineteen make 570. The equal
    // left edges show that the buttons form one column.
    QCOMPARE(last->y() - first->y(), 19 * (25 + 5));
    QCOMPARE(last->x(), first->x());
}

void SettingsTest::animationPlaysDisablesTheListAndMarksDirty()
{
    m_editor->settings()->bar(SettingsBar::Count)->setValue(4);
    m_editor->document().clearDirty();
    QComboBox *list = m_editor->settings()->animationList();
    list->setCurrentIndex(13);
    // setCurrentIndex() does not emit activated(), which Qt keeps for a choice made by the user,
    // so the test emits it to stand for that choice.
    emit list->activated(13);
    // One entry of the list is stored as two values: entry 13 becomes 6 here and 1 in the load
    // order.
    QCOMPARE(m_editor->document().animr(), 6);
    QCOMPARE(m_editor->document().loadOrd(), 1);
    QVERIFY(m_editor->document().dirty());
    QVERIFY(m_editor->preview()->animating());
    // The list is locked while the buttons move, so no second animation can be chosen in the
    // middle of the first.
    QVERIFY(!list->isEnabled());
    // The animation runs on the event loop, so the test waits for its end, for up to ten seconds,
    // before it looks at the final places.
    QTRY_VERIFY_WITH_TIMEOUT(!m_editor->preview()->animating(), 10000);
    QVERIFY(list->isEnabled());
    for (int i = 0; i < 4; ++i) {
        const Point target = m_editor->document().target(i);
        auto *b = m_editor->preview()->widget()->findChild<QPushButton *>(QStringLiteral("LButton%1").arg(i));
        // Targets are held in units of 15 to the pixel: a target of 1800 is pixel 120. After the
        // animation each button must stand exactly on its target.
        QCOMPARE(b->pos(), QPoint(target.x / 15, target.y / 15));
    }
}

void SettingsTest::captionNamesThePreviewAndMarksTheMenuChanged()
{
    m_editor->document().clearDirty();
    // Typed at the end of the caption already there, which turns "Fixture menu" into "Fixture menu
    // 2".
    QTest::keyClicks(m_editor->settings()->captionBox(), QStringLiteral(" 2"));
    QCOMPARE(m_editor->preview()->widget()->windowTitle(), QStringLiteral("Fixture menu 2"));
    QVERIFY(m_editor->document().dirty());
}

void SettingsTest::captionNamesWhatTheMenuFileCannotStore()
{
    QLineEdit *box = m_editor->settings()->captionBox();
    m_fixture->messages.shown.clear();
    box->setText(QStringLiteral("Caf\u00e9 \u20ac")); // both in the menu file's code page
    // Return finishes the entry, and the messages are looked at only after it.
    QTest::keyClick(box, Qt::Key_Return);
    QVERIFY(m_fixture->messages.shown.isEmpty());
    box->setText(QStringLiteral("Men\u00fc \u2192 \u2192 \u03a9"));
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(
        m_fixture->messages.texts(),
        QStringList{QStringLiteral("The menu caption holds characters that a menu file cannot store: "
                                   "\u2192 \u03a9\nThey would be written as \"?\". Please replace them.")});
}

void SettingsTest::defaultTogglesTheFileNameBox()
{
    SettingsWindow *w = m_editor->settings();
    // The box and the document's flag must change together, in both directions, so the second
    // click checks the way back.
    w->defaultBox()->click();
    QVERIFY(!w->fileNameBox()->isEnabled());
    QVERIFY(m_editor->document().useDefault());
    w->defaultBox()->click();
    QVERIFY(w->fileNameBox()->isEnabled());
    QVERIFY(!m_editor->document().useDefault());
}

void SettingsTest::placeAndOrientationLayOut()
{
    SettingsWindow *w = m_editor->settings();
    // Two buttons are the fewest that show in which direction the menu runs.
    w->bar(SettingsBar::Count)->setValue(2);
    w->orientation(1)->click();
    QCOMPARE(w->selectedOrientation(), 1);
    QCOMPARE(m_editor->document().alignVal(), 1);
    auto *first = m_editor->preview()->widget()->findChild<QPushButton *>(QStringLiteral("LButton0"));
    auto *second = m_editor->preview()->widget()->findChild<QPushButton *>(QStringLiteral("LButton1"));
    // Side by side, the step is the button's width and the gap, 120 + 5 = 125 pixels, and the top
    // edge stays the same.
    QCOMPARE(second->pos(), first->pos() + QPoint(120 + 5, 0));
    w->where()->option(4)->click();
    QCOMPARE(m_editor->document().displayPos(), 4);
    // Option 4 is the bottom right corner. On a screen of 1024 by 768 a preview of 480 by 360 then
    // starts at (544, 408).
    QCOMPARE(m_editor->preview()->widget()->pos(), QPoint(1024 - 480, 768 - 360));
}

void SettingsTest::maximiseIsUndoneAndMinimiseHidesThePreview()
{
    SettingsWindow *w = m_editor->settings();
    w->setWindowState(Qt::WindowMaximized);
    // The window is set back in answer to its state change, which may arrive later through the
    // event loop, so the test waits instead of checking at once.
    QTRY_VERIFY(!(w->windowState() & Qt::WindowMaximized));
    w->setWindowState(Qt::WindowMinimized);
    QTRY_VERIFY(!m_editor->preview()->widget()->isVisible());
    // Restoring the settings window must bring the preview back as well.
    w->setWindowState(Qt::WindowNoState);
    QTRY_VERIFY(m_editor->preview()->widget()->isVisible());
}

void SettingsTest::helpOpensThroughTheShellOrSaysItIsMissing()
{
    SettingsWindow *w = m_editor->settings();
    w->viewHelpButton()->click();
    QCOMPARE(m_fixture->messages.texts(),
             QStringList{
                 QStringLiteral("Help File is missing, please visit our site to get the latest version.")});
    // With no page found, the shell must not be asked at all.
    QVERIFY(m_fixture->shell.files.isEmpty());
    // Written in other letter case than the name asked for, to show that the page is found
    // regardless of case. The shell then gets the path as a menu author would see it, on drive D.
    m_fixture->write(QStringLiteral("LumoRun.HTML"), "<html></html>");
    w->viewHelpButton()->click();
    QCOMPARE(m_fixture->shell.files, QStringList{QStringLiteral("D:\\menu\\lumorun.html")});
    // Made visible by hand, so that the click has a shown widget to land on.
    w->moreInfo()->setVisible(true);
    QTest::mouseClick(w->moreInfo(), Qt::LeftButton);
    QVERIFY(w->informationPanel()->isVisible());
}

// The page of the program directory first, then the one beside the program; when nothing can
// show it, F1 says where it lies instead of doing nothing.
void SettingsTest::helpBesideTheProgramAndWithoutABrowser()
{
    QTemporaryDir program;
    QDir(program.path()).mkdir(QStringLiteral("share"));
    QFile page(program.filePath(QStringLiteral("share/lumorun.html")));
    QVERIFY(page.open(QIODevice::WriteOnly));
    page.write("<html></html>");
    page.close();
    EditorEnvironment environment = m_fixture->environment();
    // The first folder holds no page and the second does, so the search has to go on past a folder
    // where it finds nothing.
    environment.helpFolders = {program.path(), program.filePath(QStringLiteral("share"))};
    // The editor from init() uses the same environment, so it ends before another is started on
    // it.
    m_editor.reset();
    Editor editor(environment);
    QVERIFY(editor.start(QString()));
    m_fixture->messages.shown.clear();
    // The recorded shell now answers that no program is set up for the page. The call is still
    // recorded, so both the attempt and the message can be checked.
    m_fixture->shell.result = ShellNoAssociation;

    QTest::keyClick(editor.settings(), Qt::Key_F1);
    QCOMPARE(m_fixture->shell.files, QStringList{page.fileName()});
    QCOMPARE(m_fixture->messages.texts(),
             QStringList{QStringLiteral("No program on this computer is set up to show the help page.\r\n"
                                        "Open it in a web browser; it is here:\r\n\r\n") +
                         page.fileName()});

    // A page in the program directory now exists beside the one in the help folders, and must be
    // preferred to it.
    m_fixture->write(QStringLiteral("lumorun.html"), "<html></html>");
    m_fixture->shell.result = ShellSuccess;
    m_fixture->messages.shown.clear();
    editor.settings()->viewHelpButton()->click();
    // The list still holds the path from the F1 press, so only its last entry belongs to this
    // click.
    QCOMPARE(m_fixture->shell.files.last(), QStringLiteral("D:\\menu\\lumorun.html"));
    QVERIFY(m_fixture->messages.shown.isEmpty());
}

// The recording dialogs note each call by name and answer at once, so a single list at the end
// proves both which dialogs were called and in what order.
void SettingsTest::fileButtonsCallTheDialogs()
{
    SettingsWindow *w = m_editor->settings();
    w->openButton()->click();
    w->saveButton()->click();
    QTest::keyClick(w->captionBox(), Qt::Key_Return); // Enter presses Save
    m_fixture->dialogs.exitAllowed = false;
    // The dialog refuses the exit, and close() must then return false and leave the window open
    // for the steps that follow.
    QVERIFY(!w->close()); // the close box asks as Exit does
    // Set up after the refused close, it counts only what the allowed exit sends: one signal.
    QSignalSpy ended(m_editor.get(), &Editor::ended);
    m_fixture->dialogs.exitAllowed = true;
    w->exitButton()->click();
    QCOMPARE(m_fixture->dialogs.calls,
             (QStringList{QStringLiteral("open"), QStringLiteral("save"), QStringLiteral("save"),
                          QStringLiteral("exit"), QStringLiteral("exit")}));
    QCOMPARE(ended.size(), 1);
    QVERIFY(w->close()); // the windows closing at the end do not ask again
    // Still the two questions from before, one for the refused close and one for the Exit button.
    QCOMPARE(m_fixture->dialogs.calls.count(QStringLiteral("exit")), 2);
}

void SettingsTest::openShowsTheOpenedMenusTextAtOnce_data()
{
    QTest::addColumn<QString>("opened");
    QTest::addColumn<bool>("overButton"); // a description was on show before Open
    QTest::newRow("another text") << QStringLiteral("Second menu") << false;
    // A menu without a default text must clear the text area. If the old "Welcome" stayed, this
    // row would fail.
    QTest::newRow("no text") << QString() << false;
    QTest::newRow("after a description") << QStringLiteral("Second menu") << true;
}

// No pointer moves after Open: the text area shows the opened menu's default text all the same.
void SettingsTest::openShowsTheOpenedMenusTextAtOnce()
{
    QFETCH(QString, opened);
    QFETCH(bool, overButton);
    MenuLines second;
    second.defaultText = opened;
    m_fixture->write(QStringLiteral("lumo_02.ini"), second.bytes());
    OpeningDialogs dialogs;
    EditorEnvironment environment = m_fixture->environment();
    environment.dialogs = &dialogs;
    // The dialogs are part of the environment given at construction, so a new editor is built to
    // use the opening ones.
    m_editor.reset();
    m_editor = std::make_unique<Editor>(environment);
    QVERIFY(m_editor->start(QString()));
    PreviewWindow *p = m_editor->preview();
    // The first menu's default text, checked so that the later change is known to come from Open.
    QCOMPARE(p->text(), QStringLiteral("Welcome"));
    if (overButton) {
        QWidget *first = p->widget()->findChild<QPushButton *>(QStringLiteral("LButton0"));
        // The move is sent straight to the button and the real pointer stays where it is, so
        // nothing else can change the text afterwards.
        QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), first->mapToGlobal(QPointF(5, 5)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(first, &move);
        QCOMPARE(p->text(), QStringLiteral("About One"));
    }
    // The click runs OpeningDialogs::open(), which reads the second menu before it returns. The
    // text is then compared with no event in between.
    m_editor->settings()->openButton()->click();
    QCOMPARE(dialogs.calls, QStringList{QStringLiteral("open")});
    QCOMPARE(p->text(), opened);
}

// A change made to the document by anyone reaches the settings window and the preview: nobody
// presents them by hand.
void SettingsTest::viewsFollowTheDocument()
{
    EditorDocument &d = m_editor->document();
    d.setCaption(u"Set elsewhere");
    QCOMPARE(m_editor->settings()->captionBox()->text(), QStringLiteral("Set elsewhere"));
    QCOMPARE(m_editor->preview()->widget()->windowTitle(), QStringLiteral("Set elsewhere"));
    // Given in units of 15 to the pixel: 150 and 300 become pixel 10 and 20.
    d.setMinExit({150, 300});
    QCOMPARE(m_editor->preview()->widget()->findChild<QWidget *>(QStringLiteral("MinButt"))->pos(),
             QPoint(10, 20));
    // The bar takes the value without taking it for the author's: no layout runs, nothing is marked.
    d.clearDirty();
    // The value goes from the document to the bar, the opposite way to a drag. If the bar answered
    // as it does to the author, the document would be marked as changed just by being shown.
    d.setGap(40);
    QCOMPARE(m_editor->settings()->bar(SettingsBar::Gap)->value(), 40);
    QCOMPARE(m_editor->settings()->barLabel(SettingsBar::Gap)->text(), QStringLiteral("40"));
    QVERIFY(!d.dirty());
    // The same path for the selection: setting the flag in the document is enough to make the
    // outline appear.
    d.setTextAreaSelected(true);
    QVERIFY(m_editor->preview()->decoration()->isVisible());
}

QTEST_MAIN(SettingsTest)
#include "test_settings.moc"
