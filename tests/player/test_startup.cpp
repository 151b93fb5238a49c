// Start-up and menu loading of the player, offscreen, with the message box, shell and sound
// answered by recorders.
#include "support_playerfixture.h"

#include "core/menuwriter.h"
#include "view/animationdriver.h"
#include "view/coreconvert.h"
#include "view/menuview.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

using namespace lumora;
using namespace lumora::test;

namespace {

const QString Missing = QStringLiteral("That INI File does not exist...");
const QString WrongVersion = QStringLiteral("Incorrect INI Version. Exiting...");

// Takes the DOS path as the player prints it, such as D:\menu\back.bmp, not the native one.
QString MissingBitmap(const QString &path)
{
    return QStringLiteral("Logo image: \r\n") + path +
           QStringLiteral("\r\n is missing, background image cannot be set...");
}

// Keeps the texts in the order shown, so one list comparison checks the number of messages as well
// as their wording.
QStringList Texts(const QList<Message> &messages)
{
    QStringList texts;
    for (const Message &m : messages)
        texts.append(m.text);
    return texts;
}

} // namespace

// Each test writes its menu files to a medium, starts a player on it through PlayerRig, and then
// reads the window, the loader and the recorders. Tests of values carried over from one menu to
// the next load a second menu by running a button whose command names a menu file.
class StartupTest : public QObject {
    Q_OBJECT

  private slots:
    void init()
    {
        // QtTest calls init() before every data row as well, so no row sees the files of another.
        // Only the bitmap is added here; the menu file is left to the test.
        m_medium = std::make_unique<Medium>();
        m_medium->writeBitmap(QStringLiteral("back.bmp"), QSize(640, 480));
    }

    void showsTheDefaultMenuCentredAndTopmost()
    {
        m_medium->writeMenu(QStringLiteral("lumorun.ini"), SampleMenu(3));
        // These four bytes are no playable sound; the recorder only notes that the file was asked
        // for.
        m_medium->writeRaw(QStringLiteral("start.wav"), "RIFF");
        PlayerRig rig(m_medium->location());
        QVERIFY(rig.player->start(QString()));
        MenuView *view = rig.player->window();
        QVERIFY(view->isVisible());
        QCOMPARE(view->windowTitle(), QStringLiteral("Sample"));
        QCOMPARE(view->size(), QSize(640, 480));
        // Works out to (192, 144), the same point as the "centre" row of the place option.
        QCOMPARE(view->pos(), QPoint((1024 - 640) / 2, (768 - 480) / 2));
        // One entry means that the window was made topmost once and not set back during start-up.
        QCOMPARE(rig.stacking.changes, QList<bool>{true});
        QCOMPARE(rig.sound.played, (QList<Played>{Played{QStringLiteral("start.wav"), false}}));
        QVERIFY(rig.messages.shown.isEmpty());
        // The default text's "¶" is a line break; the buttons come to rest in a column.
        QCOMPARE(view->textAreaText(), QStringLiteral("Welcome\rHave fun"));
        QCOMPARE(view->textArea()->text(), QStringLiteral("Welcome\nHave fun"));
        // QRect takes a width and a height: the edges 200 and 600 give 400, the edges 50 and 300
        // give 250.
        QCOMPARE(view->textArea()->geometry(), QRect(200, 50, 400, 250));
        // The buttons move into place; without this call their geometry could be that of a point
        // on the way.
        rig.player->finishAnimation();
        for (int i = 0; i < 3; ++i) {
            QVERIFY(view->button(i)->isVisible());
            QCOMPARE(view->button(i)->geometry(), QRect(30, 40 + i * 30, 120, 25));
            QCOMPARE(view->button(i)->text(), QStringLiteral("Button %1").arg(i));
        }
        // The view has a widget for a fourth button even though the menu defines three, so it must
        // be hidden.
        QVERIFY(!view->button(3)->isVisible());
    }

