/*
 * Closes the windows of a running editor and checks whether the program ends, asks first or stays
 * open. init() gives each test new folders and a started editor with no messages pending, and
 * cleanup() takes them down again. The tests read the outcome from the result of close(), from the
 * `ended` signal and from the recorded messages, whose answers are queued beforehand.
 */
#include "editor/document/editordocument.h"
#include "editor/editor.h"
#include "editor/previewwindow.h"
#include "editor/settingswindow.h"
#include "platform/programlocation.h"

#include "tests/support/scriptedmessages.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace lumora;
using namespace lumora::test;

// The settings window's close box with the real Exit behind it.
class TestCloseBox : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();
    void closesAtOnceWhenSaved();
    void asksWithUnsavedChanges();
    void thePreviewDoesNotCloseOnItsOwn();

  private:
    std::unique_ptr<QTemporaryDir> m_dir;
    ScriptedMessages m_messages;
    // Declared after m_messages, to which its environment points, so that it is destroyed first.
    std::unique_ptr<Editor> m_editor;
};

void TestCloseBox::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    const QString program = m_dir->filePath("menu");
    const QString user = m_dir->filePath("user");
    QDir().mkpath(program);
    QDir().mkpath(user);
    // An empty flag file is enough to mark the program as used; its contents do not matter.
    QFile flag(QDir(user).filePath(FirstUseFlagName));
    QVERIFY(flag.open(QIODevice::WriteOnly));
    m_messages = ScriptedMessages();

    EditorEnvironment environment;
    environment.location = ProgramLocation::ForDirectory(program, m_dir->path(), QLatin1Char('D'));
    environment.messages = &m_messages;
    environment.userFolder = user;
    m_editor = std::make_unique<Editor>(environment);
    QVERIFY(m_editor->start(QString()));
    QCOMPARE(m_messages.texts(), QStringList{"INI File not found."});
    // Drops the expected message about the missing menu, so the tests count only their own.
    m_messages.shown.clear();
}

void TestCloseBox::cleanup()
{
    // The editor goes before the folders it was started on.
    m_editor.reset();
    m_dir.reset();
}

void TestCloseBox::closesAtOnceWhenSaved()
{
    QSignalSpy ended(m_editor.get(), &Editor::ended);
    QVERIFY(m_editor->settings()->close());
    QVERIFY(m_messages.shown.isEmpty());
    QCOMPARE(ended.size(), 1);
}

void TestCloseBox::asksWithUnsavedChanges()
{
    QSignalSpy ended(m_editor.get(), &Editor::ended);
    m_editor->document().markDirty();
    // Queued before close(), because the question is asked and answered inside that call.
    m_messages.answerNext(MessageAnswer::No);
    QVERIFY(!m_editor->settings()->close());
    QVERIFY(m_editor->settings()->isVisible());
    QCOMPARE(m_messages.titles(), QStringList{"Confirm Scrap Modifications"});
    QCOMPARE(ended.size(), 0);

    m_messages.answerNext(MessageAnswer::Yes);
    QVERIFY(m_editor->settings()->close());
    // The list still holds the question answered No, so the second one makes two.
    QCOMPARE(m_messages.shown.size(), 2);
    QCOMPARE(ended.size(), 1);
}

void TestCloseBox::thePreviewDoesNotCloseOnItsOwn()
{
    QVERIFY(!m_editor->preview()->widget()->close());
    QVERIFY(m_editor->preview()->widget()->isVisible());
    QVERIFY(m_messages.shown.isEmpty());
}

QTEST_MAIN(TestCloseBox)
#include "test_closebox.moc"
