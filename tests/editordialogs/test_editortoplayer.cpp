/*
 * Follows one menu from the author's clicks to the player's screen, in a single long test whose
 * steps depend on each other. The editor starts in an empty program folder, the settings window
 * and the dialogs fill the menu, and saving writes lumorun.ini. That file is then read back
 * through the player, value by value, and the picture the player draws is compared pixel by pixel
 * with the preview. Dialogs block the call that opens them, so their answers are arranged
 * beforehand.
 */
#include "editor/document/editordocument.h"
#include "editor/editor.h"
#include "editor/previewwindow.h"
#include "editor/settingswindow.h"
#include "platform/programlocation.h"
#include "tests/support/processes.h"
#include "view/menuview.h"

#include "support_modal.h"
#include "tests/support/scriptedmessages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

using namespace lumora;
using namespace lumora::test;

namespace {

// An unchecked cast: the type given must be the real class of the named control.
template <typename T> T &Named(QWidget &dialog, const char *name)
{
    return static_cast<T &>(ChildNamed(dialog, name));
}

void FillButton(QWidget &dialog, const QString &caption, const QString &command, const QString &argument,
                const QString &description, bool exit)
{
    Named<QLineEdit>(dialog, "Text1_0").setText(caption);
    Named<QLineEdit>(dialog, "Text1_1").setText(command);
    Named<QLineEdit>(dialog, "Text1_2").setText(argument);
    Named<QPlainTextEdit>(dialog, "Text1_3").setPlainText(description);
    Named<QCheckBox>(dialog, "Check1").setChecked(exit);
    // OK comes last, as it reads the fields and closes the dialog.
    ClickChild(dialog, "Command1");
}

} // namespace

// A menu built in the real editor, its two buttons and its text area through the dialogs, saved:
// the player reads the values the author set and draws what the preview showed.
class TestEditorToPlayer : public QObject {
    Q_OBJECT

  private slots:
    void aMenuMadeInTheEditorIsPlayedAsMade();
};