    void takesTheNamePartOfTheCommandLine_data()
    {
        QTest::addColumn<QString>("commandLine");
        QTest::addColumn<bool>("shown");
        QTest::newRow("no command line") << QString() << true;
        QTest::newRow("a bare name") << QStringLiteral("lumo_02.ini") << true;
        // The folder in the command line is dropped: the file is found on the test's own medium,
        // where nothing like E:\menus exists.
        QTest::newRow("another folder") << QStringLiteral("E:\\menus\\lumo_02.ini") << true;
        QTest::newRow("a POSIX path") << QStringLiteral("/media/other/lumo_02.ini") << true;
        // No slash or backslash separates the name from the drive here, so the name is not taken
        // out and start() returns false.
        QTest::newRow("drive-relative") << QStringLiteral("E:lumo_02.ini") << false;
    }
    void takesTheNamePartOfTheCommandLine()
    {
        QFETCH(QString, commandLine);
        QFETCH(bool, shown);
        MenuDefinition second = SampleMenu(1);
        // Both files are on the medium, so a caption of its own is what tells which one was
        // loaded.
        second.caption = u"Second";
        m_medium->writeMenu(QStringLiteral("lumorun.ini"), SampleMenu(1));
        m_medium->writeMenu(QStringLiteral("lumo_02.ini"), second);
        PlayerRig rig(m_medium->location());
        QCOMPARE(rig.player->start(commandLine), shown);
        QVERIFY(rig.messages.shown.isEmpty()); // a drive-relative name ends silently
        if (shown)
            QCOMPARE(rig.player->window()->windowTitle(), commandLine.isEmpty() ? "Sample" : "Second");
    }

    void refusesARootDirectory()
    {
        // Program directory and medium root are the same folder, which makes the DOS directory
        // plain "C:\".
        PlayerRig rig(ProgramLocation::ForDirectory(m_medium->root(), m_medium->root(), QLatin1Char('C')));
        QVERIFY(!rig.player->start(QString()));
        QCOMPARE(rig.messages.shown.size(), 1);
        const Message &m = rig.messages.shown.first();
        QCOMPARE(m.title, QStringLiteral("Current Directory Sensed as: C:\\"));
        // The line break is a bare \r here, unlike the \r\n in the bitmap and backslash messages,
        // and the comparison is exact.
        QCOMPARE(m.text,
                 QStringLiteral("This Software is not designed to run from the Root Directory\r"
                                "Please place the program and its files in a subdirectory and try again"));
        QCOMPARE(m.icon, MessageIcon::Stop);
        QVERIFY(rig.player->hasEnded());
    }

    // A backslash is legal in a folder name here, but a DOS path would split there and name
    // another folder: such a program folder is refused. The medium root's own name is no matter.
    void refusesAFolderThatNoDosPathNames_data()
    {
        QTest::addColumn<QString>("mediumRoot"); // below the temporary folder
        QTest::addColumn<QString>("folder");     // the program folder, below the medium root
        QTest::addColumn<bool>("refused");
        // On disk this is one folder with a backslash in its name; read as D:\menu\old it would be
        // a folder "old" inside "menu".
        QTest::newRow("in the program folder's name") << "cd"
                                                      << "menu\\old" << true;
        // The slash is a real separator here: the program folder's own name is harmless, but its
        // parent's is not.
        QTest::newRow("in a folder above it") << "cd"
                                              << "a\\b/menu" << true;
        // Accepted because "D:\" stands for the medium root, so the root's own name does not
        // appear in a DOS path.
        QTest::newRow("in the medium root's name") << "my\\cd"
                                                   << "menu" << false;
    }
    void refusesAFolderThatNoDosPathNames()
    {
        QFETCH(QString, mediumRoot);
        QFETCH(QString, folder);
        QFETCH(bool, refused);
        const QString root = m_medium->root() + QLatin1Char('/') + mediumRoot;
        const QString directory = root + QLatin1Char('/') + folder;
        QVERIFY(QDir().mkpath(directory));
        // init() put the bitmap in the medium's usual program folder. This folder needs its own
        // copy, or the accepted row would end with the missing-bitmap message.
        QVERIFY(QFile::copy(m_medium->programDirectory() + "/back.bmp", directory + "/back.bmp"));
        QFile menu(directory + "/lumorun.ini");
        QVERIFY(menu.open(QIODevice::WriteOnly));
        menu.write(QByteArray::fromStdString(ComposeMenuDefinition(SampleMenu(1), Writer::Programmer)));
        // Closed before the player starts, so that the buffered bytes are in the file when it is
        // read.
        menu.close();
        // The root is passed in, so the result does not hang on a start-up information file being
        // found above the folder.
        PlayerRig rig(ProgramLocation::ForDirectory(directory, root, QLatin1Char('D')));
        QCOMPARE(rig.player->start(QString()), !refused);
        if (!refused)
            return;
        QCOMPARE(rig.messages.shown.size(), 1);
        const Message &m = rig.messages.shown.first();
        QCOMPARE(m.title, QStringLiteral("Lumora"));
        // The message shows the native path, cleaned, and not a DOS path as the root directory
        // message does.
        QCOMPARE(
            m.text,
            QStringLiteral("This Software cannot run from a folder whose name holds a backslash:\r\n") +
                QDir::cleanPath(directory) +
                QStringLiteral("\r\nPlease place the program and its files in another folder and try again"));
        QCOMPARE(m.icon, MessageIcon::Stop);
    }

