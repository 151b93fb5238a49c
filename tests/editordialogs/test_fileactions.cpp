/*
 * Drives the editor's open, save and exit actions on real folders, with message boxes answered
 * from a script and the modal list worked by a hook. Before each test a new temporary folder,
 * document and set of services are built, and the services point back at members of the test
 * object. A test writes menu files, queues its answers and dialog hook, and only then calls the
 * action, because the action runs the dialog before it returns. Afterwards it compares the
 * messages shown, the files in the folder and the document's dirty flag.
 */
#include "core/menuwriter.h"
#include "editor/dialogs/dialogtexts.h"
#include "editor/dialogs/editordialogs.h"
#include "editor/document/editorcommands.h"
#include "editor/document/editordocument.h"
#include "editor/document/editorsave.h"
#include "editor/document/readeditormenu.h"
#include "platform/folderfiles.h"
#include "platform/programlocation.h"
#include "tests/support/files.h"
#include "tests/support/samplemenu.h"

#include "support_modal.h"
#include "support_tinyfolder.h"
#include "tests/support/scriptedmessages.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace lumora;
using namespace lumora::test;

namespace {

// Compared with the whole text of a shown message, so a change of the editor's wording has to be
// made here too.
const QString Saved = QStringLiteral("Menu Saved");
const QString UnableToWrite = QStringLiteral("Unable to write, please check filename entered and try again");

// The menus these tests save have no background: after "Menu Saved" the editor says so.
bool IsNoBackgroundNote(const QString &text)
{
    // Only the opening sentence and the problem's tag are matched; the full line with file name
    // and line number is checked in saveOfAMenuWithItsBackgroundSaysNoMore.
    return text.startsWith("The menu is saved, but on the medium the player will find these problems:") &&
           text.contains("[missing-bitmap]");
}

// `texts` are `before`, then "Menu Saved" and the note on the missing background.
bool SavedWithoutBackground(const QStringList &texts, const QStringList &before = {})
{
    // The size test comes first so that the indexing after it stays in range. With one text in
    // `before`, three are expected: the question at 0, "Menu Saved" at 1 and the note at 2.
    return texts.size() == before.size() + 2 && texts.mid(0, before.size()) == before &&
           texts[before.size()] == Saved && IsNoBackgroundNote(texts.last());
}

// The caption and the number of buttons are what tell one test file from another after it is read
// back. The bytes come from the program's own writer, so the files follow its notation.
QByteArray MenuWithCaption(const std::u16string &caption, int buttons)
{
    const MenuDefinition menu = SampleMenu(buttons, [&](MenuDefinition &m) {
        m.caption = caption;
        m.bitmap = u"logo.bmp";
        m.buttonWide = 100;
        m.look.points = 9;
        for (MenuButton &button : m.buttons)
            button = {u"Button", u"", 0, u"", u""};
    });
    return QByteArray::fromStdString(ComposeMenuDefinition(menu, Writer::Programmer));
}

// Picks `name` in the open dialog's list and presses Open; an empty name presses Cancel.
void ChooseInOpenDialog(const QString &name, QStringList *listed = nullptr, QString *selected = nullptr)
{
    // The hook runs later, when a dialog opens, so it captures by value: a reference to `name`
    // would be dangling by then. The objects behind `listed` and `selected` must still exist when
    // the dialog shows.
    WhenModalShows([=](QWidget &dialog) {
        auto &list = static_cast<QListWidget &>(ChildNamed(dialog, "File1"));
        if (listed) {
            // Rows are copied in the order shown, so callers check the sorting as well as the
            // content.
            for (int row = 0; row < list.count(); ++row) {
                listed->append(list.item(row)->text());
            }
        }
        // A list can have a current row that is not selected; only a row that is both counts,
        // otherwise the result is a null string.
        if (selected) {
            *selected = list.currentItem() && list.currentItem()->isSelected() ? list.currentItem()->text()
                                                                               : QString();
        }
        if (name.isEmpty()) {
            ClickChild(dialog, "Command2");
            return;
        }
        const QList<QListWidgetItem *> found = list.findItems(name, Qt::MatchExactly);
        // In the hook QVERIFY returns from the lambda, not from the test, and so keeps first()
        // from running on an empty list.
        QVERIFY(!found.isEmpty());
        list.setCurrentItem(found.first());
        ClickChild(dialog, "Command1");
    });
}

} // namespace

