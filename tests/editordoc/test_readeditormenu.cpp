/*
 * Checks how reading a menu file fills an EditorDocument, value by value, and what the document
 * holds when the file is missing, damaged or oversized. A menu is put together as text lines,
 * settings first and button records after them, and turned into bytes. Tests about finding files
 * put those bytes in a MemoryFolder and call ReadEditorMenu; the others hand them straight to
 * ReadEditorMenuBytes. Results are compared through the document's getters or as one Snapshot
 * text. Each test builds its own document, so no state passes from one to the next.
 */
#include "editor/document/editordocument.h"
#include "editor/document/readeditormenu.h"
#include "memoryfolder.h"

#include <QtTest>

using namespace lumora;
using namespace lumora::test;

namespace {

// Every value a read can touch, as one comparable text.
QString Snapshot(const EditorDocument &d)
{
    // An option not chosen yet is written as -1, which no real index uses, so "nothing selected"
    // and "entry 0 selected" give different texts. The noImage and loadingMenu flags are not in
    // the text; tests that care about them check them directly.
    QStringList parts;
    parts << QString::fromStdU16String(d.caption()) << QString::fromStdU16String(d.bitmap())
          << QString::number(d.displayPos()) << QString::number(d.gap()) << QString::number(d.buttonWidth())
          << QString::number(d.buttonHeight()) << QString::number(d.buttonPlace(0).x)
          << QString::number(d.buttonPlace(0).y) << QString::number(d.alignVal())
          << QString::number(d.alignOption().value_or(-1)) << QString::number(d.minExit().x)
          << QString::number(d.minExit().y) << QString::fromStdU16String(d.defaultText())
          << QString::number(d.textFormat().points) << QString::number(d.textFormat().bold)
          << QString::number(d.textFormat().italic) << QString::number(d.textFormat().underline)
          << QString::number(d.textFormat().red) << QString::number(d.textFormat().green)
          << QString::number(d.textFormat().blue) << QString::number(d.textArea().left)
          << QString::number(d.textArea().top) << QString::number(d.textArea().right)
          << QString::number(d.textArea().bottom) << QString::number(d.animation().value_or(-1))
          << QString::number(d.animr()) << QString::number(d.loadOrd()) << QString::number(d.buttonCount())
          << QString::fromStdU16String(d.fileName());
    // Goes over all MaxButtons slots, not just the first buttonCount(), so that an entry left
    // behind in a slot beyond the count shows up as a difference too.
    for (int i = 0; i < MaxButtons; ++i) {
        const MenuButton &b = d.button(i);
        parts << QString::fromStdU16String(b.caption + u"|" + b.command + u"|" + b.argument + u"|" +
                                           b.description)
              << QString::number(b.exitFlag);
    }
    return parts.join(u'\n');
}

// Builds the lines of `count` button records in a row. Captions count from 1 and commands from 0,
// so slot 0 holds "B1" with "c0.exe" and slot 19 holds "B20" with "c19.exe"; the checks on slots
// below rely on this offset.
QStringList Records(int count)
{
    QStringList lines;
    for (int i = 0; i < count; ++i)
        lines << Record(QString("B%1").arg(i + 1), QString("c%1.exe").arg(i), "0", "", "");
    return lines;
}

} // namespace

// Qt Test runs the private slots as test functions and feeds each one the rows of the slot that
// has the same name with _data added, so such a pair must be renamed together.
class TestReadEditorMenu : public QObject {
    Q_OBJECT

  private slots:
    void readsEveryLineIntoItsPlace();
    void aValueAControlCannotTakeKeepsItsValue_data();
    void aValueAControlCannotTakeKeepsItsValue();
    void buttonRecords_data();
    void buttonRecords();
    void aMissingFileChangesNothing();
    void aSecondReadClearsTheTablesOfTheFirst();
    void aChangedBitmapNameMarksThePictureOnlyWhenTheFileIsThere();
    void brokenFilesReadWithoutHarm_data();
    void brokenFilesReadWithoutHarm();
};

