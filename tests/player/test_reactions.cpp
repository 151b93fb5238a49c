// The running window's reactions, offscreen: descriptions, the default text's return, the focus
// rule, dragging, the minimise/exit control, maximising and closing.
#include "support_playerfixture.h"

#include "view/animationdriver.h"
#include "view/coreconvert.h"
#include "view/menuview.h"
#include "view/minexitwidget.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <QtTest>

using namespace lumora;
using namespace lumora::test;

namespace {
// The default text of the sample menu as the text area reports it, with a bare carriage return
// between the lines.
const QString Default = QStringLiteral("Welcome\rHave fun");
}

// Tests either drive the menu that init() started or call StartedRig() with a menu of their own.
// Mouse events go to a widget directly where its reaction is tested, and to the native window
// where it matters which widget Qt finds under the pointer.
class ReactionsTest : public QObject {
    Q_OBJECT

  private slots:
    void init()
    {
        m_medium = std::make_unique<Medium>();
        m_medium->writeBitmap(QStringLiteral("back.bmp"), QSize(640, 480));
        for (const char *sound : {"over.wav", "click.wav", "exit.wav"})
            m_medium->writeRaw(QString::fromLatin1(sound), "RIFF");
        MenuDefinition menu = SampleMenu(4);
        // Button 2 has no description and button 3 shares that of button 1. These are the two
        // cases in which reaching another button shows no new description.
        menu.buttons[2].description.clear();
        menu.buttons[3].description = menu.buttons[1].description;
        m_medium->writeMenu(QStringLiteral("lumorun.ini"), menu);
        m_rig = std::make_unique<PlayerRig>(m_medium->location());
        QVERIFY(m_rig->player->start(QString()));
        // Brings the animation to its end at once, so that the tests start from the finished
        // window.
        m_rig->player->finishAnimation();
        m_view = m_rig->player->window();
        m_rig->sound.played.clear();
    }

    void aDescriptionShowsAtOnceAndTheDefaultReturnsAfterADelay()
    {
        QTest::mouseMove(m_view->button(0), QPoint(5, 5));
        QCOMPARE(m_view->textAreaText(), QStringLiteral("About button 0"));
        // The false means that the hover sound is started without waiting for it.
        QCOMPARE(m_rig->sound.played, (QList<Played>{{QStringLiteral("over.wav"), false}}));
        QTest::mouseMove(m_view->button(1), QPoint(5, 5));
        QCOMPARE(m_view->textAreaText(), QStringLiteral("About button 1"));
        QTest::mouseMove(m_view->button(3), QPoint(5, 5)); // the same description: no change, no sound
        QCOMPARE(m_rig->sound.played.size(), 2);

        QElapsedTimer clock;
        clock.start();
        // Bare background, outside the buttons and the text area. The old description has to stay
        // at first, as the next check shows.
        QTest::mouseMove(m_view, QPoint(500, 400));
        QCOMPARE(m_view->textAreaText(), QStringLiteral("About button 1"));
        QTRY_COMPARE_WITH_TIMEOUT(m_view->textAreaText(), Default, 2000);
        // The return is due after 333 ms. A coarse QTimer may fire 5 % early, at about 316 ms,
        // which this bound still allows.
        QVERIFY(clock.elapsed() >= 300);
        QVERIFY(!revertTimer()->isActive()); // nothing left to do: the window stands idle
    }

    void comingBackBeforeTheDelayKeepsTheDescription()
    {
        QTest::mouseMove(m_view->button(0), QPoint(5, 5));
        QTest::mouseMove(m_view->textArea(), QPoint(5, 5));
        QTest::mouseMove(m_view->button(0), QPoint(6, 6));
        // Longer than the 333 ms delay, so a return that the second visit to the button had failed
        // to cancel would show here.
        QTest::qWait(500);
        QCOMPARE(m_view->textAreaText(), QStringLiteral("About button 0"));
        // Coming back to the description that is already shown plays no second sound.
        QCOMPARE(m_rig->sound.played.size(), 1);
        QTest::mouseMove(m_view->minExit(), QPoint(5, 5)); // not a place of its own for the text
        QTest::qWait(500);
        QCOMPARE(m_view->textAreaText(), QStringLiteral("About button 0"));
        QTest::mouseMove(m_view->button(2), QPoint(5, 5)); // no description: the default comes back
        QTRY_COMPARE_WITH_TIMEOUT(m_view->textAreaText(), Default, 2000);
    }

