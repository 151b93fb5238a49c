// Finish: the layout on the bitmap, the file's lines, the name test and the steps around the write.
#include "authoring/menufilewrite.h"
#include "wizard/model/finishcompose.h"
#include "wizard/model/finishname.h"
#include "wizard/model/finishwrite.h"

#include "../core/support_bitmaps.h"
#include "tests/support/processes.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <sys/stat.h>

using namespace lumora;
using namespace lumora::wizard;

// Both types appear as table columns and so must fit into a QVariant; the second lets a row carry
// a function that alters the answers.
Q_DECLARE_METATYPE(lumora::wizard::FinishLayout)
Q_DECLARE_METATYPE(std::function<void(lumora::wizard::FinishAnswers &)>)

namespace lumora::wizard {
// Stands in the namespace of FinishLayout so that QCOMPARE's template finds it through its
// argument. A field added to FinishLayout must be added to both lists here, or the tests would not
// notice a wrong value in it.
bool operator==(const FinishLayout &a, const FinishLayout &b)
{
    return std::tie(a.gap, a.gapReduced, a.bTop, a.bLeft, a.ftx1, a.fty1, a.ftx2, a.fty2, a.mnx1, a.mny1) ==
           std::tie(b.gap, b.gapReduced, b.bTop, b.bLeft, b.ftx1, b.fty1, b.ftx2, b.fty2, b.mnx1, b.mny1);
}
} // namespace lumora::wizard

namespace {

// Answers each question from a list and keeps what was asked.
class ScriptedMessages : public MessageService {
  public:
    // The answers are used up from the front, one for each question.
    explicit ScriptedMessages(QList<MessageAnswer> answers) : m_answers(std::move(answers)) {}
    MessageAnswer show(const Message &message) override
    {
        // The message is recorded before the answer is chosen, so a question beyond the script is
        // still counted. Such a question gets Ok.
        asked.append(message);
        return m_answers.isEmpty() ? MessageAnswer::Ok : m_answers.takeFirst();
    }
    QList<Message> asked;

  private:
    QList<MessageAnswer> m_answers;
};

// Builds an expected layout from the values that differ between the rows. The text area's left and
// top (16, 16) and the control's top (8) are the same in all of them and are set here.
FinishLayout Layout(int gap, bool reduced, int bTop, int bLeft, int ftx2, int fty2, int mnx1)
{
    FinishLayout layout;
    layout.gap = gap;
    layout.gapReduced = reduced;
    layout.bTop = bTop;
    layout.bLeft = bLeft;
    layout.ftx1 = 16;
    layout.fty1 = 16;
    layout.ftx2 = ftx2;
    layout.fty2 = fty2;
    layout.mnx1 = mnx1;
    layout.mny1 = 8;
    return layout;
}

// Gives QCOMPARE a readable line for a failed layout. The text is returned as a copy made by
// qstrdup, which Qt Test frees; the UTF-8 buffer it is copied from lasts only to the end of the
// statement. Each arg() fills the lowest marker left, so the calls must keep the order of the
// numbers.
char *Describe(const FinishLayout &l)
{
    return qstrdup(QStringLiteral("gap %1%2 top %3 left %4 text %5,%6,%7,%8 control %9,%10")
                       .arg(l.gap)
                       .arg(l.gapReduced ? " (lowered)" : "")
                       .arg(l.bTop)
                       .arg(l.bLeft)
                       .arg(l.ftx1)
                       .arg(l.fty1)
                       .arg(l.ftx2)
                       .arg(l.fty2)
                       .arg(l.mnx1)
                       .arg(l.mny1)
                       .toUtf8()
                       .constData());
}

// The menu of the first layout case: three vertical buttons 100 x 25, gap 5, on 640 x 480.
FinishAnswers ThreeButtons()
{
    // The background's directory is left unset: a test that writes a menu to disk must name it.
    FinishAnswers answers;
    answers.caption = QStringLiteral("Demo");
    answers.background = QStringLiteral("back.bmp");
    answers.gap = 5;
    answers.width = 100;
    answers.height = 25;
    answers.defaultText = QStringLiteral("Welcome\nHave fun");
    // The buttons differ on purpose: the first has a description with a line break, the second has
    // none, and the last has neither command nor description.
    answers.buttons = {{u"&Start", u"\\install\\setup.exe", 1, {}, u"Runs setup\r\nnow"},
                       {u"&Readme", u"\\docs\\readme.txt", 0, {}, {}},
                       {u"E&xit", {}, 0, {}, {}}};
    return answers;
}

// Gives an empty array for a file that cannot be opened, so a missing file shows up as a
// difference from the expected content.
QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A failed save ends only this helper, not the test that called it; the message names the path.
void WriteBitmap(const QString &path, QSize size, Qt::GlobalColor colour = Qt::darkCyan)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QVERIFY2(image.save(path, "BMP"), qPrintable(path));
}