void TestEditorToPlayer::aMenuMadeInTheEditorIsPlayedAsMade()
{
    QTemporaryDir dir;
    const QString program = dir.filePath("menu");
    const QString user = dir.filePath("user");
    QDir().mkpath(program);
    QDir().mkpath(user);
    // The bitmap has to be in the program folder before the editor starts there.
    QVERIFY(QFile::copy(LUMORA_TEST_DATA "/bitmaps/true24.bmp", QDir(program).filePath("logo.bmp")));
    // Opening for writing creates the empty flag file. It must exist before start(), which is then
    // expected to give just the one message checked below.
    QFile flag(QDir(user).filePath(FirstUseFlagName));
    QVERIFY(flag.open(QIODevice::WriteOnly));
    ScriptedMessages messages;
    EditorEnvironment environment;
    environment.location = ProgramLocation::ForDirectory(program, dir.path(), QLatin1Char('D'));
    environment.messages = &messages;
    environment.userFolder = user;
    Editor editor(environment);
    QVERIFY(editor.start(QString()));
    // The folder holds no menu yet; the editor says so and still starts, with a menu to be filled.
    QCOMPARE(messages.texts(), QStringList{"INI File not found."});

    // The settings window.
    SettingsWindow &settings = *editor.settings();
    settings.captionBox()->setText("My Menu");
    // Two buttons are needed before indexes 0 and 1 can be clicked in the preview.
    settings.bar(SettingsBar::Count)->setValue(2);
    settings.bar(SettingsBar::Gap)->setValue(10);
    settings.bar(SettingsBar::Width)->setValue(150);
    settings.orientation(1)->click();
    QVERIFY(editor.document().chooseAnimation(13));

    // Two buttons through their dialog, opened by a left click on each.
    const auto clickButton = [&](int index) {
        QPushButton *button = editor.preview()->view()->button(index);
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(5, 5));
    };
    WhenModalShows([](QWidget &dialog) {
        FillButton(dialog, "&Install", "\\setup/setup.exe", "/quiet %CD%:\\x", "Line one\nLine two", true);
    });
    clickButton(0);
    // Queued before the click, since the question comes up while that click is still blocked. The
    // empty command raises it, and Yes lets the button be stored as it is.
    messages.answerNext(MessageAnswer::Yes); // "No Command Information": an exit button
    WhenModalShows([](QWidget &dialog) { FillButton(dialog, "E&xit", "", "", "Leaves.", false); });
    clickButton(1);
    QCOMPARE(messages.titles().last(), QStringLiteral("No Command Information"));

    // The text area through its dialog, opened by a double click on it.
    WhenModalShows([](QWidget &dialog) {
        Named<QPlainTextEdit>(dialog, "Text1").setPlainText("Welcome\nHave fun");
        Named<QComboBox>(dialog, "Combo1").setCurrentText("12");
        Named<QRadioButton>(dialog, "oStyle_3").click();
        ClickChild(dialog, "Check1");
        // The input box is the real one here: answer it as the author would.
        WhenModalShows([](QWidget &box) {
            if (auto *line = box.findChild<QLineEdit *>()) {
                line->setText("12.5");
            }
            // The box is known here only as a QWidget, so the accept slot is called by its name.
            QMetaObject::invokeMethod(&box, "accept");
        });
        ClickChild(dialog, "Command3_0");
        Named<QScrollBar>(dialog, "SlideClr_1").setValue(200);
        ClickChild(dialog, "Command1");
    });
    // Emitting the signal stands in for the double click; it returns when the dialog has been
    // closed.
    emit editor.preview()->textAreaDoubleClicked();
    QVERIFY(editor.document().dirty());

    settings.saveButton()->click();
    // The editor says "Menu Saved", then that the player will not find the installer on this medium.
    QCOMPARE(messages.texts().value(messages.texts().size() - 2), QStringLiteral("Menu Saved"));
    // The temporary folder has no setup.exe, so a missing target is reported; the menu is saved
    // all the same, as the clean document below shows. The text includes a line number, so a
    // change in the layout of the written file also changes this expectation.
    QVERIFY(messages.texts().last().contains(
        "lumorun.ini:27: error: button 1 (\"&Install\") opens "
        "\"\\setup\\setup.exe\", which is not on the medium [missing-target]"));
    QVERIFY(!editor.document().dirty());

    const QString menuPath = QDir(program).filePath("lumorun.ini");
    const QJsonObject file = PlayerDump(menuPath).value("file").toObject();
    QCOMPARE(file.value("caption").toString(), QStringLiteral("My Menu"));
    QCOMPARE(file.value("buttonGap").toInt(), 10);
    QCOMPARE(file.value("buttonWide").toInt(), 150);
    QCOMPARE(file.value("alignVal").toInt(), 1);
    QCOMPARE(file.value("animation").toInt(), 13);
    // The player breaks lines with a lone CR.
    QCOMPARE(file.value("defText").toString(), QStringLiteral("Welcome\rHave fun"));
    QCOMPARE(file.value("fontSize").toDouble(), 12.0);
    QVERIFY(file.value("bold").toBool() && file.value("italic").toBool() && file.value("underline").toBool());
    // 12.5 was typed for red and its half goes to the even 12. Green comes from the scroll bar,
    // and blue was not touched.
    QCOMPARE(file.value("msgR").toInt(), 12);
    QCOMPARE(file.value("msgG").toInt(), 200);
    QCOMPARE(file.value("msgB").toInt(), 0);

    const QJsonArray buttons = file.value("buttons").toArray();
    QCOMPARE(buttons.size(), 2);
    const QJsonObject install = buttons[0].toObject();
    QCOMPARE(install.value("caption").toString(), QStringLiteral("&Install"));
    QCOMPARE(install.value("command").toString(), QStringLiteral("\\setup\\setup.exe"));
    QCOMPARE(install.value("argument").toString(), QStringLiteral("/quiet %CD%:\\x"));
    QCOMPARE(install.value("description").toString(), QStringLiteral("Line one\rLine two"));
    // The ticked button is written as 1. The second button keeps 0, although it has no command and
    // was confirmed as an exit button.
    QCOMPARE(install.value("exitFlag").toInt(), 1);
    const QJsonObject exit = buttons[1].toObject();
    QCOMPARE(exit.value("caption").toString(), QStringLiteral("E&xit"));
    QCOMPARE(exit.value("command").toString(), QString());
    QCOMPARE(exit.value("exitFlag").toInt(), 0);

    // QImage treats images of different formats as unequal, so the preview is brought to a fixed
    // format before the comparison.
    const QImage preview = editor.preview()->grabWithoutDecoration().convertToFormat(QImage::Format_RGB32);
    const QImage player = PlayerRendering(menuPath, dir.filePath("player.png"));
    QVERIFY(!player.isNull());
    // Both pictures are saved before the checks, because a failing check leaves the test at once
    // and the temporary folder goes with it. They are put in the system's temporary folder so that
    // they can be looked at afterwards.
    if (preview != player) {
        preview.save(QDir::temp().filePath("editortoplayer-preview.png"));
        player.save(QDir::temp().filePath("editortoplayer-player.png"));
    }
    // The sizes are compared first, since that failure prints both values, while the last check
    // can only say that the pictures differ.
    QCOMPARE(preview.size(), player.size());
    QVERIFY(preview == player);
}

QTEST_MAIN(TestEditorToPlayer)
#include "test_editortoplayer.moc"