    void aKeyboardFocusShowsTheDescriptionForFiveSeconds()
    {
        m_view->activateWindow();
        m_view->button(1)->setFocus(Qt::TabFocusReason);
        QCOMPARE(m_view->textAreaText(), QStringLiteral("About button 1"));
        // Reads the timer's settings instead of waiting five seconds for it to fire.
        QCOMPARE(revertTimer()->interval(), 5000);
        QVERIFY(revertTimer()->isActive());
        QCOMPARE(m_rig->sound.names(), QStringList{QStringLiteral("over.wav")});
    }

    void aClickedButtonTakesTheFocusSilently()
    {
        QTest::mouseMove(m_view->button(1), QPoint(5, 5));
        // Drops the hover sound, so that a focus change which played "over.wav" again would stand
        // out beside "click.wav".
        m_rig->sound.played.clear();
        QTest::mouseClick(m_view->button(1), Qt::LeftButton);
        QCOMPARE(m_rig->sound.names(), QStringList{QStringLiteral("click.wav")});
    }

    void onlyTheLeftButtonDragsTheWindow()
    {
        const QPoint start = m_view->pos();
        QTest::mousePress(m_view, Qt::RightButton, {}, QPoint(300, 400));
        QTest::mouseMove(m_view, QPoint(250, 380));
        QTest::mouseRelease(m_view, Qt::RightButton, {}, QPoint(250, 380));
        QCOMPARE(m_view->pos(), start);
        // The same path as with the right button now moves the window by (250 - 300, 380 - 400) =
        // (-50, -20).
        QTest::mousePress(m_view, Qt::LeftButton, {}, QPoint(300, 400));
        QTest::mouseMove(m_view, QPoint(250, 380));
        QTest::mouseRelease(m_view, Qt::LeftButton, {}, QPoint(250, 380));
        QCOMPARE(m_view->pos(), start - QPoint(50, 20));
    }

    void theControlMinimisesOrExitsWhenPressAndReleaseAgree_data()
    {
        QTest::addColumn<int>("pressX");
        QTest::addColumn<int>("releaseX");
        QTest::addColumn<QStringList>("sounds");
        QTest::addColumn<bool>("minimised");
        QTest::addColumn<bool>("ended");
        QTest::newRow("minimise") << 5 << 6 << QStringList{"click.wav"} << true << false;
        QTest::newRow("exit") << 25 << 24 << QStringList{"exit.wav"} << false << true;
        // Sound and action differ here: a release on the minimise half plays "click.wav" whichever
        // half was pressed, but the window is minimised only if the press was on that half too.
        QTest::newRow("exit pressed, minimise released")
            << 25 << 5 << QStringList{"click.wav"} << false << false;
        // The exit half plays its sound only when it really exits, so this mismatch is silent.
        QTest::newRow("minimise pressed, exit released") << 5 << 25 << QStringList{} << false << false;
        QTest::newRow("released outside") << 5 << 40 << QStringList{} << false << false;
    }
    void theControlMinimisesOrExitsWhenPressAndReleaseAgree()
    {
        QFETCH(int, pressX);
        QFETCH(int, releaseX);
        QFETCH(QStringList, sounds);
        QFETCH(bool, minimised);
        QFETCH(bool, ended);
        MinExitWidget *control = m_view->minExit();
        QCOMPARE(control->pos(), QPoint(600, 8));
        QTest::mousePress(control, Qt::LeftButton, {}, QPoint(pressX, 7));
        // The halves meet at x = 16: a press at 5 shows the minimise half down, one at 25 the exit
        // half. Whatever the release does, the lines must be back to normal after it.
        QCOMPARE(control->lines(), pressX < 16 ? MinimisePressedLines() : ExitPressedLines());
        QTest::mouseRelease(control, Qt::LeftButton, {}, QPoint(releaseX, 7));
        QCOMPARE(control->lines(), MinExitLines());
        QCOMPARE(m_rig->sound.names(), sounds);
        QCOMPARE(m_view->isMinimized(), minimised);
        QCOMPARE(m_rig->player->hasEnded(), ended);
    }

