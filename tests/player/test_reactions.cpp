// The running window's reactions, offscreen: descriptions, the default text's return, the focus
// rule, dragging, the minimise/exit control, maximising and closing.
#include "support_playerfixture.h"

#include "view/animationdriver.h"
#include "view/menuview.h"
#include "view/minexitwidget.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

using namespace lumora;
using namespace lumora::test;

namespace {
const QString Default = QStringLiteral("Welcome\rHave fun");
}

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
        menu.buttons[2].description.clear();
        menu.buttons[3].description = menu.buttons[1].description;
        m_medium->writeMenu(QStringLiteral("lumorun.ini"), menu);
        m_rig = std::make_unique<PlayerRig>(m_medium->location());
        QVERIFY(m_rig->player->start(QString()));
        m_rig->player->animation()->finish();
        m_view = m_rig->player->window();
        m_rig->sound.played.clear();
    }

    void aDescriptionShowsAtOnceAndTheDefaultReturnsAfterADelay()
    {
        QTest::mouseMove(m_view->button(0), QPoint(5, 5));
        QCOMPARE(m_view->textAreaText(), QStringLiteral("About button 0"));
        QCOMPARE(m_rig->sound.played, (QList<Played>{{QStringLiteral("over.wav"), false}}));
        QTest::mouseMove(m_view->button(1), QPoint(5, 5));
        QCOMPARE(m_view->textAreaText(), QStringLiteral("About button 1"));
        QTest::mouseMove(m_view->button(3), QPoint(5, 5)); // the same description: no change, no sound
        QCOMPARE(m_rig->sound.played.size(), 2);

        QElapsedTimer clock;
        clock.start();
        QTest::mouseMove(m_view, QPoint(500, 400));
        QCOMPARE(m_view->textAreaText(), QStringLiteral("About button 1"));
        QTRY_COMPARE_WITH_TIMEOUT(m_view->textAreaText(), Default, 2000);
        QVERIFY(clock.elapsed() >= 300);
        QVERIFY(!revertTimer()->isActive()); // nothing left to do: the window stands idle
    }

    void comingBackBeforeTheDelayKeepsTheDescription()
    {
        QTest::mouseMove(m_view->button(0), QPoint(5, 5));
        QTest::mouseMove(m_view->textArea(), QPoint(5, 5));
        QTest::mouseMove(m_view->button(0), QPoint(6, 6));
        QTest::qWait(500);
        QCOMPARE(m_view->textAreaText(), QStringLiteral("About button 0"));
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
        QCOMPARE(revertTimer()->interval(), 5000);
        QVERIFY(revertTimer()->isActive());
        QCOMPARE(m_rig->sound.names(), QStringList{QStringLiteral("over.wav")});
    }

    void aClickedButtonTakesTheFocusSilently()
    {
        QTest::mouseMove(m_view->button(1), QPoint(5, 5));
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
        QTest::newRow("exit pressed, minimise released") << 25 << 5 << QStringList{"click.wav"} << false << false;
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
        QCOMPARE(control->lines(), pressX < 16 ? MinimisePressedLines() : ExitPressedLines());
        QTest::mouseRelease(control, Qt::LeftButton, {}, QPoint(releaseX, 7));
        QCOMPARE(control->lines(), MinExitLines());
        QCOMPARE(m_rig->sound.names(), sounds);
        QCOMPARE(m_view->isMinimized(), minimised);
        QCOMPARE(m_rig->player->hasEnded(), ended);
    }

    void aMaximisedWindowIsSetBackAtOnce()
    {
        const QSize size = m_view->size();
        m_view->showMaximized();
        QTRY_VERIFY(!m_view->isMaximized());
        QCOMPARE(m_view->size(), size);
    }

    void aCloseRequestUnloadsWithTheExitSound()
    {
        m_view->close();
        QVERIFY(m_rig->player->hasEnded());
        QCOMPARE(m_rig->sound.played, (QList<Played>{{QStringLiteral("exit.wav"), true}}));
    }

private:
    QTimer *revertTimer() const { return m_rig->player->findChild<QTimer *>(QStringLiteral("Timer2")); }

    std::unique_ptr<Medium> m_medium;
    std::unique_ptr<PlayerRig> m_rig;
    MenuView *m_view = nullptr;
};

QTEST_MAIN(ReactionsTest)
#include "test_reactions.moc"