void TestReadEditorMenu::readsEveryLineIntoItsPlace()
{
    MemoryFolder folder;
    // The empty line after the record closes the list of buttons. The ¶ in the description must
    // come back as a CR LF pair, while %CD% must stay in the argument as written.
    folder.put(u"lumo_02.ini",
               MenuBytes(SettingLines() +
                         Record("&Install", "setup.exe", "5", "/s %CD%:\\log.txt", "One¶Two") +
                         QStringList{""}));
    // 15 is the number of document units per pixel: the file gives places in pixels and the
    // document keeps them multiplied, so 610 in the file becomes 610 * 15 = 9150.
    EditorDocument doc(15);
    doc.setFolder(&folder);
    doc.setMenuFile(u"lumo_02.ini");
    const EditorRead read = ReadEditorMenu(doc);

    QVERIFY(read.found);
    QVERIFY(read.messages.empty());
    QVERIFY(doc.loadingMenu()); // the caller clears it and lays out
    QCOMPARE(doc.fileName(), u"lumo_02.ini");
    QCOMPARE(doc.caption(), u"Main Menu");
    QCOMPARE(doc.bitmap(), u"back.bmp");
    QCOMPARE(doc.displayPos(), 2);
    QCOMPARE(doc.gap(), 10);
    QCOMPARE(doc.buttonWidth(), 120);
    QCOMPARE(doc.buttonHeight(), 30);
    // BTop 8.466667 and BLeft 9.75 lose their fractions.
    QCOMPARE(doc.buttonPlace(0).y, 8 * 15);
    // The fraction is cut before multiplying: 9.75 becomes 9 and then 135. Rounding first would
    // give 150, and multiplying first about 146.
    QCOMPARE(doc.buttonPlace(0).x, 9 * 15);
    QCOMPARE(doc.alignVal(), 1);
    QCOMPARE(doc.alignOption(), std::optional<int>(1));
    QCOMPARE(doc.minExit().x, 610 * 15);
    QCOMPARE(doc.minExit().y, 4 * 15);
    QCOMPARE(doc.defaultText(), u"Welcome\r\nHave fun");
    QCOMPARE(doc.textFormat(), (TextLook{8.25, true, false, true, 255, 128, 0}));
    QCOMPARE(doc.textArea(), (TextEdges{200 * 15, 60 * 15, 620 * 15, 400 * 15}));
    // "Spill Out, Bottom Up", index 13.
    QCOMPARE(doc.animation(), std::optional<int>(13));
    QCOMPARE(doc.animr(), 6);
    QCOMPARE(doc.loadOrd(), 1);
    QCOMPARE(doc.buttonCount(), 1);
    QCOMPARE(doc.button(0), (MenuButton{u"&Install", u"setup.exe", 5, u"/s %CD%:\\log.txt", u"One\r\nTwo"}));
}

// Each row replaces one line of an otherwise good file. The numbers lie outside what the setting
// takes, for example 19 where a width starts at 20, or 15 where the last animation is 14; the
// other rows hold text that is no number or no boolean.
void TestReadEditorMenu::aValueAControlCannotTakeKeepsItsValue_data()
{
    QTest::addColumn<int>("line"); // 1-based line of the file
    QTest::addColumn<QString>("text");
    QTest::newRow("place option beyond 4") << 4 << "5";
    QTest::newRow("place option negative") << 4 << "-1";
    QTest::newRow("gap of 150") << 5 << "150";
    QTest::newRow("gap not a number") << 5 << "wide";
    QTest::newRow("width below 20") << 6 << "19";
    QTest::newRow("height above 100") << 7 << "101";
    QTest::newRow("top beyond 16 bits") << 8 << "40000";
    QTest::newRow("left not a number") << 9 << "left";
    QTest::newRow("orientation not a number") << 10 << "";
    QTest::newRow("control place not a number") << 11 << "x";
    QTest::newRow("font size not a number") << 14 << "big";
    QTest::newRow("bold not a boolean") << 15 << "Yes";
    QTest::newRow("red not a number") << 18 << "red";
    QTest::newRow("text area edge not a number") << 23 << "";
    QTest::newRow("animation beyond the list") << 25 << "15";
    QTest::newRow("animation negative") << 25 << "-1";
}

// The same file read with the line as a start-up editor holds it and with the bad line: the
// control keeps the value it had, so both reads end alike.
void TestReadEditorMenu::aValueAControlCannotTakeKeepsItsValue()
{
    QFETCH(int, line);
    QFETCH(QString, text);
    const EditorDocument fresh(15);
    QStringList start = SettingLines();
    // The start values, in the file's notation.
    const QStringList held = {"",  "",  "logo.bmp", "0", "5",   "100",   "25",    "8",     "8",
                              "0", "0", "0",        "",  "9",   "False", "False", "False", "0",
                              "0", "0", "160",      "8", "400", "128",   "0"};
    start[line - 1] = held[line - 1];
    QStringList bad = SettingLines();
    bad[line - 1] = text;

    EditorDocument expected(15);
    // Two records follow the settings so that the snapshot also shows whether the bad line made
    // the reader lose its place: the buttons after it must still land in slots 0 and 1.
    ReadEditorMenuBytes(expected, MenuBytes(start + Records(2)));
    EditorDocument actual(15);
    ReadEditorMenuBytes(actual, MenuBytes(bad + Records(2)));
    // The "0" in the start values would select the first animation, and the file has no number for
    // "none selected". A document that was never read is therefore the measure here, not
    // `expected`.
    if (line == 25) { // the list keeps its empty selection; a chosen entry sets Animr too
        QCOMPARE(actual.animation(), fresh.animation());
        QCOMPARE(actual.animr(), 0);
        return;
    }
    if (line == 10) { // neither option gets selected
        QCOMPARE(actual.alignOption(), fresh.alignOption());
        QCOMPARE(actual.alignVal(), 0);
        return;
    }
    QCOMPARE(Snapshot(actual), Snapshot(expected));
}

