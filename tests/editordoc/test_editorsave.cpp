/*
 * Checks how a document becomes a menu file, in two steps: composing the bytes, and putting them
 * in a folder in place of an older file. The composing tests compare bytes or look for the error
 * of a value the file cannot carry, without writing to disk. The saving tests use temporary
 * directories and a very small disk; after a failed save the old file must be unchanged, the
 * document still dirty and nothing new left behind. The last test reads and composes random files
 * repeatedly to show that the result settles.
 */
#include "editor/document/editordocument.h"
#include "editor/document/editorsave.h"
#include "editor/document/editorstartup.h"
#include "editor/document/readeditormenu.h"
#include "memoryfolder.h"
#include "platform/folderfiles.h"
#include "tests/support/files.h"
#include "tests/support/tinydisk.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <random>

using namespace lumora;
using namespace lumora::test;

namespace {

// The editor's start-up on a folder, as with `name` on its command line.
void Start(EditorDocument &doc, ProgramFolder &folder, const std::u16string &name = u"lumorun.ini")
{
    // The order matters: the folder, the screen, the loading flag and the name must be set before
    // the menu is read, and the start is finished only after that. The flag keeps values coming
    // from the file from counting as the author's changes.
    doc.setFolder(&folder);
    // A screen of 1024 by 768 pixels in the document's units, which is 15360 by 11520 at 15 units
    // to a pixel.
    doc.setScreen({1024 * doc.twipp(), 768 * doc.twipp()});
    doc.setLoadingMenu(true);
    doc.setMenuFile(name);
    ReadEditorMenu(doc);
    FinishStartup(doc);
}

QByteArray Bytes(const EditorDocument &doc)
{
    // The error is not looked at here: a document that cannot be composed gives empty bytes, and
    // the caller's comparison then fails.
    const ComposedMenu composed = ComposeEditorMenu(doc);
    return QByteArray::fromStdString(composed.bytes);
}

} // namespace

class TestEditorSave : public QObject {
    Q_OBJECT

  private slots:
    void savingRightAfterAStartWithoutAMenuFile();
    void aMenuOfEveryFeatureComesBackAsItWas();
    void positionsAreWrittenAsTheFileHoldsThem();
    void whatTheAuthorChoseIsWritten();
    void valuesTheFileCannotCarryAreNotComposed_data();
    void valuesTheFileCannotCarryAreNotComposed();
    void saveWritesTheNamedFileAndClearsDirty();
    void aFailedSaveLeavesTheOldFileAndNothingElse_data();
    void aFailedSaveLeavesTheOldFileAndNothingElse();
    void aFullDiskLeavesTheOldFile_data();
    void aFullDiskLeavesTheOldFile();
    void aSavedMenuSavesAgainUnchanged();
};

void TestEditorSave::savingRightAfterAStartWithoutAMenuFile()
{
    // Left empty, so the start finds no menu and the document keeps its defaults.
    MemoryFolder folder;
    EditorDocument doc(15);
    Start(doc, folder);
    // After the header come an empty caption, the background, place option 0, gap 5 and width 100.
    // Further on, "8, 8, 0, 0, 0" are the first button's top and left, the alignment and the
    // control's position. One blank button of five lines follows the 25 lines of settings, and two
    // empty lines end the file.
    const QByteArray expected = "Lumora Programmer Menu Definition File. Version: 4.0.0\r\n"
                                "\r\nlogo.bmp\r\n0\r\n5\r\n100\r\n25\r\n8\r\n8\r\n0\r\n0\r\n0\r\n"
                                "\r\n9\r\nFalse\r\nFalse\r\nFalse\r\n0\r\n0\r\n0\r\n"
                                "160\r\n8\r\n400\r\n128\r\n0\r\n"
                                "Blank Button\r\n\r\n0\r\n\r\n\r\n"
                                "\r\n\r\n";
    QCOMPARE(Bytes(doc), expected);
}