// Qt Test runs init before and cleanup after each test slot, and for a data-driven slot around
// each row, so no test sees the files or answers of another.
class TestFileActions : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();
    void openWithUnsavedChangesAnsweredYesSavesFirst();
    void openThenCancelKeepsTheMenuAndCountsItSaved();
    void openReadsTheChosenMenu();
    void openOfAMenuThatVanished();
    void saveWithDefaultWritesLumorun();
    void saveReplacesTheFileOfAnyLetterCase();
    void saveIntoAWriteProtectedFolder();
    void saveOntoAFullDisk();
    void saveUnderANameWithPathCharacters();
    void saveOfATextTooLongForTheFile();
    void saveUnderANameOutsideTheCodePageOpensAgain();
    void saveOfAMenuWithItsBackgroundSaysNoMore();
    void exitAsksOnlyWithUnsavedChanges_data();
    void exitAsksOnlyWithUnsavedChanges();

  private:
    // The path lies in the temporary directory even after useDirectory has turned the document to
    // another folder; tests of such a folder build their paths from that folder instead.
    QString path(const QString &name) const { return QDir(m_dir->path()).filePath(name); }
    void useDirectory(const QString &directory);

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<FolderFiles> m_folder;
    std::unique_ptr<EditorDocument> m_document;
    ScriptedMessages m_messages;
    // The services hold a pointer to this, so it has to live as long as they do and cannot be a
    // local of useDirectory.
    ProgramLocation m_location;
    EditorServices m_services;
    // Counts the layouts the actions ask for; nothing is really laid out in these tests.
    int m_layouts = 0;
};

void TestFileActions::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_messages = ScriptedMessages();
    m_layouts = 0;
    useDirectory(m_dir->path());
}

// The document holds a plain pointer to the folder, so it goes first. The temporary directory goes
// last, since destroying it deletes the files on disk.
void TestFileActions::cleanup()
{
    m_document.reset();
    m_folder.reset();
    m_dir.reset();
}

// Called by init, and again by tests that need a special folder. It replaces the document, so
// anything a test sets on the document must come after this call.
void TestFileActions::useDirectory(const QString &directory)
{
    m_folder = std::make_unique<FolderFiles>(directory);
    // The document counts 15 of its units to a pixel.
    m_document = std::make_unique<EditorDocument>(15);
    m_document->setFolder(m_folder.get());
    m_location = ProgramLocation::ForDirectory(directory);
    m_services = EditorServices();
    m_services.location = &m_location;
    m_services.messages = &m_messages;
    m_services.layOut = [this] { ++m_layouts; };
}

void TestFileActions::openWithUnsavedChangesAnsweredYesSavesFirst()
{
    m_document->markDirty();
    m_messages.answerNext(MessageAnswer::Yes);
    // Stays at -1 if the dialog never opens, which the comparison with 3 then reports.
    int messagesBeforeTheList = -1;
    WhenModalShows([&](QWidget &dialog) {
        // Counted while the list is open: this shows that the question and the save came before
        // it, which the final list of messages could not tell.
        messagesBeforeTheList = int(m_messages.shown.size());
        ClickChild(dialog, "Command2");
    });
    EditorFileActions actions(*m_document, m_services, nullptr);
    QVERIFY(!actions.open());
    QVERIFY(SavedWithoutBackground(m_messages.texts(), {"Do you wish to save changes to current INI?"}));
    QCOMPARE(m_messages.shown[0].title, QStringLiteral("Lumora Programmer"));
    // The question, "Menu Saved" and the note on the missing background.
    QCOMPARE(messagesBeforeTheList, 3);
    QVERIFY(QFile::exists(path("lumorun.ini")));
    QVERIFY(!m_document->dirty());
}