// heldBefore is the number of buttons the document has before the read, and count the number it
// must have after it.
void TestReadEditorMenu::buttonRecords_data()
{
    QTest::addColumn<QStringList>("records");
    QTest::addColumn<int>("heldBefore");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("tooMany");
    QTest::newRow("7 records and the closing line") << Records(7) + QStringList{""} << 1 << 7 << false;
    QTest::newRow("7 records, no closing line") << Records(7) << 1 << 7 << false;
    QTest::newRow("written by the wizard") << Records(3) + QStringList{"", "", ""} << 1 << 3 << false;
    QTest::newRow("no records keeps the number") << QStringList{} << 5 << 5 << false;
    QTest::newRow("an empty caption line ends the list")
        << Records(2) + QStringList{""} + Records(3) << 1 << 2 << false;
    QTest::newRow("20 records") << Records(20) << 1 << 20 << false;
    QTest::newRow("21 records: the first 20") << Records(21) << 1 << 20 << true;
    QTest::newRow("a record cut short") << QStringList{"Last", "run.exe"} << 1 << 1 << false;
}

void TestReadEditorMenu::buttonRecords()
{
    QFETCH(QStringList, records);
    QFETCH(int, heldBefore);
    QFETCH(int, count);
    QFETCH(bool, tooMany);
    EditorDocument doc(15);
    // Set before the read so that the row without records can tell "kept" from "reset": it starts
    // from 5 and must still have 5.
    doc.setButtonCount(heldBefore);
    const EditorRead read = ReadEditorMenuBytes(doc, MenuBytes(SettingLines() + records));
    QCOMPARE(doc.buttonCount(), count);
    QCOMPARE(read.tooManyButtons, tooMany);
    // The cast gives both sides the same type, which QCOMPARE needs. Having too many buttons is
    // the one thing in these rows that may produce a message.
    QCOMPARE(read.messages.size(), std::size_t(tooMany ? 1 : 0));
    if (tooMany) {
        QCOMPARE(read.messages.front(), std::u16string(TooManyButtonsMessage));
        // Slot 19 must still hold the twentieth record, "B20"; had the 21st been written over the
        // last slot, it would read "B21".
        QCOMPARE(doc.button(19).caption, u"B20");
    }
    // Only rows with at least one whole record of five lines have c0.exe in the first slot; the
    // record cut short has its own command, and the row without records has none.
    if (records.size() >= 5)
        QCOMPARE(doc.button(0).command, u"c0.exe");
}

void TestReadEditorMenu::aMissingFileChangesNothing()
{
    MemoryFolder folder;
    EditorDocument doc(15);
    doc.setFolder(&folder);
    doc.setMenuFile(u"lumo_02.ini");
    // Moves the document away from its start values, so that a read which reset it instead of
    // leaving it alone would change the snapshot.
    doc.setButtonCount(4);
    const QString before = Snapshot(doc);
    const EditorRead read = ReadEditorMenu(doc);
    QVERIFY(!read.found);
    QCOMPARE(read.messages, std::vector<std::u16string>{u"INI File not found."});
    QCOMPARE(Snapshot(doc), before);
    // The name asked for is not taken over when the file is missing: fileName() changes only with
    // a read that finds its file, as the first test shows with lumo_02.ini.
    QCOMPARE(doc.fileName(), u"lumorun.ini");
    // The flag is up after a failed read as well, so a caller has to clear it on both paths.
    QVERIFY(doc.loadingMenu());
}