// The message is held as UTF-16 with a closing zero; it is converted once here because the tests
// compare QStrings.
const QString UnableToWrite = QString::fromUtf16(UnableToWriteMessage);

// Keeps the order of the messages, so one comparison checks their wording, number and sequence.
QStringList Texts(const std::vector<Message> &messages)
{
    QStringList texts;
    for (const Message &message : messages)
        texts.append(message.text);
    return texts;
}

} // namespace

namespace QTest {
// Qt Test looks for its printer in its own namespace. The specialisation has to come before the
// first QCOMPARE of two layouts, which would otherwise use the general template.
template <> char *toString(const FinishLayout &layout)
{
    return Describe(layout);
}
} // namespace QTest

// Works in a temporary directory with two folders: "program", where a menu is written, and
// "pictures", where a background may come from. The first tests only compute values; the later
// ones write real files there and look at what is left.
class TestFinish : public QObject {
    Q_OBJECT

  private slots:
    // Runs before each test and again before each row of a table. Replacing the pointer deletes
    // the previous directory, so links, pipes and menus made for one row cannot disturb the next.
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("program")));
        QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("pictures")));
    }

    void layout_data()
    {
        QTest::addColumn<QSize>("bitmap");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("vertical");
        QTest::addColumn<int>("gap");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<FinishLayout>("expected");
        const QSize vga(640, 480);
        // Three buttons and two gaps take 3*25 + 2*5 = 85 pixels, so the top is 480 - 85 - 16 =
        // 379 and the left 640 - 100 - 16 = 524. The text area ends 16 pixels before the buttons,
        // at 508, and 16 above the bottom, at 464. The control stands at 640 - 48 = 592.
        QTest::newRow("3 fit") << vga << 3 << true << 5 << 100 << 25
                               << Layout(5, false, 379, 524, 508, 464, 592);
        // Ten buttons take 450 pixels. With gap 2 the top would be 480 - 450 - 18 - 16 = -4; with
        // gap 1 it is 5, so the lowering stops there.
        QTest::newRow("10 lose gap down to 1")
            << vga << 10 << true << 5 << 100 << 45 << Layout(1, true, 5, 524, 508, 464, 592);
        // Twelve buttons take 540 pixels, more than the bitmap has even at gap 0. The column then
        // starts at 1 instead of a negative top.
        QTest::newRow("12 lose the whole gap")
            << vga << 12 << true << 5 << 100 << 45 << Layout(0, true, 1, 524, 508, 464, 592);
        // The buttons overflow just as above, but the gap was 0 from the start, so it must not be
        // reported as lowered.
        QTest::newRow("12 from gap 0: nothing lowered")
            << vga << 12 << true << 0 << 100 << 45 << Layout(0, false, 1, 524, 508, 464, 592);
        // 640 - 3*100 - 2*5 - 16 = 314; the text area sits above the row.
        QTest::newRow("a row that fits")
            << vga << 3 << false << 5 << 100 << 25 << Layout(5, false, 439, 314, 624, 423, 592);
        // 320 - 400 - 16 < 0 even at gap 0: the row starts 1 pixel from the left.
        QTest::newRow("a row wider than the bitmap")
            << QSize(320, 200) << 4 << false << 3 << 100 << 25 << Layout(0, true, 159, 1, 304, 143, 272);
        // A button wider than the bitmap: its left and the text area's right fall back.
        QTest::newRow("a narrow bitmap")
            << QSize(100, 480) << 1 << true << 0 << 200 << 25 << Layout(0, false, 439, 0, 17, 464, 52);
        // Across the row's direction the fallback is 0, not 1: 30 - 25 - 16 is negative. The text
        // area would end above its own top of 16, so its bottom becomes 17, one pixel below that
        // top.
        QTest::newRow("a low bitmap in a row")
            << QSize(640, 30) << 1 << false << 0 << 100 << 25 << Layout(0, false, 0, 524, 624, 17, 592);
    }
    void layout()
    {
        QFETCH(QSize, bitmap);
        QFETCH(int, count);
        QFETCH(bool, vertical);
        QFETCH(int, gap);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(FinishLayout, expected);
        // The bitmap's size and the block of buttons are all the layout needs, so no picture has
        // to be made for these rows.
        const FinishLayout laid = LayOutFinishedMenu(Size{bitmap.width(), bitmap.height()},
                                                     ButtonBlock{count, vertical, gap, width, height});
        QCOMPARE(laid, expected);
    }

    // Composes the menu in memory, without touching the disk, and compares it with a stored file,
    // line endings included. Later tests compare the menu they write with the same file, so a
    // change of format shows in all of them.
    void theFileByteForByte()
    {
        const FinishLayout layout = LayOutFinishedMenu(Size{640, 480}, ThreeButtons());
        const std::string bytes = WizardMenuBytes(ThreeButtons(), layout);
        QCOMPARE(QByteArray::fromStdString(bytes),
                 ReadAll(QStringLiteral(LUMORA_TEST_DATA "/wizard/finish640x480.ini")));
    }

    // Every spelling of a line break is one "¶"; an empty default text is an empty line.
    void lineBreaksAndAnEmptyDefaultText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("empty") << QString() << QByteArray();
        // The literal is split because a hex escape takes in all the hex digits that follow:
        // "\xb6b" would be read as one longer number.
        QTest::newRow("LF, as a text box holds it") << "a\nb"
                                                    << QByteArray("a\xb6"
                                                                  "b");
        QTest::newRow("CR LF") << "a\r\nb"
                               << QByteArray("a\xb6"
                                             "b");
        QTest::newRow("CR") << "a\rb"
                            << QByteArray("a\xb6"
                                          "b");
        // Two breaks stay two marks, so the empty line between the paragraphs is not lost.
        QTest::newRow("two breaks") << "a\n\nb"
                                    << QByteArray("a\xb6\xb6"
                                                  "b");
    }
    void lineBreaksAndAnEmptyDefaultText()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, line);
        FinishAnswers answers = ThreeButtons();
        answers.defaultText = text;
        // The same text goes into the second button's description, since both fields have to
        // follow the same rule.
        answers.buttons[1].description = text.toStdU16String();
        // An empty layout will do: its numbers stand on lines that this test does not read.
        // Splitting on LF leaves the CR on the line.
        const QList<QByteArray> lines =
            QByteArray::fromStdString(WizardMenuBytes(answers, FinishLayout{})).split('\n');
        QCOMPARE(lines.value(12), line + '\r');
        QCOMPARE(lines.value(25 + 5 + 4), line + '\r');
    }

    void nameTest_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QList<MessageAnswer>>("answers");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("questions");
        using A = MessageAnswer;
        // Yes accepts the proposed name: "lumo", the first four characters typed and ".ini". No,
        // in the next row, keeps "menu.ini" as it was typed.
        QTest::newRow("menu.ini, Yes") << "menu.ini" << QList<A>{A::Yes} << "lumomenu.ini" << 1;
        QTest::newRow("menu.ini, No") << "menu.ini" << QList<A>{A::No} << "menu.ini" << 1;
        // The four characters are taken from the whole text, extension included: "x.in" gives
        // "lumox.in.ini".
        QTest::newRow("x.ini keeps four characters") << "x.ini" << QList<A>{A::Yes} << "lumox.in.ini" << 1;
        QTest::newRow("lumorun.ini") << "lumorun.ini" << QList<A>{} << "lumorun.ini" << 0;
        // The name is tested without regard to case, and the typed spelling is kept.
        QTest::newRow("LUMO.INI") << "LUMO.INI" << QList<A>{} << "LUMO.INI" << 0;
        // Without ".ini" a No does not settle the matter: the question comes again, and the second
        // answer counts.
        QTest::newRow("menu, No then Yes") << "menu" << QList<A>{A::No, A::Yes} << "lumomenu.ini" << 2;
        // The right beginning is not enough without the extension. The first four characters are
        // then "lumo" themselves, which doubles the word.
        QTest::newRow("lumopics, Yes") << "lumopics" << QList<A>{A::Yes} << "lumolumo.ini" << 1;
    }
    void nameTest()
    {
        QFETCH(QString, typed);
        QFETCH(QList<MessageAnswer>, answers);
        QFETCH(QString, name);
        QFETCH(int, questions);
        ScriptedMessages messages(answers);
        QCOMPARE(TestMenuFileName(typed, messages), name);
        // The count shows both that a good name raises no question and that a repeated one stops
        // after the scripted answers.
        QCOMPARE(messages.asked.size(), questions);
        for (const Message &asked : messages.asked)
            QCOMPARE(asked, NameMaskQuestion());
    }

    // The normal course of Finish: the bitmap is copied into the program directory, the menu is
    // written beside it, and success is the one message.
    void aBitmapFromAnotherFolderIsCopied()
    {
        WriteBitmap(path("pictures/back.bmp"), QSize(640, 480));
        FinishAnswers answers = ThreeButtons();
        answers.backgroundDirectory = path("pictures");
        const FinishOutcome outcome = WriteWizardMenu(answers, path("program"));
        QCOMPARE(outcome.result, FinishResult::Written);
        QVERIFY(outcome.copied);
        QVERIFY(outcome.beep);
        QCOMPARE(Texts(outcome.messages), QStringList{MenuSavedText});
        // The copy must match byte for byte; a picture loaded and saved again might differ.
        QCOMPARE(ReadAll(path("program/back.bmp")), ReadAll(path("pictures/back.bmp")));
        QCOMPARE(ReadAll(outcome.file),
                 ReadAll(QStringLiteral(LUMORA_TEST_DATA "/wizard/finish640x480.ini")));
    }

    // The size comes from the headers that the Windows player's guard passed, as Windows' loader
    // takes it: rows stored from the top down count as rows, and a BMP that Qt's reader refuses
    // (masks that take every bit of a pixel) is measured all the same.
    void theBitmapIsMeasuredFromItsHeaders_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        lumora::testing::BmpParts topDown = lumora::testing::TrueColourBmp();
        topDown.width = 640;
        // A negative height in a BMP header means that the rows are stored from the top down; the
        // layout must use 480.
        topDown.height = -480;
        // A row takes 640*3 = 1920 bytes, already a multiple of four, so no padding is needed. The
        // same holds for the 640*2 = 1280 bytes below.
        topDown.pixels = std::string(640 * 3 * 480, '\x40');
        // Starts from the first picture, so the height has to be turned positive again.
        // Compression 3 announces colour masks, and the twelve extra bytes are three masks of four
        // bytes with all bits set.
        lumora::testing::BmpParts masks = topDown;
        masks.height = 480;
        masks.bits = 16;
        masks.compression = 3;
        masks.extra = std::string(12, '\xff');
        masks.pixels = std::string(640 * 2 * 480, '\0');
        QTest::newRow("rows from the top down")
            << QByteArray::fromStdString(lumora::testing::BmpBytes(topDown));
        QTest::newRow("masks only Windows decodes")
            << QByteArray::fromStdString(lumora::testing::BmpBytes(masks));
    }
    void theBitmapIsMeasuredFromItsHeaders()
    {
        QFETCH(QByteArray, bytes);
        QFile bitmap(path("pictures/back.bmp"));
        // The bytes are written directly, since QImage would save only a header of its own making.
        QVERIFY(bitmap.open(QIODevice::WriteOnly) && bitmap.write(bytes) == bytes.size());
        bitmap.close();
        FinishAnswers answers = ThreeButtons();
        answers.backgroundDirectory = path("pictures");
        const FinishOutcome outcome = WriteWizardMenu(answers, path("program"));
        QCOMPARE(outcome.result, FinishResult::Written);
        // The button and text positions in the stored file follow from 640 x 480, so equal bytes
        // prove that the size was read correctly.
        QCOMPARE(ReadAll(outcome.file),
                 ReadAll(QStringLiteral(LUMORA_TEST_DATA "/wizard/finish640x480.ini")));
    }

    // Two spellings of the program directory, one through a link: the bitmap is not copied onto
    // itself (which would empty it).
    void aBitmapInTheProgramDirectoryIsNotCopied_data()
    {
        QTest::addColumn<QString>("chosenFrom");
        QTest::newRow("same text") << "program";
        QTest::newRow("a trailing slash and a dot") << "program/./";
        QTest::newRow("through a link") << "link";
    }
    void aBitmapInTheProgramDirectoryIsNotCopied()
    {
        QFETCH(QString, chosenFrom);
        WriteBitmap(path("program/back.bmp"), QSize(640, 480));
        const QByteArray before = ReadAll(path("program/back.bmp"));
        // The link is made for each row, though only the last one chooses the bitmap through it.
        QVERIFY(QFile::link(path("program"), path("link")));
        FinishAnswers answers = ThreeButtons();
        answers.backgroundDirectory = path(chosenFrom);
        const FinishOutcome outcome = WriteWizardMenu(answers, path("program"));
        QCOMPARE(outcome.result, FinishResult::Written);
        QVERIFY(!outcome.copied);
        // The content is compared as well as the flag, because a copy onto itself could leave the
        // file there but empty.
        QCOMPARE(ReadAll(path("program/back.bmp")), before);
    }

    void theGapMessageComesBeforeSuccess()
    {
        WriteBitmap(path("program/back.bmp"), QSize(640, 480));
        FinishAnswers answers = ThreeButtons();
        answers.backgroundDirectory = path("program");
        // With the ten buttons below, this repeats the layout row in which the gap falls from 5 to
        // 1.
        answers.height = 45;
        // resize() keeps the three buttons already there and adds seven more captioned "B".
        answers.buttons.resize(10, MenuButton{u"B", {}, 0, {}, {}});
        const FinishOutcome outcome = WriteWizardMenu(answers, path("program"));
        QCOMPARE(outcome.result, FinishResult::Written);
        QCOMPARE(outcome.layout.gap, 1);
        QVERIFY(!outcome.beep);
        // The user has to learn of the lowered gap first, then that the menu was saved; comparing
        // the whole list fixes that order.
        QCOMPARE(Texts(outcome.messages), (QStringList{GapReducedText, MenuSavedText}));
    }

    // Nothing is written, and an older menu of that name stays whole.
    void refusalsWriteNothing_data()
    {
        QTest::addColumn<QString>("background");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("message");
        // The results go through the table as int, since FinishResult is not declared as a
        // metatype here.
        const int missing = int(FinishResult::BackgroundMissing);
        const int refused = int(FinishResult::Refused);
        QTest::newRow("no name") << ""
                                 << "lumorun.ini" << missing << BackgroundNotFoundText;
        QTest::newRow("no such file") << "gone.bmp"
                                      << "lumorun.ini" << missing << BackgroundNotFoundText;
        // The folder exists under that name, so finding the name is not enough: it has to be a
        // file.
        QTest::newRow("a folder") << "folder.bmp"
                                  << "lumorun.ini" << missing << BackgroundNotFoundText;
        // Opening a pipe for reading waits until something writes to it. Finish has to turn it
        // away before that, or the test would hang.
        QTest::newRow("a pipe") << "pipe.bmp"
                                << "lumorun.ini" << missing << BackgroundNotFoundText;
        // Seen from "pictures" this path leads to a bitmap that does exist; it is refused because
        // a background is a bare name.
        QTest::newRow("a path as its name") << "../pictures/back.bmp"
                                            << "lumorun.ini" << missing << BackgroundNotFoundText;
        // The separators of both systems and the colon are refused, so the menu cannot land
        // outside the program directory or on another drive.
        QTest::newRow("backslash in the file name") << "back.bmp"
                                                    << "..\\lumorun.ini" << refused << UnableToWrite;
        QTest::newRow("slash in the file name") << "back.bmp"
                                                << "../lumorun.ini" << refused << UnableToWrite;
        QTest::newRow("colon in the file name") << "back.bmp"
                                                << "c:lumorun.ini" << refused << UnableToWrite;
        QTest::newRow("no file name") << "back.bmp"
                                      << "" << refused << UnableToWrite;
        // The file begins with "BM", as a BMP does, so the first two bytes alone must not be
        // enough to pass.
        QTest::newRow("not a picture") << "text.bmp"
                                       << "lumorun.ini" << refused
                                       << "The Windows player cannot show the background image text.bmp: its "
                                          "header, pixel format or compression is not one Windows reads.\n"
                                          "Please save it as a BMP file.\nNo menu was written.";
        // The content decides, not the extension, and the message names the format that was found.
        QTest::newRow("a PNG named .bmp")
            << "png.bmp"
            << "lumorun.ini" << refused
            << "The Windows player cannot show the background image png.bmp: it "
               "is a PNG file.\nPlease save it as a BMP file.\nNo menu was written.";
    }
    void refusalsWriteNothing()
    {
        QFETCH(QString, background);
        QFETCH(QString, fileName);
        QFETCH(int, result);
        QFETCH(QString, message);
        // All the backgrounds named in the table are made for each row, so a row differs from the
        // others only in its background and file name.
        WriteBitmap(path("pictures/back.bmp"), QSize(640, 480));
        QVERIFY(QDir().mkpath(path("pictures/folder.bmp")));
        QVERIFY(mkfifo(QFile::encodeName(path("pictures/pipe.bmp")).constData(), 0600) == 0);
        QFile text(path("pictures/text.bmp"));
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("BM this is no picture");
        text.close();
        QVERIFY(QImage(20, 10, QImage::Format_RGB32).save(path("pictures/png.bmp"), "PNG"));
        // An older menu lies in the way, so a writer that emptied the file before refusing would
        // be noticed.
        QFile older(path("program/lumorun.ini"));
        QVERIFY(older.open(QIODevice::WriteOnly));
        older.write("older menu");
        older.close();

        FinishAnswers answers = ThreeButtons();
        answers.background = background;
        answers.backgroundDirectory = path("pictures");
        answers.fileName = fileName;
        const FinishOutcome outcome = WriteWizardMenu(answers, path("program"));
        QCOMPARE(int(outcome.result), result);
        QCOMPARE(Texts(outcome.messages), QStringList{message});
        // The older menu must be the only file: neither a copied bitmap nor a hidden temporary
        // file may remain.
        QCOMPARE(QDir(path("program")).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("lumorun.ini")});
        QCOMPARE(ReadAll(path("program/lumorun.ini")), QByteArray("older menu"));
        // Looks one level up, where "../lumorun.ini" would have put the menu.
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    }

    // What the player would show otherwise than Finish says: refused before anything is written.
    void answersThePlayerWouldShowOtherwise_data()
    {
        QTest::addColumn<std::function<void(FinishAnswers &)>>("change");
        QTest::addColumn<QString>("message");
        // Adds the closing sentence that these refusals share, so a row gives only its own part of
        // the message.
        const auto row = [](const char *name, std::function<void(FinishAnswers &)> change, const char *text) {
            QTest::newRow(name) << change << QString::fromUtf8(text) + "\nNo menu was written.";
        };
        row(
            "no button (after the extra pass)", [](FinishAnswers &a) { a.buttons.clear(); },
            "The menu has no button; a menu has 1 to 20 buttons.\nGo back to \"Buttons - Add New\" and add "
            "one.");
        // The player stops at the first empty caption, so button 3 would vanish with button 2. The
        // message counts from 1, the list from 0.
        row(
            "an empty caption before further buttons", [](FinishAnswers &a) { a.buttons[1].caption.clear(); },
            "Button 2 has no caption: the player would end the menu's buttons there.\n"
            "Go back to \"Button 2 - Caption\" and type one.");
        row(
            "an empty last caption", [](FinishAnswers &a) { a.buttons[2].caption.clear(); },
            "Button 3 has no caption: the player would end the menu's buttons there.\n"
            "Go back to \"Button 3 - Caption\" and type one.");
        // Only the Cyrillic letters are listed; the backslash and ".txt" can be stored.
        row(
            "Cyrillic in a command",
            [](FinishAnswers &a) { a.buttons[0].command = QString::fromUtf8("\\Файл.txt").toStdU16String(); },
            "The command of button 1 holds characters that a menu file cannot store: Ф а й л\n"
            "They would be written as \"?\". Please replace them.");
        row(
            "a check mark in the default text",
            [](FinishAnswers &a) { a.defaultText = QString::fromUtf8("Done ✓"); },
            "The default text holds characters that a menu file cannot store: ✓\n"
            "They would be written as \"?\". Please replace them.");
    }
    void answersThePlayerWouldShowOtherwise()
    {
        QFETCH(std::function<void(FinishAnswers &)>, change);
        QFETCH(QString, message);
        WriteBitmap(path("pictures/back.bmp"), QSize(640, 480));
        FinishAnswers answers = ThreeButtons();
        answers.backgroundDirectory = path("pictures");
        // The change comes last, on answers that would otherwise be written, so it alone causes
        // the refusal.
        change(answers);
        const FinishOutcome outcome = WriteWizardMenu(answers, path("program"));
        QCOMPARE(int(outcome.result), int(FinishResult::Refused));
        QCOMPARE(Texts(outcome.messages), QStringList{message});
        // Even the bitmap is absent, which shows that the answers are checked before the
        // background is copied.
        QCOMPARE(QDir(path("program")).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList());
    }

    void aWriteProtectedFolderKeepsItsMenu()
    {
        WriteBitmap(path("program/back.bmp"), QSize(640, 480));
        QFile older(path("program/lumorun.ini"));
        QVERIFY(older.open(QIODevice::WriteOnly));
        older.write("older menu");
        older.close();
        // Runs as an ordinary user because the superuser may write in spite of the permission
        // bits. The check macros return without a value and cannot stand in a function that
        // returns int, so a number tells which step failed: 1 for the setup, 2 the result, 3 the
        // message, 4 the older menu.
        const int failed = test::AsOrdinaryUser(m_dir->path(), [this] {
            // Read and execute rights still let the directory be listed and entered; what is
            // missing is the right to create or rename files in it.
            if (!QFile::setPermissions(path("program"), QFile::ReadOwner | QFile::ExeOwner))
                return 1;
            FinishAnswers answers = ThreeButtons();
            answers.backgroundDirectory = path("program");
            const FinishOutcome outcome = WriteWizardMenu(answers, path("program"));
            if (outcome.result != FinishResult::Refused)
                return 2;
            if (Texts(outcome.messages) != QStringList{UnableToWrite})
                return 3;
            return ReadAll(path("program/lumorun.ini")) == "older menu" ? 0 : 4;
        });
        // The rights are restored before the check, since a failed QCOMPARE leaves the test at
        // once and the temporary directory could then not be removed.
        QFile::setPermissions(path("program"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(failed, 0);
    }

    // A copy that cannot be made (the program directory is read-only) writes no menu either.
    void aFailedCopyWritesNoMenu()
    {
        // The bitmap lies outside the program directory this time, so the copy is the first step
        // to meet the missing write permission.
        WriteBitmap(path("pictures/back.bmp"), QSize(640, 480));
        const int failed = test::AsOrdinaryUser(m_dir->path(), [this] {
            if (!QFile::setPermissions(path("program"), QFile::ReadOwner | QFile::ExeOwner))
                return 1;
            FinishAnswers answers = ThreeButtons();
            answers.backgroundDirectory = path("pictures");
            const FinishOutcome outcome = WriteWizardMenu(answers, path("program"));
            if (outcome.result != FinishResult::Refused || outcome.copied)
                return 2;
            // Only the beginning is compared; what follows it in the message is left open.
            if (!Texts(outcome.messages).value(0).startsWith("The background image could not be copied"))
                return 3;
            // The copy comes before the menu, so its failure must leave no menu that names a
            // bitmap the player cannot find.
            return QFile::exists(path("program/lumorun.ini")) ? 4 : 0;
        });
        QFile::setPermissions(path("program"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(failed, 0);
    }

  private:
    // Joins a name to the current temporary directory without checking that it exists, so it also
    // serves for files still to be made.
    QString path(const QString &relative) const { return m_dir->filePath(relative); }
    QString path(const char *relative) const { return path(QLatin1String(relative)); }
    // Filled by init(), so path() may be used only inside a running test. The last directory is
    // deleted together with the test object.
    std::unique_ptr<QTemporaryDir> m_dir;
};

// QImage works without a GUI application, so a QCoreApplication is enough for the bitmaps here.
QTEST_GUILESS_MAIN(TestFinish)
#include "test_finish.moc"