void TestFileActions::openThenCancelKeepsTheMenuAndCountsItSaved()
{
    QVERIFY(WriteFile(path("lumorun.ini"), MenuWithCaption(u"Main", 3)));
    QVERIFY(WriteFile(path("lumo_02.ini"), MenuWithCaption(u"Second", 2)));
    // This change also makes the document dirty, which is why open() has a question to ask.
    ChangeSetting(*m_document, Setting::ButtonCount, {3, {}, {}}); // a step to undo
    m_messages.answerNext(MessageAnswer::No);
    QStringList listed;
    QString selected;
    ChooseInOpenDialog(QString(), &listed, &selected);
    EditorFileActions actions(*m_document, m_services, nullptr);
    QVERIFY(!actions.open());
    QCOMPARE(listed, (QStringList{"lumo_02.ini", "lumorun.ini"}));
    QCOMPARE(selected, QStringLiteral("lumorun.ini"));
    QCOMPARE(m_document->menuFile(), u"lumorun.ini");
    QCOMPARE(m_document->buttonCount(), 3);
    // A cancelled open still asks for one layout.
    QCOMPARE(m_layouts, 1);
    // Answering No drops the claim to be saved: the flag is cleared although nothing was written
    // and no menu was chosen.
    QVERIFY(!m_document->dirty());
    QCOMPARE(m_document->undoStack().count(), 0); // what the menu was before Open is no step
    QVERIFY(!QFile::exists(path("lumorun.ini.tmp")));
    QCOMPARE(m_messages.shown.size(), 1); // the question only: No saves nothing
}

void TestFileActions::openReadsTheChosenMenu()
{
    QVERIFY(WriteFile(path("lumorun.ini"), MenuWithCaption(u"Main", 3)));
    QVERIFY(WriteFile(path("LUMO_02.INI"), MenuWithCaption(u"Second", 2)));
    // This file must not be offered in the list, while the two lumo names must be, whatever their
    // letter case.
    QVERIFY(WriteFile(path("other.ini"), MenuWithCaption(u"Other", 1)));
    QStringList listed;
    ChooseInOpenDialog("LUMO_02.INI", &listed);
    EditorFileActions actions(*m_document, m_services, nullptr);
    QVERIFY(actions.open());
    QCOMPARE(listed, (QStringList{"LUMO_02.INI", "lumorun.ini"}));
    // Both names take the spelling found on disk, not a lower-case form.
    QCOMPARE(m_document->menuFile(), u"LUMO_02.INI");
    QCOMPARE(m_document->fileName(), u"LUMO_02.INI");
    QCOMPARE(m_document->caption(), u"Second");
    QCOMPARE(m_document->buttonCount(), 2);
    // While this flag is set, changes do not mark the document as dirty; left on after the read,
    // later edits would go unnoticed.
    QVERIFY(!m_document->loadingMenu());
    QVERIFY(!m_document->dirty());
    QCOMPARE(m_layouts, 1);
    QVERIFY(m_messages.shown.isEmpty());
}

void TestFileActions::openOfAMenuThatVanished()
{
    QVERIFY(WriteFile(path("lumo_02.ini"), MenuWithCaption(u"Second", 2)));
    WhenModalShows([&](QWidget &dialog) {
        // Deleted when the dialog already shows, so the row is still there to be chosen and the
        // read is what fails.
        QFile::remove(path("lumo_02.ini"));
        auto &list = static_cast<QListWidget &>(ChildNamed(dialog, "File1"));
        list.setCurrentRow(0);
        ClickChild(dialog, "Command1");
    });
    EditorFileActions actions(*m_document, m_services, nullptr);
    QVERIFY(!actions.open());
    QCOMPARE(m_messages.texts(), QStringList{"INI File not found."});
    QCOMPARE(m_document->caption(), u"");
    QVERIFY(!m_document->dirty());
}

void TestFileActions::saveWithDefaultWritesLumorun()
{
    // With the default switched on this name is passed over: the menu goes to lumorun.ini and no
    // lumo_05.ini appears.
    m_document->setFileName(u"lumo_05.ini");
    m_document->setUseDefault(true);
    m_document->markDirty();
    EditorFileActions actions(*m_document, m_services, nullptr);
    actions.save();
    QVERIFY(SavedWithoutBackground(m_messages.texts()));
    QVERIFY(QFile::exists(path("lumorun.ini")));
    QVERIFY(!QFile::exists(path("lumo_05.ini")));
    QVERIFY(!m_document->dirty());
    QVERIFY(FileBytes(path("lumorun.ini"))
                .startsWith("Lumora Programmer Menu Definition File. Version: 4.0.0\r\n"));
    // Hidden files are listed too, so that a temporary file left behind by the save would show up
    // here.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList{"lumorun.ini"});
}

