// The editor's start-up on a real settings window and preview, offscreen: its order, its
// messages, the first use and the screen check.
#include "support_editorfixture.h"

#include "editor/document/editordocument.h"
#include "editor/document/editorsave.h"
#include "editor/previewwindow.h"
#include "editor/settingswindow.h"
#include "platform/atomicfile.h"

#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

using namespace lumora;
using namespace lumora::test;

// Starts the editor on files laid out beforehand and checks what the user would then see: the
// messages in their order, the titles and box texts, and the size and place of the two windows.
// The tests build an EditorFixture, put menus, pictures or leftover files in its program directory
// where needed, start the editor and read the result back through settings(), preview() and
// document(). Anything that shapes a start has to be in place before it: the first-use mark, the
// files and the message hook. Messages collect in f.messages, and f.dialogs.opens supplies the
// file that the Open button picks.
class StartupTest : public QObject {
    Q_OBJECT
  private slots:
    void readsTheNamedMenuOfTheProgramDirectory_data();
    void readsTheNamedMenuOfTheProgramDirectory();
    void missingMenuKeepsTheStartValues();
    void firstUseShowsThePanelOnce();
    void screenHeightDecides_data();
    void screenHeightDecides();
    void settingsWindowStandsAtTheLeftEdgeCentred();
    void offFormButtonsArePulledBackWithTheirMessage();
    void startRemovesWhatACutSaveOfItsMenuLeft();
    void theTitleFollowsTheMenuOpened();
    void theTitleNamesTheFileLastSaved();
};

void StartupTest::readsTheNamedMenuOfTheProgramDirectory_data()
{
    QTest::addColumn<QString>("commandLine");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("fileNameBox");
    // With nothing named, the start falls back to lumorun.ini.
    QTest::newRow("no command line") << QString() << "Main"
                                     << "lumorun.ini";
    QTest::newRow("a DOS path") << "D:\\menus\\lumo_02.ini"
                                << "Second"
                                << "lumo_02.ini";
    // There is no slash here to cut at, so the drive and its colon must be taken off as well.
    QTest::newRow("a drive only") << "D:lumo_02.ini"
                                  << "Second"
                                  << "lumo_02.ini";
    QTest::newRow("a POSIX path") << "/media/cd/lumo_02.ini"
                                  << "Second"
                                  << "lumo_02.ini";
}

void StartupTest::readsTheNamedMenuOfTheProgramDirectory()
{
    QFETCH(QString, commandLine);
    QFETCH(QString, caption);
    QFETCH(QString, fileNameBox);
    EditorFixture f;
    // Keeps the first-use note away, since the message count below must be zero.
    f.markUsed();
    // 320 x 240 differs from the 640 x 480 the preview has without a picture, so the size check
    // below also proves that the picture was loaded.
    f.writeBitmap(QStringLiteral("back.bmp"), {320, 240}, Qt::darkCyan);
    // Both menus exist in every row and differ in caption, so opening the wrong one shows up as a
    // wrong caption.
    MenuLines main;
    main.caption = QStringLiteral("Main");
    f.write(QStringLiteral("lumorun.ini"), main.bytes());
    MenuLines second;
    second.caption = QStringLiteral("Second");
    second.buttons = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D"),
                      QStringLiteral("E")};
    f.write(QStringLiteral("lumo_02.ini"), second.bytes());

    auto editor = f.start(commandLine);
    QVERIFY(editor);
    QCOMPARE(f.messages.shown.size(), 0);
    QCOMPARE(editor->settings()->captionBox()->text(), caption);
    QCOMPARE(editor->settings()->fileNameBox()->text(), fileNameBox);
    QCOMPARE(editor->preview()->widget()->windowTitle(), caption);
    QCOMPARE(editor->preview()->widget()->size(), QSize(320, 240));
    QVERIFY(editor->preview()->widget()->isVisible());
    QVERIFY(editor->settings()->isVisible());
    // Reading a menu is no edit, and the loading state must be over by the time the start returns.
    QCOMPARE(editor->document().dirty(), false);
    QCOMPARE(editor->document().loadingMenu(), false);
}