    // Through the window, as the pointer does: what is under the pointer gets the press, and the
    // one that got the press gets the release. The control's area is (600, 8) to (631, 21); its
    // outer right edges reach down to row 22, which is the background's.
    void theControlIsExactlyItsAreaForTheMouse_data()
    {
        QTest::addColumn<QPoint>("press");
        QTest::addColumn<QPoint>("release");
        QTest::addColumn<QStringList>("sounds");
        QTest::addColumn<bool>("ended");
        QTest::addColumn<bool>("dragging"); // the window follows the pointer while the button is held
        const QStringList none;
        const QStringList exit{"exit.wav"};
        const QStringList click{"click.wav"};
        const auto row = [](const char *name, QPoint press, QPoint release, QStringList sounds, bool ended,
                            bool dragging) {
            QTest::newRow(name) << press << release << sounds << ended << dragging;
        };
        // Less the control's corner (600, 8) this is (24, 13): the last of its 14 rows, 0 to 13,
        // and on the exit half because 24 is not below 16.
        row("last row of the exit half", {624, 21}, {624, 21}, exit, true, false);
        row("last column", {631, 12}, {631, 12}, exit, true, false);
        row("row below, exit half", {624, 22}, {624, 22}, none, false, true);
        row("row below, minimise half", {605, 22}, {605, 22}, none, false, true);
        // One past the last column: 632 - 600 = 32, while the control's columns run from 0 to 31.
        row("column to the right", {632, 12}, {632, 12}, none, false, true);
        row("pressed below it, released on the exit half", {624, 40}, {624, 21}, none, false, true);
        row("pressed below it, released on the minimise half", {605, 40}, {605, 15}, none, false, true);
        // The release's own test counts the area's far edges as in: one pixel below is no further.
        row("pressed on it, released a row below", {605, 21}, {605, 22}, click, false, false);
        // Released at (5, 16) in the control's coordinates, past the far edge at 14. The row
        // before releases at (5, 14), on that edge, and so still gets its sound.
        row("pressed on it, released further below", {605, 21}, {605, 24}, none, false, false);
    }
    void theControlIsExactlyItsAreaForTheMouse()
    {
        QFETCH(QPoint, press);
        QFETCH(QPoint, release);
        QFETCH(QStringList, sounds);
        QFETCH(bool, ended);
        QFETCH(bool, dragging);
        QWindow *window = m_view->windowHandle();
        QVERIFY(window);
        const QPoint start = m_view->pos();
        QTest::mouseMove(window, press);
        QTest::mousePress(window, Qt::LeftButton, {}, press);
        QTest::mouseMove(window, release);
        // Checked while the button is still held. Where press and release are the same point, even
        // a press on the background gives no movement, hence the second condition.
        QCOMPARE(m_view->pos() != start, dragging && press != release);
        QTest::mouseRelease(window, Qt::LeftButton, {}, release);
        const QPoint held = m_view->pos();
        QCOMPARE(m_rig->sound.names(), sounds);
        QCOMPARE(m_rig->player->hasEnded(), ended);
        // The checks that follow need a menu that is still running.
        if (ended)
            return;
        QCOMPARE(m_view->minExit()->lines(), MinExitLines());
        // With no button held, the window no longer follows the pointer.
        QTest::mouseMove(window, release + QPoint(-40, 40));
        QCOMPARE(m_view->pos(), held);
        if (!dragging)
            return;
        // A press there is the background's: it drags the window.
        QTest::mousePress(window, Qt::LeftButton, {}, press);
        QTest::mouseMove(window, press + QPoint(5, 7));
        QCOMPARE(m_view->pos(), held + QPoint(5, 7));
        QTest::mouseRelease(window, Qt::LeftButton, {}, press + QPoint(5, 7));
        // Dragging adds no sound of its own.
        QCOMPARE(m_rig->sound.names(), sounds);
    }