void TestReadEditorMenu::aSecondReadClearsTheTablesOfTheFirst()
{
    EditorDocument doc(15);
    // A new document's slots say "Blank Button", but a read leaves unused slots as "(Untitled)".
    // The two texts tell an untouched slot from a cleared one.
    QCOMPARE(doc.button(3).caption, u"Blank Button");
    QStringList five;
    for (int i = 0; i < 5; ++i)
        five << Record(QString("B%1").arg(i), "cmd", "1", "arg", "desc");
    ReadEditorMenuBytes(doc, MenuBytes(SettingLines() + five));
    // The first read put "B3" in slot 3, as captions count from 0 in this test. The second file
    // has three records and ends at slot 2, so slot 3 can only become empty if the table is
    // cleared first.
    ReadEditorMenuBytes(doc, MenuBytes(SettingLines() + Records(3)));
    QCOMPARE(doc.buttonCount(), 3);
    // Raising the number of buttons shows the fourth as an untitled, empty one.
    QCOMPARE(doc.button(3), (MenuButton{u"(Untitled)", u"", 0, u"", u""}));
    // Neither file reaches the last slot, so this shows that the whole table is cleared and not
    // just the slots the first read had filled.
    QCOMPARE(doc.button(19).caption, u"(Untitled)");
}

void TestReadEditorMenu::aChangedBitmapNameMarksThePictureOnlyWhenTheFileIsThere()
{
    MemoryFolder folder;
    folder.putPicture(u"back.bmp", {640, 480});
    EditorDocument doc(15);
    doc.setFolder(&folder);

    // Lowered before each of the first two reads, so that a raised flag can only come from the
    // read that follows.
    doc.setNoImage(false);
    ReadEditorMenuBytes(doc, MenuBytes(SettingLines())); // logo.bmp -> back.bmp, present
    QVERIFY(doc.noImage());

    doc.setNoImage(false);
    ReadEditorMenuBytes(doc, MenuBytes(SettingLines())); // the same name: no change
    QVERIFY(!doc.noImage());

    QStringList gone = SettingLines();
    // Index 2 is the file's third line, the bitmap name. The folder has no such picture, so the
    // name is taken over but the flag stays down.
    gone[2] = "gone.bmp";
    ReadEditorMenuBytes(doc, MenuBytes(gone));
    QCOMPARE(doc.bitmap(), u"gone.bmp");
    QVERIFY(!doc.noImage());
    QCOMPARE(folder.loads, 0); // the reader itself loads nothing
}

void TestReadEditorMenu::brokenFilesReadWithoutHarm_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QByteArray garbage;
    // 7919 is odd, so the bytes run through all 256 values before they repeat, NUL, CR and LF
    // among them.
    for (int i = 0; i < 5000; ++i)
        garbage += char((i * 7919) % 256);
    QTest::newRow("binary garbage") << garbage;
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("a header only") << QByteArray(
        "Lumora Programmer Menu Definition File. Version: 4.0.1\r\n");
    QTest::newRow("one long line") << QByteArray(3 * 1024 * 1024, 'x');
    QTest::newRow("impossible numbers")
        << QByteArray("h\r\nc\r\nb\r\n1e400\r\n-0\r\nnan\r\ninf\r\n99999999999\r\n-1e9\r\n3.5\r\n"
                      "1e9\r\n-40000\r\n\r\n-5\r\nTrue\r\n2\r\n0\r\n-300\r\n300\r\n1e5\r\n"
                      "-99999\r\n40000\r\n5\r\n-5\r\n1e30\r\n");
}

void TestReadEditorMenu::brokenFilesReadWithoutHarm()
{
    QFETCH(QByteArray, bytes);
    EditorDocument doc(15);
    // toStdString copies by length, so NUL bytes inside the garbage reach the reader instead of
    // ending the text early.
    ReadEditorMenuBytes(doc, bytes.toStdString());
    // These are the ranges the settings accept. They must hold whether a value came from the file
    // or was refused and left at its start value.
    QVERIFY(doc.buttonCount() >= 1 && doc.buttonCount() <= 20);
    QVERIFY(doc.gap() >= 0 && doc.gap() <= 100);
    QVERIFY(doc.buttonWidth() >= 20 && doc.buttonWidth() <= 500);
    QVERIFY(doc.buttonHeight() >= 15 && doc.buttonHeight() <= 100);
    QVERIFY(doc.displayPos() >= 0 && doc.displayPos() <= 4);
    // The animation may still be unselected after such a file, so the value is looked at only when
    // there is one.
    QVERIFY(!doc.animation() || (*doc.animation() >= 0 && *doc.animation() <= 14));
}

// No window is opened here, so the version that starts without a GUI is enough.
QTEST_GUILESS_MAIN(TestReadEditorMenu)
#include "test_readeditormenu.moc"