// Read as the editor starts with it and written at once: the same bytes but for the one
// difference the file's rules give, the fraction of the first button's top, which the reader
// drops (8.466667 pixels come back as 8).
void TestEditorSave::aMenuOfEveryFeatureComesBackAsItWas()
{
    FolderFiles folder(QStringLiteral(LUMORA_TEST_DATA "/editordoc"));
    EditorDocument doc(15);
    Start(doc, folder, u"everything.ini");
    // Shows that the file was really read before the bytes are compared.
    QCOMPARE(doc.buttonCount(), 20);
    QCOMPARE(doc.button(2).exitFlag, 2);
    QByteArray expected = FileBytes(folder.pathOf(u"everything.ini"));
    // Without this check a changed data file would make the replace below do nothing, unnoticed.
    QVERIFY(expected.contains("\r\n8.466667\r\n"));
    expected.replace("\r\n8.466667\r\n", "\r\n8\r\n");
    QCOMPARE(Bytes(doc), expected);

    // At another density the same pixels come back too.
    EditorDocument dense(12);
    Start(dense, folder, u"everything.ini");
    QCOMPARE(Bytes(dense), expected);
}

void TestEditorSave::positionsAreWrittenAsTheFileHoldsThem()
{
    EditorDocument doc(15);
    // The first button's place keeps its fraction: 127 / 15 is written as 8.466667 and -7 / 15 as
    // -0.4666667.
    doc.setButtonPlace(0, {-7, 127});
    // These are whole pixels rounded down: 29 / 15 gives 1, and -1 / 15 gives -1 rather than 0.
    doc.setMinExit({29, -1});
    // Rounded down as well: the left edge 1 / 15 gives 0 and the bottom edge 974 / 15, about 64.9,
    // gives 64.
    doc.setTextArea({1, 1, 960, 974});
    const MenuDefinition menu = EditorMenuDefinition(doc);
    QCOMPARE(menu.bTop, 127.0 / 15);
    QCOMPARE(menu.bLeft, -7.0 / 15);
    QCOMPARE(menu.mnx1, 1);  // rounded down
    QCOMPARE(menu.mny1, -1); // towards minus infinity
    QCOMPARE(menu.textArea.left, 0);
    QCOMPARE(menu.textArea.bottom, 64);
    QVERIFY(Bytes(doc).contains("\r\n8.466667\r\n-0.4666667\r\n"));
}

void TestEditorSave::whatTheAuthorChoseIsWritten()
{
    EditorDocument doc(15);
    // The tick is not in the code page and comes out as "?", while the euro sign is there as byte
    // 0x80.
    doc.setCaption(u"\u2713 Tick \u20ac");
    doc.setButtonCount(3);
    // In a description each CR LF pair becomes the byte 0xB6, since a real line break would end
    // the field. The lone LF is dropped, which joins "two" and "three".
    doc.setButton(1, {u"Two", u"two.exe", 1, u"%CD%", u"Line one\r\nLine two\nthree"});
    doc.setAlignFromMenu(5);
    doc.setDisplayPos(4);
    doc.chooseAnimation(13);
    doc.setUseDefault(true);
    doc.setFileName(u"lumo_05.ini");
    const QByteArray bytes = Bytes(doc);
    QVERIFY(bytes.startsWith("Lumora Programmer Menu Definition File. Version: 4.0.0\r\n? Tick \x80\r\n"));
    QVERIFY(bytes.contains("\r\n4\r\n5\r\n100\r\n"));         // place option, gap, width
    QVERIFY(bytes.contains("\r\n8\r\n8\r\n5\r\n0\r\n0\r\n")); // BTop, BLeft, AlignVal as held, MNX1, MNY1
    QVERIFY(bytes.contains("\r\n128\r\n13\r\nBlank Button\r\n"));
    QVERIFY(bytes.contains("Two\r\ntwo.exe\r\n1\r\n%CD%\r\nLine one\xb6Line twothree\r\n"));
    // The third button was never set and is still written as a blank record, ahead of the two
    // lines that end the file.
    QVERIFY(bytes.endsWith("Blank Button\r\n\r\n0\r\n\r\n\r\n\r\n\r\n"));
    QCOMPARE(SaveFileName(doc), u"lumorun.ini");
    doc.setUseDefault(false);
    QCOMPARE(SaveFileName(doc), u"lumo_05.ini");
}

