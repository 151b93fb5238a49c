// The finishing stage offscreen: the name test on leaving the box, and "&Finish" with its outcomes.
#include "tests/support/scriptedmessages.h"
#include "wizard/finishingstage.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFocusEvent>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace lumora;
using namespace lumora::wizard;

// Runs the finishing stage on a panel of its own, with the rest of the wizard replaced by links().
// What the stage calls back and each message it shows go into the one list m_events, so comparing
// that list checks what happened and in which order.
class TestFinishingStage : public QObject {
    Q_OBJECT

  private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(QDir(m_dir->path()).mkpath("program"));
        // The bitmap starts outside the program folder, so finish() has to copy it unless a test
        // moves it.
        QVERIFY(QDir(m_dir->path()).mkpath("pictures"));
        QImage image(640, 480, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        QVERIFY(image.save(path("pictures/back.bmp"), "BMP"));
        m_answers = FinishAnswers();
        m_answers.background = "back.bmp";
        m_answers.backgroundDirectory = path("pictures");
        m_answers.buttons = {{u"&Start", u"\\setup.exe", 0, {}, {}}};
        m_events.clear();
        m_messages = std::make_unique<test::ScriptedMessages>();
        // Logged here as well as in m_messages, to place the messages among the callbacks.
        m_messages->whenShown = [this](const Message &message) {
            m_events.append("message " + message.text);
        };
        // Replacing the window also deletes the last test's panel, which is its child.
        m_window = std::make_unique<QWidget>();
        m_panel = new QGroupBox(m_window.get());
        m_panel->setGeometry(56, 8, 273, 297);
        // A second field, so that the focus has somewhere to go when it leaves the name box.
        auto *other = new QLineEdit(m_window.get());
        other->setObjectName("elsewhere");
        m_stage = new FinishingStage(m_panel, TwipsPlacement(15), path("program"), *m_messages, links());
    }

    void theControlsAndTheStartName()
    {
        QCOMPARE(m_stage->fileName(), QStringLiteral("lumorun.ini"));
        QCOMPARE(m_stage->fileNameBox()->geometry(), QRect(8, 104, 257, 19));
        QCOMPARE(m_stage->finishButton()->geometry(), QRect(184, 136, 81, 25));
        QCOMPARE(m_stage->finishButton()->text(), QStringLiteral("&Finish"));
    }