    void acceptsExactlyTheTwoHeaders_data()
    {
        QTest::addColumn<QString>("header");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("editor") << ToQt(HeaderLine(Writer::Programmer)) << true;
        QTest::newRow("wizard") << ToQt(HeaderLine(Writer::SetupWizard)) << true;
        QTest::newRow("other version")
            << QStringLiteral("Lumora Programmer Menu Definition File. Version: 4.0.1") << false;
        QTest::newRow("letter case") << QStringLiteral(
                                            "lumora programmer menu definition file. version: 4.0.0")
                                     << false;
        // Only the header text is missing: its line break stays, so the file begins with an empty
        // line.
        QTest::newRow("empty") << QString() << false;
    }
    void acceptsExactlyTheTwoHeaders()
    {
        QFETCH(QString, header);
        QFETCH(bool, accepted);
        MenuDefinition menu = SampleMenu(2);
        menu.header = ToCore(header);
        QByteArray bytes = QByteArray::fromStdString(ComposeMenuDefinition(menu, Writer::Programmer));
        // Replaces the first line up to, but not including, its \r\n. The rest stays a valid menu,
        // so the header alone decides whether the file is accepted.
        bytes = header.toLatin1() + bytes.mid(bytes.indexOf("\r\n"));
        m_medium->writeRaw(QStringLiteral("lumorun.ini"), bytes);
        m_medium->writeRaw(QStringLiteral("exit.wav"), "RIFF");
        PlayerRig rig(m_medium->location());
        QCOMPARE(rig.player->start(QString()), accepted);
        if (accepted)
            return;
        QCOMPARE(Texts(rig.messages.shown), QStringList{WrongVersion});
        QCOMPARE(rig.messages.shown.first().title, QStringLiteral("Lumora"));
        // A refused version still plays the exit sound; the flag is true here, while start.wav is
        // played with false.
        QCOMPARE(rig.sound.played, (QList<Played>{Played{QStringLiteral("exit.wav"), true}}));
        // The window exists even after a refused start, but must not have been shown.
        QVERIFY(!rig.player->window()->isVisible());
    }