void TestEditorSave::valuesTheFileCannotCarryAreNotComposed_data()
{
    QTest::addColumn<int>("which");
    // The number the message shows after its prefix, also held in the error itself.
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("start");
    const QString prefix = "An Error Ocurred while saving: ";
    QTest::newRow("control beyond 16 bits") << 0 << 1 << prefix + "1: The minimise/exit";
    QTest::newRow("text area beyond 16 bits") << 1 << 1 << prefix + "1: The text area's right";
    QTest::newRow("first button beyond 16 bits") << 2 << 1 << prefix + "1: The first button's top";
    QTest::newRow("a description too long") << 3 << 2 << prefix + "2: Button 1's description";
    QTest::newRow("a default text too long") << 4 << 2 << prefix + "2: The default text";
}

void TestEditorSave::valuesTheFileCannotCarryAreNotComposed()
{
    QFETCH(int, which);
    QFETCH(int, number);
    QFETCH(QString, start);
    EditorDocument doc(15);
    // Above the 65,536 characters that still compose at the end of this test.
    const std::u16string longText(70000, u'x');
    switch (which) {
    case 0:
        doc.setMinExit({40000 * 15, 0});
        break;
    case 1:
        // 32768 pixels, the first value that 16 signed bits cannot hold.
        doc.setTextArea({0, 0, 32768 * 15, 10});
        break;
    case 2:
        doc.setButtonPlace(0, {0, 32768 * 15});
        break;
    case 3:
        doc.setButton(0, {u"Long", u"", 0, u"", longText});
        break;
    case 4:
        doc.setDefaultText(longText);
        break;
    }
    const ComposedMenu composed = ComposeEditorMenu(doc);
    QVERIFY(composed.error);
    QCOMPARE(composed.error->number, number);
    // An error leaves no partial bytes that could be written by mistake.
    QVERIFY(composed.bytes.empty());
    QVERIFY2(QString::fromStdU16String(ComposeErrorMessage(*composed.error)).startsWith(start),
             qPrintable(QString::fromStdU16String(ComposeErrorMessage(*composed.error))));
    // Just inside the limits composes.
    EditorDocument edge(15);
    // The outermost pixels of the signed 16-bit range, 32767 and -32768, are still accepted.
    edge.setMinExit({32767 * 15, -32768 * 15});
    edge.setDefaultText(std::u16string(65536, u'y'));
    QVERIFY(!ComposeEditorMenu(edge).error);
}

void TestEditorSave::saveWritesTheNamedFileAndClearsDirty()
{
    QTemporaryDir dir;
    QVERIFY(WriteFile(dir.filePath("LUMORUN.INI"), "old"));
    EditorDocument doc(15);
    doc.setFileName(u"lumo_05.ini");
    doc.setUseDefault(true);
    doc.markDirty();
    const SaveOutcome outcome = SaveEditorMenu(doc, dir.path());
    QVERIFY(outcome.saved);
    QCOMPARE(outcome.message, std::u16string(MenuSavedMessage));
    QVERIFY(!doc.dirty());
    // The file of that name in another letter case is the one replaced.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"LUMORUN.INI"});
    // The document's names are no part of the bytes compared here; the file must hold exactly what
    // composing gives.
    QCOMPARE(FileBytes(dir.filePath("LUMORUN.INI")), Bytes(doc));

    // With the default off the document's own name counts, so a second file appears beside the
    // first.
    doc.setUseDefault(false);
    QVERIFY(SaveEditorMenu(doc, dir.path()).saved);
    QStringList files = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    // Sorting by character code puts capitals first, whatever order the listing came in.
    files.sort();
    QCOMPARE(files, (QStringList{"LUMORUN.INI", "lumo_05.ini"}));
}