// A named menu that does not exist does not stop the start: the user gets one message and the
// editor goes on with its built-in values.
void StartupTest::missingMenuKeepsTheStartValues()
{
    EditorFixture f;
    f.markUsed();
    auto editor = f.start(QStringLiteral("lumo_09.ini"));
    QVERIFY(editor);
    QCOMPARE(f.messages.texts(), QStringList{QStringLiteral("INI File not found.")});
    SettingsWindow *w = editor->settings();
    QCOMPARE(w->bar(SettingsBar::Count)->value(), 1);
    QCOMPARE(w->bar(SettingsBar::Gap)->value(), 5);
    QCOMPARE(w->bar(SettingsBar::Width)->value(), 100);
    QCOMPARE(w->bar(SettingsBar::Height)->value(), 25);
    // The name is a start value like the others; no such picture was written for this test.
    QCOMPARE(w->bitmapBox()->text(), QStringLiteral("logo.bmp"));
    // The start values do not count as unsaved changes, although no file holds them.
    QCOMPARE(editor->document().dirty(), false);
    // No picture: the preview keeps the window's own size, black, with its one button on it.
    QCOMPARE(editor->preview()->widget()->size(), QSize(640, 480));
    QVERIFY(editor->preview()->widget()->isVisible());
}

// Two starts on one fixture, this time without markUsed(): the first must leave the flag file
// behind, and the second must find it and keep quiet.
void StartupTest::firstUseShowsThePanelOnce()
{
    EditorFixture f;
    const QString flag = QDir(f.userDir()).filePath(QStringLiteral("INIProg.ini"));
    {
        // Both messages come before the settings window is shown and before the first layout.
        QStringList seen;
        // Runs at each message and notes any top-level window visible at that moment, so a window
        // shown too early leaves its name in the list.
        f.messages.whenShown = [&](const Message &m) {
            for (QWidget *w : QApplication::topLevelWidgets()) {
                if (w->isVisible())
                    seen.append(m.title + QStringLiteral(": ") + w->objectName());
            }
        };
        // The missing menu is deliberate: it brings a second message, so that the order of the two
        // can be checked.
        auto editor = f.start(QStringLiteral("nothere.ini"));
        // The hook holds `seen` by reference, and f.messages outlives this block. Left set, it
        // would write to a destroyed list when the second start shows its message.
        f.messages.whenShown = nullptr;
        // An empty list proves something only together with the titles below, which show that two
        // messages did come.
        QCOMPARE(seen, QStringList());
        QVERIFY(editor && editor->settings()->isVisible() && editor->preview()->widget()->isVisible());
        QVERIFY(editor);
        // The missing menu is told first, then the first-use note, and the panel is up.
        QCOMPARE(f.messages.titles(),
                 (QStringList{QStringLiteral("Lumora Programmer"), QStringLiteral("Please Note")}));
        QCOMPARE(f.messages.shown.at(1).icon, MessageIcon::Information);
        QVERIFY(f.messages.shown.at(1).text.startsWith(
            QStringLiteral("Before begining, please read the Information screen fully,\r\n")));
        QVERIFY(editor->settings()->informationPanel()->isVisible());
        QFile file(flag);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("This file is a flag that just says you have previously used the "
                                            "program, delete it to bring up the first use message.\r\n"));
        editor->settings()->doneReadingButton()->click();
        QVERIFY(!editor->settings()->informationPanel()->isVisible());
    }
    // The first editor went with the block above. Clearing its messages leaves those of the second
    // start alone in the list.
    f.messages.shown.clear();
    auto second = f.start(QStringLiteral("nothere.ini"));
    QVERIFY(second);
    // The missing menu is reported at every start; the note and the panel are what the flag holds
    // back.
    QCOMPARE(f.messages.titles(), QStringList{QStringLiteral("Lumora Programmer")});
    QVERIFY(!second->settings()->informationPanel()->isVisible());
}

// The height decides, with 590 as the least that passes: 1024 x 589 is wider than the 800 the
// message asks for and is still refused.
void StartupTest::screenHeightDecides_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<bool>("starts");
    QTest::newRow("640 x 480") << QSize(640, 480) << false;
    QTest::newRow("589 high") << QSize(1024, 589) << false;
    QTest::newRow("590 high") << QSize(1024, 590) << true;
    QTest::newRow("800 x 600") << QSize(800, 600) << true;
}