    void endsWithTheMessagesOfABrokenMedium_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QString>("message");
        QTest::newRow("no menu file") << "no menu" << Missing;
        // An empty file has no header line, so it is reported as a wrong version and not as a
        // missing file.
        QTest::newRow("empty menu file") << "empty menu" << WrongVersion;
        QTest::newRow("binary garbage") << "garbage" << WrongVersion;
        QTest::newRow("missing bitmap") << "no bitmap" << MissingBitmap(QStringLiteral("D:\\menu\\back.bmp"));
        QTest::newRow("21 buttons")
            << "21 buttons"
            << QStringLiteral("No more than 20 buttons allowed. Please define fewer and restart");
    }
    void endsWithTheMessagesOfABrokenMedium()
    {
        QFETCH(QString, damage);
        QFETCH(QString, message);
        // Each row begins with a complete menu and then gets a single fault, so the message can
        // have only one cause.
        m_medium->writeMenu(QStringLiteral("lumorun.ini"), SampleMenu(damage == "21 buttons" ? 21 : 2));
        if (damage == "no menu")
            QFile::remove(m_medium->programDirectory() + "/lumorun.ini");
        if (damage == "empty menu")
            m_medium->writeRaw(QStringLiteral("lumorun.ini"), QByteArray());
        // The length is given because a QByteArray made from the literal alone would stop at the
        // leading zero byte. The 9 bytes are the eight written here and the literal's closing
        // zero; 500 repeats make 4500 bytes.
        if (damage == "garbage")
            m_medium->writeRaw(QStringLiteral("lumorun.ini"),
                               QByteArray("\x00\xff\xfe\x01\r\n\x80\x81", 9).repeated(500));
        if (damage == "no bitmap")
            QFile::remove(m_medium->programDirectory() + "/back.bmp");
        PlayerRig rig(m_medium->location());
        QVERIFY(!rig.player->start(QString()));
        // Comparing the whole list also catches a second message after the expected one.
        QCOMPARE(Texts(rig.messages.shown), QStringList{message});
        QVERIFY(rig.player->hasEnded());
    }

    void loadsTwentyButtonsAndStopsAtAnEmptyCaption()
    {
        // Twenty is the largest number accepted; one more ends with the message tested above.
        MenuDefinition menu = SampleMenu(20);
        m_medium->writeMenu(QStringLiteral("lumorun.ini"), menu);
        PlayerRig rig(m_medium->location());
        QVERIFY(rig.player->start(QString()));
        QCOMPARE(rig.player->loader().menu().definition.buttons.size(), std::size_t(20));

        // Clearing the third caption leaves the buttons 0 and 1, although 17 buttons with captions
        // follow it.
        menu.buttons[2].caption.clear(); // the list ends here, whatever follows
        m_medium->writeMenu(QStringLiteral("lumo_03.ini"), menu);
        PlayerRig second(m_medium->location());
        QVERIFY(second.player->start(QStringLiteral("lumo_03.ini")));
        QCOMPARE(second.player->loader().menu().definition.buttons.size(), std::size_t(2));
    }

    void readsEveryBitmapKind_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("24-bit") << "true24.bmp";
        QTest::newRow("8-bit palette") << "palette8.bmp";
        QTest::newRow("8-bit RLE") << "rle8.bmp";
        QTest::newRow("truncated: shown as far as it goes") << "truncated.bmp";
    }
    void readsEveryBitmapKind()
    {
        QFETCH(QString, file);
        m_medium->copyData(QStringLiteral("bitmaps/") + file, QStringLiteral("Small.BMP"));
        MenuDefinition menu = SampleMenu(1);
        menu.bitmap = u"small.bmp"; // media authored on Windows ignore letter case
        m_medium->writeMenu(QStringLiteral("lumorun.ini"), menu);
        PlayerRig rig(m_medium->location());
        QVERIFY(rig.player->start(QString()));
        // The window takes the size of the bitmap, and a truncated file must still give the full
        // 64 x 48.
        QCOMPARE(rig.player->window()->size(), QSize(64, 48));
        // BMP rows are usually stored from the bottom up, so a truncated file may lack the rows at
        // the top, and this pixel may rightly be black.
        if (file != QLatin1String("truncated.bmp"))
            QVERIFY(rig.player->window()->background().pixelColor(1, 1) != QColor(Qt::black));
    }

    void replacesCdInArguments()
    {
        MenuDefinition menu = SampleMenu(1);
        // %CD% stands for the drive letter without its colon: with drive D, "%CD%:" becomes "D:"
        // and two in a row become "DD".
        menu.buttons[0].argument = u"%CD%:\\doc.txt %CD%%CD%";
        m_medium->writeMenu(QStringLiteral("lumorun.ini"), menu);
        PlayerRig rig(m_medium->location());
        QVERIFY(rig.player->start(QString()));
        QCOMPARE(ToQt(rig.player->loader().menu().definition.buttons[0].argument),
                 QStringLiteral("D:\\doc.txt DD"));
    }

    void placesTheWindowByItsPlaceOption_data()
    {
        QTest::addColumn<int>("displayPos");
        QTest::addColumn<QPoint>("topLeft");
        // A 640 x 480 window on a 1024 x 768 screen leaves 384 by 288 pixels free. The centre
        // takes half of each, 192 and 144; the corners take all or nothing.
        QTest::newRow("centre") << 0 << QPoint(192, 144);
        QTest::newRow("top left") << 1 << QPoint(0, 0);
        QTest::newRow("top right") << 2 << QPoint(384, 0);
        QTest::newRow("bottom left") << 3 << QPoint(0, 288);
        QTest::newRow("bottom right") << 4 << QPoint(384, 288);
        // A number that names no place gives the centre, as 0 does.
        QTest::newRow("out of range") << 9 << QPoint(192, 144);
    }
    void placesTheWindowByItsPlaceOption()
    {
        QFETCH(int, displayPos);
        QFETCH(QPoint, topLeft);
        MenuDefinition menu = SampleMenu(1);
        menu.displayPos = displayPos;
        m_medium->writeMenu(QStringLiteral("lumorun.ini"), menu);
        PlayerRig rig(m_medium->location());
        QVERIFY(rig.player->start(QString()));
        QCOMPARE(rig.player->window()->pos(), topLeft);
    }

    void keepsValuesThatDoNotConvert()
    {
        QByteArray bytes =
            QByteArray::fromStdString(ComposeMenuDefinition(SampleMenu(1), Writer::Programmer));
        // Splitting at \n leaves a \r at the end of each line. The replacements below therefore
        // bring their own \r, and joining restores \r\n. Indices count from 0, the header line.
        QList<QByteArray> lines = bytes.split('\n');
        lines[5] = "wide\r";  // ButtonWide
        // Written like a number but beyond the largest double, about 1.8e308, so the conversion
        // overflows.
        lines[3] = "1e309\r"; // DisplayPos
        m_medium->writeRaw(QStringLiteral("lumorun.ini"), lines.join('\n'));
        PlayerRig rig(m_medium->location());
        QVERIFY(rig.player->start(QString()));
        // No menu was loaded before this one, so the value kept is 0, and the start still
        // succeeds.
        QCOMPARE(rig.player->loader().menu().buttonWide, 0);
        QCOMPARE(rig.player->loader().menu().definition.displayPos, 0);
    }

    void clampsColours()
    {
        MenuDefinition menu = SampleMenu(1);
        // Each component is limited to 0 to 255 on its own: 300 becomes 255, -4 becomes 0 and 128
        // stays.
        menu.look.red = 300;
        menu.look.green = -4;
        menu.look.blue = 128;
        m_medium->writeMenu(QStringLiteral("lumorun.ini"), menu);
        PlayerRig rig(m_medium->location());
        QVERIFY(rig.player->start(QString()));
        QCOMPARE(ToQtColour(rig.player->loader().menu().definition.look), QColor(255, 0, 128));
        QCOMPARE(rig.player->window()->textArea()->palette().color(QPalette::WindowText),
                 QColor(255, 0, 128));
    }

    // The sample's text area is (200, 50) to (600, 300) pixels; a sub-menu changes it.
    void setsTheTextAreaSideBySide_data()
    {
        QTest::addColumn<QRect>("ltrb");  // FTX1, FTY1, FTX2, FTY2 as left, top, right, bottom
        QTest::addColumn<QRect>("shown"); // pixels
        // The QRect only carries four numbers: right and bottom are stored as its width and
        // height. The test must read them back with width() and height(), since QRect's right()
        // would give something else.
        const auto row = [](const char *name, int l, int t, int r, int b, QRect shown) {
            QTest::newRow(name) << QRect(QPoint(l, t), QSize(r, b)) << shown;
        };
        row("all four", 10, 20, 110, 50, QRect(10, 20, 100, 30));
        // 100 lies left of 300, so the old width of 600 - 200 = 400 is kept, while the height is
        // the new 50 - 20 = 30.
        row("right left of the left edge: the width stays", 300, 20, 100, 50, QRect(300, 20, 400, 30));
        // 50 lies above 400, so the old height of 300 - 50 = 250 is kept, while the width is the
        // new 110 - 10 = 100.
        row("bottom above the top: the height stays", 10, 400, 110, 50, QRect(10, 400, 100, 250));
        row("both impossible: only the place changes", 300, 400, 0, 0, QRect(300, 400, 400, 250));
        // Equal edges are a valid size of zero and do not bring back the old size.
        row("an empty rectangle", 10, 20, 10, 20, QRect(10, 20, 0, 0));
    }
    void setsTheTextAreaSideBySide()
    {
        QFETCH(QRect, ltrb);
        QFETCH(QRect, shown);
        MenuDefinition sub = SampleMenu(1);
        sub.textArea.left = ltrb.x();
        sub.textArea.top = ltrb.y();
        sub.textArea.right = ltrb.width();
        sub.textArea.bottom = ltrb.height();
        m_medium->writeMenu(QStringLiteral("lumo_sub.ini"), sub);
        MenuDefinition menu = SampleMenu(1);
        // The command names a menu file, so running the button loads that menu over the current
        // one.
        menu.buttons[0].command = u"lumo_sub.ini";
        m_medium->writeMenu(QStringLiteral("lumorun.ini"), menu);
        PlayerRig rig(m_medium->location());
        QVERIFY(rig.player->start(QString()));
        QCOMPARE(rig.player->window()->textArea()->geometry(), QRect(200, 50, 400, 250));
        rig.player->runButtonCommand(0);
        // The loader holds twips, 15 to a pixel: (10, 20) with size 100 x 30 is stored as (150,
        // 300) with size 1500 x 450.
        QCOMPARE(ToQt(rig.player->loader().menu().textArea), QRect(shown.topLeft() * 15, shown.size() * 15));
        QCOMPARE(rig.player->window()->textArea()->geometry(), shown);
    }

    void takesTheFirstButtonsPlaceRoundedDownAcrossItsRange_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("twips"); // the previous menu's 40 pixels when out of range
        // The value times 15 twips per pixel: -32768 * 15 = -491520.
        QTest::newRow("smallest") << -32768.0 << -491520;
        // Rounded down before scaling: 32767 * 15 = 491505. Scaling first would give about 491518.
        QTest::newRow("largest, with a fraction") << 32767.9 << 491505;
        // -0.5 goes down to -1 and so to -15 twips; cutting off the fraction would give 0.
        QTest::newRow("a negative fraction rounds down") << -0.5 << -15;
        // Out of range, so the first menu's 40 pixels stay: 40 * 15 = 600.
        QTest::newRow("below the range") << -32769.0 << 600;
        QTest::newRow("above the range") << 32768.0 << 600;
    }
    void takesTheFirstButtonsPlaceRoundedDownAcrossItsRange()
    {
        QFETCH(double, value);
        QFETCH(int, twips);
        MenuDefinition sub = SampleMenu(1);
        sub.bTop = value;
        sub.bLeft = value;
        m_medium->writeMenu(QStringLiteral("lumo_sub.ini"), sub);
        MenuDefinition menu = SampleMenu(1);
        menu.bTop = menu.bLeft = 40;
        menu.buttons[0].command = u"lumo_sub.ini";
        m_medium->writeMenu(QStringLiteral("lumorun.ini"), menu);
        PlayerRig rig(m_medium->location());
        QVERIFY(rig.player->start(QString()));
        rig.player->runButtonCommand(0);
        QCOMPARE(rig.player->loader().menu().bTop, twips);
        QCOMPARE(rig.player->loader().menu().bLeft, twips);
        // The resting place of the first button must follow the same values, whether taken from
        // the new menu or kept.
        QCOMPARE(ToQt(rig.player->loader().menu().targets[0]), QPoint(twips, twips));
    }

  private:
    // Held by pointer so that init() can replace the medium; the assignment also destroys the
    // previous one.
    std::unique_ptr<Medium> m_medium;
};

QTEST_MAIN(StartupTest)
#include "test_startup.moc"