void TestFileActions::saveReplacesTheFileOfAnyLetterCase()
{
    // On the media's file systems LUMORUN.INI and lumorun.ini are one file: a second file beside
    // it would leave the old menu to be read next time.
    QVERIFY(WriteFile(path("LUMORUN.INI"), "old"));
    EditorFileActions actions(*m_document, m_services, nullptr);
    actions.save();
    QVERIFY(SavedWithoutBackground(m_messages.texts()));
    // The file keeps the spelling it had on disk, though the save asks for lumorun.ini.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList{"LUMORUN.INI"});
    QVERIFY(FileBytes(path("LUMORUN.INI")).startsWith("Lumora Programmer"));
}

void TestFileActions::saveIntoAWriteProtectedFolder()
{
    const QString protectedPath = path("cd");
    WriteProtectedFolder folder(protectedPath, "old menu");
    if (!folder.ready()) {
        QSKIP("no way to protect a folder here");
    }
    // Has to come before markDirty, since it puts a new, clean document in place.
    useDirectory(protectedPath);
    m_document->markDirty();
    EditorFileActions actions(*m_document, m_services, nullptr);
    actions.save();
    QCOMPARE(m_messages.texts(), QStringList{UnableToWrite});
    QVERIFY(m_document->dirty());
    QCOMPARE(FileBytes(QDir(protectedPath).filePath("lumorun.ini")), QByteArray("old menu"));
    QCOMPARE(QDir(protectedPath).entryList(QDir::Files | QDir::Hidden), QStringList{"lumorun.ini"});

    // The failed save left the document dirty, so leaving still asks, and No keeps the editor
    // open.
    m_messages.answerNext(MessageAnswer::No);
    QVERIFY(!actions.confirmExit());
    QCOMPARE(m_messages.titles().last(), QStringLiteral("Confirm Scrap Modifications"));
}

void TestFileActions::saveOntoAFullDisk()
{
    const QString tinyPath = path("tiny");
    // The 20 descriptions of 2000 characters set below make at least 40,000 bytes, well beyond
    // these 16,384, while the old menu fits easily.
    TinyFolder tiny(tinyPath, 16 * 1024);
    if (!tiny.ready()) {
        QSKIP("mounting a small tmpfs needs root");
    }
    useDirectory(tinyPath);
    QVERIFY(WriteFile(QDir(tinyPath).filePath("lumorun.ini"), "old menu"));
    m_document->setButtonCount(20);
    for (int i = 0; i < 20; ++i) {
        m_document->setButton(i, {u"Button", u"\\a.exe", 0, u"", std::u16string(2000, u'x')});
    }
    EditorFileActions actions(*m_document, m_services, nullptr);
    actions.save();
    QCOMPARE(m_messages.texts(), QStringList{UnableToWrite});
    QCOMPARE(FileBytes(QDir(tinyPath).filePath("lumorun.ini")), QByteArray("old menu"));
    QCOMPARE(QDir(tinyPath).entryList(QDir::Files | QDir::Hidden), QStringList{"lumorun.ini"});
}

void TestFileActions::saveUnderANameWithPathCharacters()
{
    // The folder exists so that "sub/x.ini" would be writable if the separator were let through;
    // the refusal must come from the name itself.
    QDir(m_dir->path()).mkdir("sub");
    for (const std::u16string &name :
         {std::u16string(u"../x.ini"), std::u16string(u"sub/x.ini"), std::u16string(u"sub\\x.ini"),
          std::u16string(u""), std::u16string(u"..")}) {
        // Assigned in place, so the pointer in m_services stays valid while the messages of the
        // previous name are dropped.
        m_messages = ScriptedMessages();
        m_document->setFileName(name);
        m_document->markDirty();
        EditorFileActions actions(*m_document, m_services, nullptr);
        actions.save();
        QCOMPARE(m_messages.texts(), QStringList{UnableToWrite});
        QVERIFY(m_document->dirty());
    }
    QVERIFY(!QFile::exists(QDir(m_dir->path()).filePath("../x.ini")));
    QVERIFY(QDir(path("sub")).isEmpty());
}