void TestEditorSave::aFailedSaveLeavesTheOldFileAndNothingElse_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("folder"); // below the temporary directory
    QTest::addColumn<bool>("composable");
    // The test creates a directory called "menus", so the name is valid but cannot be replaced by
    // a file.
    QTest::newRow("the name is a directory") << "menus"
                                             << "" << true;
    QTest::newRow("no such folder") << "lumorun.ini"
                                    << "gone" << true;
    // Taken as a path from "sub", this would reach the old menu one level up, so its unchanged
    // bytes show that the name was refused.
    QTest::newRow("a path in the name") << "../lumorun.ini"
                                        << "sub" << true;
    QTest::newRow("an empty name") << ""
                                   << "" << true;
    QTest::newRow("not composable") << "lumorun.ini"
                                    << "" << false;
}

void TestEditorSave::aFailedSaveLeavesTheOldFileAndNothingElse()
{
    QFETCH(QString, name);
    QFETCH(QString, folder);
    QFETCH(bool, composable);
    QTemporaryDir dir;
    QDir(dir.path()).mkdir("menus");
    QDir(dir.path()).mkdir("sub");
    QVERIFY(WriteFile(dir.filePath("lumorun.ini"), "old menu"));
    // Directories and hidden entries are included, so that the same listing afterwards shows up
    // any leftover.
    const QStringList before =
        QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);

    EditorDocument doc(15);
    doc.setFileName(name.toStdU16String());
    // 99999 pixels do not fit into 16 bits, so this save fails before it gets to the disk.
    if (!composable)
        doc.setMinExit({99999 * 15, 0});
    doc.markDirty();
    const SaveOutcome outcome = SaveEditorMenu(doc, folder.isEmpty() ? dir.path() : dir.filePath(folder));
    QVERIFY(!outcome.saved);
    QVERIFY(doc.dirty());
    // A refusal by the folder gives one fixed text, while a composing error starts with the prefix
    // and goes on with details.
    if (composable)
        QCOMPARE(outcome.message, std::u16string(UnableToWriteMessage));
    else
        QVERIFY(outcome.message.rfind(SaveErrorPrefix, 0) == 0);
    QCOMPARE(FileBytes(dir.filePath("lumorun.ini")), QByteArray("old menu"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), before);
    QVERIFY(QDir(dir.filePath("menus")).isEmpty());
    QVERIFY(QDir(dir.filePath("sub")).isEmpty());
}

void TestEditorSave::aFullDiskLeavesTheOldFile_data()
{
    QTest::addColumn<int>("descriptionLength"); // of each of 20 buttons
    QTest::addColumn<int>("oldSize");
    QTest::addColumn<int>("room"); // bytes left free before the save
    // A menu of a few hundred bytes is far less than any buffer: the disk refuses it only when
    // the bytes are written out, which a save must wait for before it replaces the old file.
    QTest::newRow("small menu, full to the byte") << 0 << 904 << 0;
    QTest::newRow("large menu, full to the byte") << 500 << 8192 << 0;
    // Twenty descriptions of 500 characters make at least 10,000 bytes, so writing can begin in
    // the 4096 free bytes and fails partway.
    QTest::newRow("large menu, room for part of it") << 500 << 8192 << 4096;
}

