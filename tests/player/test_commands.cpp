// What a click on a button does: exit, sub-menu, shell, the fallback menu and the exit flag.
#include "support_playerfixture.h"

#include "view/animationdriver.h"
#include "view/coreconvert.h"
#include "view/menuview.h"

#include <QPushButton>
#include <QtTest>

using namespace lumora;
using namespace lumora::test;

// The tests run a button by its index through runButtonCommand() and then compare what the rig
// recorded with what the command should have caused.
class CommandsTest : public QObject {
    Q_OBJECT

  private slots:
    // QTest runs this before each test function and each data row, so recorded calls do not carry
    // over from one row to the next.
    void init()
    {
        m_medium = std::make_unique<Medium>();
        m_medium->writeBitmap(QStringLiteral("back.bmp"), QSize(640, 480));
        m_medium->writeBitmap(QStringLiteral("small.bmp"), QSize(320, 240));
        // RecordingSound logs the name and does not open the file, so the content need not be
        // playable.
        for (const char *sound : {"start.wav", "click.wav", "change.wav", "exit.wav"})
            m_medium->writeRaw(QString::fromLatin1(sound), "RIFF");
        // The sample starts without buttons, so the numbers beside the add() calls are the indexes
        // the tests pass to runButtonCommand().
        MenuDefinition menu = SampleMenu(0);
        auto add = [&menu](const QString &command, int exitFlag = 0, const QString &argument = {}) {
            menu.buttons.push_back(MenuButton{ToCore(command.isEmpty() ? QStringLiteral("Exit") : command),
                                              ToCore(command), exitFlag, ToCore(argument), u""});
        };
        add(QString());                                                 // 0
        // The file is written in lower case further down, so the tests that use this button also
        // need the lookup to bridge the difference in case.
        add(QStringLiteral("LUMO_02.INI"));                             // 1
        add(QStringLiteral("\\setup\\setup.exe"), 0, "/s --from %CD%"); // 2
        add(QStringLiteral("%lumo_02.ini"));                            // 3
        add(QStringLiteral("notepad.exe"), 1);                          // 4
        add(QStringLiteral("\\docs\\guide.xyz"), 1);                    // 5
        add(QStringLiteral("lumo_..\\x.ini"));                          // 6
        add(QStringLiteral("https://example.org/dir/page.html"));       // 7
        m_medium->writeMenu(QStringLiteral("lumorun.ini"), menu);
        MenuDefinition sub = SampleMenu(1);
        sub.caption = u"Sub";
        m_medium->writeMenu(QStringLiteral("lumo_02.ini"), sub);
        m_rig = std::make_unique<PlayerRig>(m_medium->location());
        QVERIFY(m_rig->player->start(QString()));
        // Drops what start() played, so that the tests compare just the sounds of their own
        // action. The stacking changes are kept.
        m_rig->sound.played.clear();
    }

    void anEmptyCommandUnloadsWithTheExitSound()
    {
        m_rig->player->runButtonCommand(0);
        QVERIFY(m_rig->player->hasEnded());
        // The second value is the wait flag: the exit sound is requested as one to wait for.
        QCOMPARE(m_rig->sound.played, (QList<Played>{{QStringLiteral("exit.wav"), true}}));
        QVERIFY(m_rig->shell.calls.isEmpty());
    }