void TestFileActions::saveOfATextTooLongForTheFile()
{
    QVERIFY(WriteFile(path("lumorun.ini"), "old menu"));
    // The text is refused while the menu is composed, before the disk is touched, so the message
    // names the field and the old file keeps its bytes.
    m_document->setButton(0, {u"Button", u"", 0, u"", std::u16string(70000, u'x')});
    m_document->markDirty();
    EditorFileActions actions(*m_document, m_services, nullptr);
    actions.save();
    QCOMPARE(m_messages.shown.size(), 1);
    const QString message = m_messages.texts().value(0);
    QVERIFY2(message.startsWith("An Error Ocurred while saving: "), qPrintable(message));
    QVERIFY(message.contains("description"));
    QCOMPARE(FileBytes(path("lumorun.ini")), QByteArray("old menu"));
    QVERIFY(m_document->dirty());
}

void TestFileActions::saveOfAMenuWithItsBackgroundSaysNoMore()
{
    // A real picture file, so the check after saving finds the background and adds no note.
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    QVERIFY(picture.save(path("logo.bmp"), "BMP"));
    m_document->setBitmap(u"logo.bmp");
    EditorFileActions actions(*m_document, m_services, nullptr);
    actions.save();
    QCOMPARE(m_messages.texts(), QStringList{Saved});
    // The same menu with its background gone: the note lists the problem after "Menu Saved".
    QVERIFY(QFile::remove(path("logo.bmp")));
    actions.save();
    // One message from the first save and two from the second, as the list is not cleared between
    // them.
    QCOMPARE(m_messages.texts().size(), 3);
    QVERIFY(IsNoBackgroundNote(m_messages.texts().last()));
    // The 3 is the line of the menu file that names the background, after the header and the
    // caption.
    QVERIFY(
        m_messages.texts().last().contains("lumorun.ini:3: error: the background \"logo.bmp\" is not in the "
                                           "program directory [missing-bitmap]"));
}

void TestFileActions::saveUnderANameOutsideTheCodePageOpensAgain()
{
    // This letter has no place in the code page and is written as "?". The document takes over the
    // name as written, so it agrees with the file on disk.
    m_document->setFileName(u"lumo_\u0436.ini");
    m_document->setCaption(u"Cyrillic");
    EditorFileActions actions(*m_document, m_services, nullptr);
    actions.save();
    QVERIFY(SavedWithoutBackground(m_messages.texts()));
    // The name goes through the code page as a button's command naming it does.
    const QStringList written = QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden);
    QCOMPARE(written, QStringList{"lumo_?.ini"});
    QCOMPARE(m_document->fileName(), u"lumo_?.ini");

    // Not saved, so getting "Cyrillic" back proves that the menu was read from the file again.
    m_document->setCaption(u"changed");
    ChooseInOpenDialog(written[0]);
    QVERIFY(actions.open());
    QCOMPARE(m_document->caption(), u"Cyrillic");
}

void TestFileActions::exitAsksOnlyWithUnsavedChanges_data()
{
    QTest::addColumn<bool>("dirty");
    QTest::addColumn<QList<MessageAnswer>>("answers");
    // What confirmExit is to return: true lets the editor end.
    QTest::addColumn<bool>("mayEnd");
    QTest::addColumn<int>("questions");
    QTest::newRow("saved") << false << QList<MessageAnswer>{} << true << 0;
    QTest::newRow("unsaved, Yes") << true << QList<MessageAnswer>{MessageAnswer::Yes} << true << 1;
    // The question is whether to exit without writing, so No means staying.
    QTest::newRow("unsaved, No") << true << QList<MessageAnswer>{MessageAnswer::No} << false << 1;
}

void TestFileActions::exitAsksOnlyWithUnsavedChanges()
{
    QFETCH(bool, dirty);
    QFETCH(QList<MessageAnswer>, answers);
    m_messages = ScriptedMessages(answers);
    if (dirty) {
        m_document->markDirty();
    }
    EditorFileActions actions(*m_document, m_services, nullptr);
    QTEST(actions.confirmExit(), "mayEnd");
    QTEST(int(m_messages.shown.size()), "questions");
    if (!m_messages.shown.isEmpty()) {
        // The whole message is compared, so the icon and the choice of buttons are checked along
        // with both texts.
        QCOMPARE(m_messages.shown[0],
                 (Message{"Confirm Scrap Modifications", "Are you sure you want to exit without Writing INI?",
                          MessageIcon::Question, MessageButtons::YesNo}));
    }
}

// The tests open widget dialogs, so this main has to create a full application object. The moc
// file is included below because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestFileActions)
#include "test_fileactions.moc"