void StartupTest::screenHeightDecides()
{
    QFETCH(QSize, screen);
    QFETCH(bool, starts);
    EditorFixture f;
    f.markUsed();
    // With a menu in place and the first use marked, the single message of a refused row can only
    // be the refusal.
    f.write(QStringLiteral("lumorun.ini"), MenuLines().bytes());
    // Built by hand, because the spy must be connected before start(): on a refused screen `ended`
    // is emitted before start() returns.
    auto editor = std::make_unique<Editor>(f.environment(screen));
    QSignalSpy ended(editor.get(), &Editor::ended);
    QCOMPARE(editor->start(QString()), starts);
    QCOMPARE(ended.size(), starts ? 0 : 1);
    if (!starts) {
        QCOMPARE(f.messages.shown.size(), 1);
        QCOMPARE(
            f.messages.shown.first().text,
            QStringLiteral(
                "Your screen resolution is too low to run the Menu Editor.\r"
                "It requires an 800 x 600 pixel screen or better.\r\rPlease adjust your display and retry."));
        QCOMPARE(f.messages.shown.first().icon, MessageIcon::None);
        // A refused start may leave no settings window at all, so null is accepted before
        // visibility is asked.
        QVERIFY(!editor->settings() || !editor->settings()->isVisible());
    }
}