    // The name is tested when the box loses the focus, however it loses it.
    void theNameTestOnLeavingTheBox()
    {
        m_window->show();
        // The focus moves between fields only take effect in a window that is up.
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        m_stage->fileNameBox()->setFocus();
        m_stage->fileNameBox()->setText("menu.ini");
        // The answer must be queued first: the question is asked while setFocus() below is still
        // running.
        m_messages->answerNext(MessageAnswer::Yes);
        m_window->findChild<QLineEdit *>("elsewhere")->setFocus();
        // Yes puts the missing "lumo" in front of the name.
        QCOMPARE(m_stage->fileName(), QStringLiteral("lumomenu.ini"));
        QCOMPARE(m_messages->shown.size(), 1);
        QCOMPARE(m_messages->shown[0].buttons, MessageButtons::YesNo);
        // Another window coming to the front asks nothing.
        m_stage->fileNameBox()->setFocus();
        m_stage->fileNameBox()->setText("other.ini");
        // The reason is what tells a change of window from a change of field; the event is sent by
        // hand because the test has no second window.
        QFocusEvent away(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
        QApplication::sendEvent(m_stage->fileNameBox(), &away);
        // Still the one question from before, although "other.ini" lacks the prefix too.
        QCOMPARE(m_messages->shown.size(), 1);
        QCOMPARE(m_stage->fileName(), QStringLiteral("other.ini"));
    }

    void aBitmapFromAnotherFolderIsCopiedAndWritten()
    {
        const FinishOutcome outcome = m_stage->finish();
        QCOMPARE(outcome.result, FinishResult::Written);
        QVERIFY(QFile::exists(path("program/back.bmp")));
        QVERIFY(QFile::exists(path("program/lumorun.ini")));
        // The written callback comes before the beep and the closing message.
        QCOMPARE(m_events, (QStringList{"written", "beep", "message Menu successfully created and saved."}));
        // Pressed again, it writes again.
        QFile::remove(path("program/lumorun.ini"));
        // The file was removed above, so finding it again proves that this click wrote it.
        m_stage->finishButton()->click();
        QVERIFY(QFile::exists(path("program/lumorun.ini")));
    }

    // lumotool make with the same answers writes the very same bytes.
    void lumotoolMakesTheSameFile()
    {
        // Values unlike the defaults, so that a field one side ignored would show up as different
        // bytes.
        m_answers.caption = "Demo";
        m_answers.defaultText = "Welcome\nHave fun";
        m_answers.buttons = {{u"&Start", u"\\setup.exe", 1, {}, u"Runs\nsetup"}, {u"E&xit", {}, 0, {}, {}}};
        m_answers.gap = 5;
        m_answers.look.bold = true;
        m_answers.look.red = 255;
        QCOMPARE(m_stage->finish().result, FinishResult::Written);
        QFile made(path("program/lumorun.ini"));
        QVERIFY(made.open(QIODevice::ReadOnly));
        const QByteArray fromTheStage = made.readAll();
        made.close();
        // The tool gets a folder of its own; in "program" it would meet the menu the stage has
        // just written.
        QVERIFY(QDir(m_dir->path()).mkpath("scripted"));
        QFile answers(path("answers.json"));
        QVERIFY(answers.open(QIODevice::WriteOnly));
        // In the raw string the two backslashes stay two, and JSON reads them as one, as in the
        // C++ answers above. The line breaks differ on purpose, \r\n and \r here against \n there,
        // and must still come out as the same bytes.
        answers.write(R"({"caption": "Demo", "background": ")" + path("pictures/back.bmp").toUtf8() +
                      R"(", "buttons": [{"caption": "&Start", "command": "\\setup.exe", "exitFlag": 1,
                      "description": "Runs\r\nsetup"}, {"caption": "E&xit"}], "gap": 5, "bold": true,
                      "colour": [255, 0, 0], "defaultText": "Welcome\rHave fun"})");
        // Closing flushes the text to the disk before the tool opens it.
        answers.close();
        QProcess tool;
        tool.start(LUMORA_BINARY_DIR "/tools/lumotool",
                   {"make", path("answers.json"), "--into", path("scripted")});
        // Also false when the tool could not be started at all.
        QVERIFY(tool.waitForFinished(30000));
        QCOMPARE(tool.exitCode(), 0);
        QFile scripted(path("scripted/lumorun.ini"));
        QVERIFY(scripted.open(QIODevice::ReadOnly));
        QCOMPARE(scripted.readAll(), fromTheStage);
    }

    void aBitmapOfTheProgramFolderIsNotCopied()
    {
        // Moved, not copied, so the bitmap exists in the program folder alone.
        QVERIFY(QFile::rename(path("pictures/back.bmp"), path("program/back.bmp")));
        m_answers.backgroundDirectory = path("program");
        QVERIFY(!m_stage->finish().copied);
        QVERIFY(m_events.contains("written"));
    }

    void aLoweredGapGoesBackToItsScrollBar()
    {
        m_answers.height = 45;
        m_answers.gap = 5;
        // Ten buttons of 45 and nine gaps of 5 add up to 495, over the 480 rows of the bitmap;
        // with the gap at 1 they come to 459.
        m_answers.buttons.resize(10, MenuButton{u"B", {}, 0, {}, {}});
        m_stage->finish();
        // The new gap is reported before the menu is written, the messages follow, and no beep is
        // expected in this case.
        QCOMPARE(m_events, (QStringList{"gap 1", "written",
                                        "message Gap between buttons has been reduced\nto attempt to place "
                                        "buttons fully on background.",
                                        "message Menu successfully created and saved."}));
    }

    void aMissingBitmapSendsTheUserBack()
    {
        m_answers.background = "gone.bmp";
        QCOMPARE(m_stage->finish().result, FinishResult::BackgroundMissing);
        // The message comes first, then the way back. The folder stays empty, so the bitmap is
        // looked for before anything is written.
        QCOMPARE(m_events, (QStringList{"message Background Image Not Found.", "back to the background"}));
        QVERIFY(QDir(path("program")).isEmpty());
    }

    // A folder nobody may write into (here the kernel's): no copy, no menu, the user stays.
    void aFolderThatCannotBeWritten()
    {
        // The folder is fixed when a stage is made, so this test needs a stage of its own. Even
        // root cannot create a file in /sys, whereas root would ignore the permissions of an
        // ordinary folder.
        FinishingStage stage(m_panel, TwipsPlacement(15), "/sys", *m_messages, links());
        QCOMPARE(stage.finish().result, FinishResult::Refused);
        // The refusal is the only event: neither the written callback nor a success message
        // follows.
        QCOMPARE(m_events.size(), 1);
        QVERIFY(m_events[0].startsWith("message The background image could not be copied"));
    }

  private:
    QString path(const QString &relative) const { return m_dir->filePath(relative); }
    // The callbacks are given by position. The first returns a copy of m_answers made when the
    // stage asks, which is why a test can still change the answers after init() has built the
    // stage.
    FinishingStage::Links links()
    {
        return {[this] { return m_answers; }, [this] { m_events.append("back to the background"); },
                [this](int gap) { m_events.append(QStringLiteral("gap %1").arg(gap)); },
                [this] { m_events.append("written"); }, [this] { m_events.append("beep"); }};
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<test::ScriptedMessages> m_messages;
    std::unique_ptr<QWidget> m_window;
    QGroupBox *m_panel = nullptr;
    FinishingStage *m_stage = nullptr;
    FinishAnswers m_answers;
    QStringList m_events;
};

QTEST_MAIN(TestFinishingStage)
#include "test_finishingstage.moc"