void TestEditorSave::aFullDiskLeavesTheOldFile()
{
    QFETCH(int, descriptionLength);
    QFETCH(int, oldSize);
    QFETCH(int, room);
    TinyDisk disk;
    if (!disk.mounted())
        QSKIP("mounting a small file system is not permitted here");
    const QByteArray old(oldSize, 'o');
    // Written before leaveRoom fills the disk, as there would be no space for it afterwards.
    WriteFile(disk.filePath("lumorun.ini"), old);
    QVERIFY(disk.leaveRoom(room));
    EditorDocument doc(15);
    if (descriptionLength > 0) {
        doc.setButtonCount(20);
        for (int i = 0; i < 20; ++i)
            doc.setButton(i, {u"Button", u"run.exe", 0, u"", std::u16string(descriptionLength, u'd')});
    }
    // Makes sure the menu cannot fit; otherwise the save could rightly succeed and the checks
    // below would mean nothing.
    QVERIFY(Bytes(doc).size() > room);
    doc.markDirty();

    const SaveOutcome outcome = SaveEditorMenu(doc, disk.path());
    QVERIFY(!outcome.saved);
    QCOMPARE(outcome.message, std::u16string(UnableToWriteMessage));
    // Shows that the save failed for lack of space and not for some other reason that gives the
    // same message.
    QVERIFY2(outcome.writeError.contains("No space left"), qPrintable(outcome.writeError));
    QVERIFY(doc.dirty());
    QCOMPARE(FileBytes(disk.filePath("lumorun.ini")), old);
    // The filler is what takes up the disk's space; apart from it only the old menu may be there.
    QCOMPARE(QDir(disk.path()).entryList(QDir::Files | QDir::Hidden), (QStringList{"filler", "lumorun.ini"}));
}

// Whatever a file held, what Save writes reads back into the same menu: saving it again gives the
// same bytes. Files drawn from values that sit on the edges of each line's notation.
void TestEditorSave::aSavedMenuSavesAgainUnchanged()
{
    const QList<QByteArray> values = {"",
                                      "0",
                                      "-1",
                                      "1",
                                      "4",
                                      "5",
                                      "14",
                                      "15",
                                      "20",
                                      "100",
                                      "150",
                                      "500",
                                      "501",
                                      "8.466667",
                                      "9.75",
                                      "-0.5",
                                      "0.5",
                                      "2.5",
                                      "1e3",
                                      "32767",
                                      "-32768",
                                      "32768",
                                      "True",
                                      "False",
                                      "x",
                                      "\xb6",
                                      "a\xb6"
                                      "b\xb6",
                                      "\x80\x9f\xff",
                                      " 7 ",
                                      "7,5"};
    // A fixed seed gives the same sequence of numbers on every run, so a failing file can be
    // produced again.
    std::mt19937 random(20261220);
    auto pick = [&] { return values[int(random() % values.size())]; };
    for (int round = 0; round < 400; ++round) {
        QByteArray bytes = "header\r\n";
        // With the header these make the 25 lines that stand before the first button.
        for (int line = 2; line <= 25; ++line)
            bytes += pick() + "\r\n";
        // From none to 22 button records, each a caption and four drawn fields.
        const int records = int(random() % 23);
        for (int r = 0; r < records; ++r) {
            bytes += "B" + QByteArray::number(r) + "\r\n";
            for (int field = 0; field < 4; ++field)
                bytes += pick() + "\r\n";
        }
        // The first save may still carry a fraction of a pixel in the first button's place, from
        // a pull back onto the window, which the next read drops; from then on nothing changes.
        MemoryFolder folder;
        folder.put(u"lumorun.ini", bytes.toStdString());
        std::string saved[3];
        // Each pass starts a new document on what the pass before wrote: saved[0] comes from the
        // random file, saved[1] from saved[0] and saved[2] from saved[1].
        for (std::string &text : saved) {
            EditorDocument doc(15);
            Start(doc, folder);
            const ComposedMenu composed = ComposeEditorMenu(doc);
            // Whatever the random lines hold, the reader must leave values that the file can
            // carry.
            QVERIFY(!composed.error);
            text = composed.bytes;
            folder.put(u"lumorun.ini", text);
        }
        const std::string &once = saved[1];
        const std::string &twice = saved[2];
        // On a failure the random file is printed percent-encoded, so that line ends and bytes
        // outside ASCII stay readable.
        QVERIFY2(twice == once, bytes.toPercentEncoding().constData());
    }
}

// No widgets are used here, so the test runs without a display.
QTEST_GUILESS_MAIN(TestEditorSave)
#include "test_editorsave.moc"