void StartupTest::settingsWindowStandsAtTheLeftEdgeCentred()
{
    EditorFixture f;
    f.markUsed();
    // No menu is written here, yet the title must still name lumorun.ini, the file a save would go
    // to.
    auto editor = f.start(QString(), QSize(800, 600));
    QVERIFY(editor);
    SettingsWindow *w = editor->settings();
    QCOMPARE(w->size(), QSize(209, 557));
    // The window's own title, then where Save writes: the menu file and its folder.
    QCOMPARE(w->windowTitle(), QStringLiteral("Menu Editor - Lumora - lumorun.ini in ") + f.programDir());
    // Integer division: 600 - 557 leaves 43, so the window stands 21 pixels from the top.
    QCOMPARE(w->pos(), QPoint(0, (600 - 557) / 2));
    QVERIFY(!(w->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(w->windowFlags() & Qt::WindowMinimizeButtonHint);
}

void StartupTest::offFormButtonsArePulledBackWithTheirMessage()
{
    EditorFixture f;
    f.markUsed();
    // The picture sets the window's width: 400 pixels at 15 twips each are 6000 twips, against
    // 2000 * 15 = 30000 for the buttons' left edge.
    f.writeBitmap(QStringLiteral("back.bmp"), {400, 300}, Qt::darkGreen);
    MenuLines menu;
    menu.left = QStringLiteral("2000"); // 30000 twips, far beyond a window 6000 wide
    menu.top = QStringLiteral("20");
    f.write(QStringLiteral("lumorun.ini"), menu.bytes());
    auto editor = f.start();
    QVERIFY(editor);
    QCOMPARE(f.messages.texts(),
             QStringList{QStringLiteral("The Buttons appeared to be placed off the form,\rand so have been "
                                        "readjusted to appear on the form")});
    // The document keeps the 2000 read from the file despite the message, and stays clean, so
    // merely opening such a menu leaves nothing to save.
    QCOMPARE(editor->document().buttonPlace(0).x, 2000);
    QCOMPARE(editor->document().dirty(), false);
}

// A save killed before its rename leaves a temporary file of its own pattern; the next start on
// that menu removes it and nothing of another name.
void StartupTest::startRemovesWhatACutSaveOfItsMenuLeft()
{
    EditorFixture f;
    f.markUsed();
    f.write(QStringLiteral("lumo_02.ini"), MenuLines().bytes());
    // What must survive: the menu itself, a name that only resembles a temporary file of it, and a
    // true temporary name that belongs to another menu.
    const QStringList kept = {QStringLiteral("lumo_02.ini"), QStringLiteral("lumo_02.ini.Ab12Cd"),
                              TemporaryStem(QStringLiteral("lumorun.ini")) + QStringLiteral("Ab12Cd")};
    // Skips the first name, since the menu already has real contents that this would overwrite.
    for (const QString &name : kept.mid(1))
        f.write(name, "kept");
    // The one file that should go: it carries the temporary stem of the very menu being opened.
    f.write(TemporaryStem(QStringLiteral("lumo_02.ini")) + QStringLiteral("Xy34Zw"), MenuLines().bytes());
    auto editor = f.start(QStringLiteral("lumo_02.ini"));
    QVERIFY(editor);
    // Hidden files are listed too, so a leftover whose name begins with a dot cannot escape the
    // comparison.
    QStringList files = QDir(f.programDir()).entryList(QDir::Files | QDir::Hidden);
    // Both lists are sorted the same way, so the order in which the directory is listed does not
    // matter.
    files.sort();
    QStringList expected = kept;
    expected.sort();
    QCOMPARE(files, expected);
}

void StartupTest::theTitleFollowsTheMenuOpened()
{
    EditorFixture f;
    f.markUsed();
    f.write(QStringLiteral("lumorun.ini"), MenuLines().bytes());
    f.write(QStringLiteral("lumo_02.ini"), MenuLines().bytes());
    auto editor = f.start();
    QVERIFY(editor);
    // The scripted choice must be set before the click, which asks for the file at once.
    f.dialogs.opens = u"lumo_02.ini";
    editor->settings()->openButton()->click();
    QCOMPARE(editor->settings()->windowTitle(),
             QStringLiteral("Menu Editor - Lumora - lumo_02.ini in ") + f.programDir());
}

// The README's sub-menu recipe: the menu saved under another name, then the main menu opened again.
void StartupTest::theTitleNamesTheFileLastSaved()
{
    EditorFixture f;
    f.markUsed();
    f.write(QStringLiteral("lumorun.ini"), MenuLines().bytes());
    auto editor = f.start();
    QVERIFY(editor);
    const QString in = QStringLiteral(" in ") + f.programDir();
    EditorDocument &d = editor->document();
    // Connected after the start, so it counts only what the steps below cause.
    QSignalSpy told(editor.get(), &Editor::editedFileChanged);
    // A new name alone leaves the title as it was; the title moves once a save under that name has
    // succeeded.
    d.setFileName(u"lumo_02.ini");
    QCOMPARE(editor->settings()->windowTitle(), QStringLiteral("Menu Editor - Lumora - lumorun.ini") + in);
    QVERIFY(SaveEditorMenu(d, f.programDir()).saved);
    QCOMPARE(editor->settings()->windowTitle(), QStringLiteral("Menu Editor - Lumora - lumo_02.ini") + in);
    // One signal for the name change and the save together, with the full path of the file as its
    // argument.
    QCOMPARE(told.size(), 1);
    QCOMPARE(told.first().first().toString(), QDir(f.programDir()).filePath(QStringLiteral("lumo_02.ini")));
    d.setFileName(u"no/such/folder.ini"); // a failed save names nothing new
    QVERIFY(!SaveEditorMenu(d, f.programDir()).saved);
    QCOMPARE(editor->settings()->windowTitle(), QStringLiteral("Menu Editor - Lumora - lumo_02.ini") + in);
    // With the default in use the save goes to lumorun.ini, even though the file name still holds
    // the path that has just failed.
    d.setUseDefault(true);
    QVERIFY(SaveEditorMenu(d, f.programDir()).saved);
    QCOMPARE(editor->settings()->windowTitle(), QStringLiteral("Menu Editor - Lumora - lumorun.ini") + in);
    // This file exists only because the first save above wrote it.
    f.dialogs.opens = u"lumo_02.ini";
    editor->settings()->openButton()->click();
    QCOMPARE(editor->settings()->windowTitle(), QStringLiteral("Menu Editor - Lumora - lumo_02.ini") + in);
}

// The test class is declared in a .cpp file, so the moc output has to be included below it.
// QTEST_MAIN supplies the QApplication that the widgets need.
QTEST_MAIN(StartupTest)
#include "test_startup.moc"