    void handsTargetsToTheShellWithTheDriveInFront_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("parameters");
        QTest::addColumn<QString>("directory");
        // A path that begins with a backslash gets "D:" in front, while %CD% becomes the bare
        // drive letter: "/s --from %CD%" arrives as "/s --from D". The directory is the file's
        // path up to and including its last backslash.
        QTest::newRow("on the medium") << 2 << "D:\\setup\\setup.exe"
                                       << "/s --from D"
                                       << "D:\\setup\\";
        QTest::newRow("% is the program directory, not a sub-menu") << 3 << "D:\\menu\\lumo_02.ini"
                                                                    << ""
                                                                    << "D:\\menu\\";
        // An address gets no drive, yet its directory is still cut after the last slash.
        QTest::newRow("a web address") << 7 << "https://example.org/dir/page.html"
                                       << ""
                                       << "https://example.org/dir/";
    }
    void handsTargetsToTheShellWithTheDriveInFront()
    {
        QFETCH(int, button);
        QFETCH(QString, file);
        QFETCH(QString, parameters);
        QFETCH(QString, directory);
        m_rig->player->runButtonCommand(button);
        // A failed QCOMPARE leaves the function, so this also guards the index into calls below.
        QCOMPARE(m_rig->shell.calls.size(), 1);
        QCOMPARE(m_rig->shell.calls[0].file, file);
        QCOMPARE(m_rig->shell.calls[0].parameters, parameters);
        QCOMPARE(m_rig->shell.calls[0].directory, directory);
        QCOMPARE(m_rig->sound.played, (QList<Played>{{QStringLiteral("click.wav"), true}}));
        QVERIFY(!m_rig->player->hasEnded());
        // The started program may come in front of the menu from now on, for good.
        QCOMPARE(m_rig->stacking.changes, (QList<bool>{true, false}));
        QVERIFY(!m_rig->player->isTopmost());
        // Loads a sub-menu, which must not make the window topmost again.
        m_rig->player->runButtonCommand(1);
        QVERIFY(!m_rig->player->isTopmost());
    }

    void theExitFlagEndsAfterASuccessfulStartOnly_data()
    {
        QTest::addColumn<int>("result");
        QTest::addColumn<bool>("ends");
        // An empty text means that no message may appear at all.
        QTest::addColumn<QString>("message");
        QTest::newRow("success") << ShellSuccess << true << QString();
        // Only the two codes named below keep the menu open; a different one ends the program just
        // as success does.
        QTest::newRow("another error counts as success") << 5 << true << QString();
        QTest::newRow("not found") << ShellFileNotFound << false
                                   << QStringLiteral("Lumora cannot find the specified file:\r\nnotepad.exe");
        QTest::newRow("no program for it")
            << ShellNoAssociation << false
            << QStringLiteral("You do not appear to have a program able to open the file:\r\nnotepad.exe");
    }
    void theExitFlagEndsAfterASuccessfulStartOnly()
    {
        QFETCH(int, result);
        QFETCH(bool, ends);
        QFETCH(QString, message);
        m_rig->shell.result = result;
        m_rig->player->runButtonCommand(4);
        // "notepad.exe" has no path to cut a directory from.
        QCOMPARE(m_rig->shell.calls[0].directory, QString());
        QCOMPARE(m_rig->player->hasEnded(), ends);
        // "exit.wav" belongs to unloading; the exit flag ends the program without it.
        QCOMPARE(m_rig->sound.names(), QStringList{QStringLiteral("click.wav")});
        QCOMPARE(m_rig->messages.shown.isEmpty(), message.isEmpty());
        if (!message.isEmpty()) {
            QCOMPARE(m_rig->messages.shown[0].text, message);
            QCOMPARE(m_rig->messages.shown[0].title, QStringLiteral("Lumora"));
            QCOMPARE(m_rig->messages.shown[0].icon,
                     result == ShellFileNotFound ? MessageIcon::Stop : MessageIcon::Exclamation);
        }
    }

    void aTypeWithoutProgramLoadsTheMenuNamedAfterIt()
    {
        MenuDefinition fallback = SampleMenu(1);
        fallback.caption = u"Install a viewer";
        // The button's target is "\docs\guide.xyz", so the menu is looked up by the extension xyz.
        // Since it exists, it opens in place of the message about a missing program.
        m_medium->writeMenu(QStringLiteral("xyz.INI"), fallback);
        m_rig->shell.result = ShellNoAssociation;
        m_rig->player->runButtonCommand(5);
        QCOMPARE(m_rig->player->window()->windowTitle(), QStringLiteral("Install a viewer"));
        // "click.wav" belongs to the attempted shell action and "change.wav" to the menu load that
        // follows it.
        QCOMPARE(m_rig->sound.names(), (QStringList{"click.wav", "change.wav"}));
        QVERIFY(m_rig->messages.shown.isEmpty());
        // The button carries the exit flag, but the start failed, so the flag has no effect.
        QVERIFY(!m_rig->player->hasEnded());
    }

    void aSubMenuReplacesTheMenu()
    {
        // The same view object serves both menus, so the pointer still holds after the load.
        MenuView *view = m_rig->player->window();
        view->move(10, 20); // dragged by the user
        m_rig->player->runButtonCommand(1);
        QCOMPARE(view->windowTitle(), QStringLiteral("Sub"));
        QCOMPARE(m_rig->sound.played, (QList<Played>{{QStringLiteral("change.wav"), true}}));
        QVERIFY(m_rig->shell.calls.isEmpty());
        m_rig->player->finishAnimation();
        QVERIFY(view->button(0)->isVisible());
        // The sub-menu has one button. The first menu's second widget can still be asked for, but
        // it has to be hidden.
        QVERIFY(!view->button(1)->isVisible());
        QCOMPARE(view->textAreaText(), QStringLiteral("Welcome\rHave fun"));
        QCOMPARE(m_rig->stacking.changes, QList<bool>{true}); // a sub-menu is no shell action
    }

    void aSubMenuOfTheSameSizeStaysWhereTheWindowWasDragged()
    {
        MenuView *view = m_rig->player->window();
        QTest::mousePress(view, Qt::LeftButton, {}, QPoint(300, 400));
        QTest::mouseMove(view, QPoint(200, 350));
        QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(200, 350));
        const QPoint dragged = view->pos();
        // A 640 x 480 window is centred at ((1024 - 640) / 2, (768 - 480) / 2) = (192, 144). The
        // drag from (300, 400) to (200, 350) moves it by (-100, -50) to (92, 94).
        QCOMPARE(dragged, QPoint(192 - 100, 144 - 50));
        m_rig->player->runButtonCommand(1);
        QCOMPARE(view->pos(), dragged);
    }

    void aSubMenuOfAnotherSizeIsPlacedAnew()
    {
        MenuDefinition smaller = SampleMenu(1);
        smaller.bitmap = u"small.bmp";
        m_medium->writeMenu(QStringLiteral("lumo_02.ini"), smaller);
        MenuView *view = m_rig->player->window();
        view->move(10, 20);
        m_rig->player->runButtonCommand(1);
        QCOMPARE(view->size(), QSize(320, 240));
        // Centred for the new size at (352, 264); the position (10, 20) from before the load is
        // dropped.
        QCOMPARE(view->pos(), QPoint((1024 - 320) / 2, (768 - 240) / 2));
    }

    void aSubMenuWithoutItsBitmapKeepsThePicture()
    {
        MenuDefinition broken = SampleMenu(1);
        broken.bitmap = u"gone.bmp";
        m_medium->writeMenu(QStringLiteral("lumo_02.ini"), broken);
        m_rig->player->runButtonCommand(1);
        QCOMPARE(m_rig->messages.shown.size(), 1);
        QCOMPARE(m_rig->messages.shown[0].text,
                 QStringLiteral(
                     "Logo image: \r\nD:\\menu\\gone.bmp\r\n is missing, background image cannot be set..."));
        QVERIFY(!m_rig->player->hasEnded());
        // Still the size of "back.bmp" from the first menu.
        QCOMPARE(m_rig->player->window()->size(), QSize(640, 480));
    }

    void aSubMenuNameCannotLeaveTheProgramDirectory()
    {
        // Puts a real menu one level above the program directory, so the message below cannot be
        // put down to there being no file in that place.
        m_medium->writeMenu(QStringLiteral("../x.ini"), SampleMenu(1));
        m_rig->player->runButtonCommand(6);
        QCOMPARE(m_rig->messages.shown.size(), 1);
        QCOMPARE(m_rig->messages.shown[0].text, QStringLiteral("That INI File does not exist..."));
        // A missing bitmap leaves the player running, but a menu name that is refused ends it.
        QVERIFY(m_rig->player->hasEnded());
    }

  private:
    std::unique_ptr<Medium> m_medium;
    std::unique_ptr<PlayerRig> m_rig;
};

QTEST_MAIN(CommandsTest)
#include "test_commands.moc"