    // The sample's text area is moved over button 0, (30, 40) to (150, 65): buttons stand over it.
    void aButtonOverTheTextAreaIsHoveredAndClicked()
    {
        MenuDefinition menu = SampleMenu(2);
        menu.textArea.left = menu.textArea.top = 0;
        const std::unique_ptr<PlayerRig> rig = StartedRig(menu);
        MenuView *view = rig->player->window();
        QWindow *window = view->windowHandle();
        QTest::mouseMove(window, QPoint(60, 50));
        QCOMPARE(view->textAreaText(), QStringLiteral("About button 0"));
        // The click must reach the button and not the text area that covers the same spot; the
        // shell call proves it.
        QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(60, 50));
        QCOMPARE(rig->shell.calls.size(), 1);
        QCOMPARE(rig->shell.calls[0].file, QStringLiteral("D:\\docs\\file0.txt"));
        QTest::mouseMove(window, QPoint(300, 150)); // the text area where no button covers it
        // Reaching the text area counts as leaving the button, so the default text returns, but
        // only after its delay.
        QTRY_COMPARE_WITH_TIMEOUT(view->textAreaText(), ToQt(menu.defText), 2000);
    }

    // The text area is no handle for dragging the window: shown or not, with a text or none.
    void theTextAreaIsNoHandleForDragging_data()
    {
        QTest::addColumn<QString>("defaultText");
        QTest::newRow("with a default text") << QStringLiteral("Welcome");
        QTest::newRow("empty default text") << QString();
    }
    void theTextAreaIsNoHandleForDragging()
    {
        QFETCH(QString, defaultText);
        MenuDefinition menu = SampleMenu(2);
        menu.defText = ToCore(defaultText);
        const std::unique_ptr<PlayerRig> rig = StartedRig(menu);
        MenuView *view = rig->player->window();
        QWindow *window = view->windowHandle();
        QList<QPoint> moved;
        // The second point is the counter-check: the same gesture beside the text area moves the
        // window by (10, 10), so the zero for the first point is due to the text area and not to a
        // drag that failed to work.
        for (const QPoint &p : {QPoint(300, 150), QPoint(500, 400)}) { // in the text area, then beside it
            // Read anew for each point, because the distance is measured from where this drag
            // begins.
            const QPoint start = view->pos();
            QTest::mouseMove(window, p);
            QTest::mousePress(window, Qt::LeftButton, {}, p);
            QTest::mouseMove(window, p + QPoint(10, 10));
            moved.append(view->pos() - start);
            QTest::mouseRelease(window, Qt::LeftButton, {}, p + QPoint(10, 10));
        }
        QCOMPARE(moved, (QList<QPoint>{QPoint(0, 0), QPoint(10, 10)}));
    }

    void enterSpaceAndAltLetterClickTheFocusedButton_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier);
        QTest::newRow("Enter of the keypad") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
        QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier);
        QTest::newRow("Alt + the underlined letter") << int(Qt::Key_G) << int(Qt::AltModifier);
    }
    void enterSpaceAndAltLetterClickTheFocusedButton()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        MenuDefinition menu = SampleMenu(2);
        menu.buttons[1].caption = u"&Go";
        const std::unique_ptr<PlayerRig> rig = StartedRig(menu);
        MenuView *view = rig->player->window();
        view->activateWindow();
        // Keyboard focus and mnemonics work only in the active window, so the key has to wait for
        // the activation.
        QVERIFY(QTest::qWaitForWindowActive(view));
        // The Alt row sets no focus, so the mnemonic G of "&Go" has to find the button by itself.
        if (modifiers != Qt::AltModifier)
            view->button(1)->setFocus(Qt::TabFocusReason);
        // Sent to the window and not to the button, so that focus or mnemonic decides who gets the
        // key.
        QTest::keyClick(view->windowHandle(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QTRY_COMPARE(rig->shell.calls.size(), 1); // a mnemonic shows the button down a moment first
        QCOMPARE(rig->shell.calls[0].file, QStringLiteral("D:\\docs\\file1.txt"));
    }

    // A sub-menu clicked while the old default text is due back: it does not come back, neither
    // during "change.wav" nor after it.
    void aMenuLoadEndsAPendingReturnOfTheDefaultText()
    {
        MenuDefinition sub = SampleMenu(1);
        sub.defText = u"Sub default";
        m_medium->writeMenu(QStringLiteral("lumo_sub.ini"), sub);
        // The hook below waits for this sound, which init() does not write.
        m_medium->writeRaw(QStringLiteral("change.wav"), "RIFF");
        MenuDefinition menu = SampleMenu(2);
        menu.buttons[0].command = u"lumo_sub.ini";
        const std::unique_ptr<PlayerRig> rig = StartedRig(menu);
        MenuView *view = rig->player->window();
        QStringList seen;
        // Runs inside play(), in the middle of the menu load. It processes events for half a
        // second, longer than the 333 ms delay, so a return that was still pending would fire
        // there and be caught.
        rig->sound.whilePlaying = [&seen, view](const QString &name) {
            if (name == QLatin1String("change.wav"))
                seen = TextsOverHalfASecond(view);
        };
        QTest::mouseMove(view->button(1), QPoint(5, 5));
        QTest::mouseMove(view, QPoint(500, 400)); // the default text is due in 333 ms
        // Uses up 100 of the 333 ms, so about 233 ms are left when the load begins, which falls
        // well within the half second of the hook.
        QTest::qWait(100);
        rig->player->runButtonCommand(0);
        // A single entry means that the text did not change at any time while the sound played.
        QCOMPARE(seen, QStringList{QString()});
        QCOMPARE(view->textAreaText(), QStringLiteral("Sub default"));
        // Covers the time after the load as well, in case the old return was only put off.
        QTest::qWait(500);
        QCOMPARE(view->textAreaText(), QStringLiteral("Sub default"));
    }

    // While "click.wav" plays the window does not react; a return that was due comes after it.
    void aWaitingSoundHoldsThePendingReturnOfTheDefaultText()
    {
        const std::unique_ptr<PlayerRig> rig = StartedRig(SampleMenu(2));
        MenuView *view = rig->player->window();
        QStringList seen;
        // The hook lets timers fire, so the return will not stay away by itself: it has to be held
        // back on purpose until the sound is over.
        rig->sound.whilePlaying = [&seen, view](const QString &name) {
            if (name == QLatin1String("click.wav"))
                seen = TextsOverHalfASecond(view);
        };
        QTest::mouseMove(view->button(1), QPoint(5, 5));
        QTest::mouseMove(view, QPoint(500, 400));
        rig->player->runButtonCommand(1);
        QCOMPARE(seen, QStringList{QStringLiteral("About button 1")});
        // The return is only postponed and not lost, in contrast to a menu load, which ends it.
        QTRY_COMPARE_WITH_TIMEOUT(view->textAreaText(), QStringLiteral("Welcome\rHave fun"), 1000);
    }

    void aMaximisedWindowIsSetBackAtOnce()
    {
        const QSize size = m_view->size();
        m_view->showMaximized();
        QTRY_VERIFY(!m_view->isMaximized());
        // The window could leave the maximised state with another size, which isMaximized() alone
        // would not show.
        QCOMPARE(m_view->size(), size);
    }

    void aCloseRequestUnloadsWithTheExitSound()
    {
        m_view->close();
        QVERIFY(m_rig->player->hasEnded());
        // Closing the window takes the same way out as a button with an empty command: the exit
        // sound, waited for, and the end of the player.
        QCOMPARE(m_rig->sound.played, (QList<Played>{{QStringLiteral("exit.wav"), true}}));
    }

  private:
    // Starts a player on a menu of the test's own and returns it with its animation finished and
    // its start sounds dropped. A failed start is not reported here and shows only in the caller's
    // checks. Afterwards m_rig is null, so the caller must work with the returned rig.
    std::unique_ptr<PlayerRig> StartedRig(const MenuDefinition &menu)
    {
        m_rig.reset(); // one player for each program directory
        m_medium->writeMenu(QStringLiteral("lumorun.ini"), menu);
        auto rig = std::make_unique<PlayerRig>(m_medium->location());
        if (rig->player->start(QString()))
            rig->player->finishAnimation();
        rig->sound.played.clear();
        return rig;
    }

    // The texts the text area shows while a waiting sound of half a second plays.
    static QStringList TextsOverHalfASecond(MenuView *view)
    {
        // Begins with the current text, so last() always has an entry. Further texts are added
        // only when they differ from the one before, so a steady text gives a list of one.
        QStringList texts{view->textAreaText()};
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 500) {
            // Timers still fire here while mouse and keyboard input stays queued. The limit of
            // about 10 ms for each pass brings the loop back to read the text often enough to
            // notice short changes.
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
            if (texts.last() != view->textAreaText())
                texts.append(view->textAreaText());
        }
        return texts;
    }

    // Looks the timer up among the player's children by object name, so renaming it there makes
    // this return null. It needs m_rig and cannot be used after StartedRig().
    QTimer *revertTimer() const { return m_rig->player->findChild<QTimer *>(QStringLiteral("Timer2")); }

    std::unique_ptr<Medium> m_medium;
    std::unique_ptr<PlayerRig> m_rig;
    // The window of the player in m_rig. StartedRig() drops that player, so tests that call it
    // take the view from the rig they get back.
    MenuView *m_view = nullptr;
};

QTEST_MAIN(ReactionsTest)
#include "test_reactions.moc"
