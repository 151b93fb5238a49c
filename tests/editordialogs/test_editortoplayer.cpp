#include "editor/dialogs/editordialogs.h"
#include "editor/dialogs/textinput.h"
#include "editor/document/editordocument.h"
#include "editor/document/editorlayout.h"
#include "editor/document/folderfiles.h"
#include "platform/programlocation.h"

#include "support_modal.h"
#include "support_scriptedmessages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

using namespace lumora;
using namespace lumora::test;

namespace {

class Answers : public TextInput {
public:
    QStringList answers;
    QString ask(const QString &, const QString &, const QString &) override { return answers.takeFirst(); }
};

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
    ClickChild(dialog, "Command1");
}

// The menu as the player reads it.
QJsonObject PlayerDump(const QString &menuPath)
{
    QProcess process;
    process.start(QStringLiteral(LUMORA_BINARY_DIR "/tools/lumotool"), {"dump", menuPath});
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        return {};
    }
    return QJsonDocument::fromJson(process.readAllStandardOutput()).object();
}

} // namespace

class TestEditorToPlayer : public QObject {
    Q_OBJECT

private slots:
    void aMenuMadeInTheDialogsIsPlayedAsMade();
};

void TestEditorToPlayer::aMenuMadeInTheDialogsIsPlayedAsMade()
{
    QTemporaryDir dir;
    QVERIFY(QFile::copy(LUMORA_TEST_DATA "/bitmaps/true24.bmp", dir.filePath("logo.bmp")));
    FolderFiles folder(dir.path());
    EditorDocument document(15);
    document.setFolder(&folder);
    ScriptedMessages messages;
    Answers input;
    const ProgramLocation location = ProgramLocation::ForDirectory(dir.path());
    EditorServices services;
    services.location = &location;
    services.messages = &messages;
    services.input = &input;

    // The settings window.
    document.setCaption(u"My Menu");
    QVERIFY(document.setButtonCount(2));
    QVERIFY(document.setGap(10));
    QVERIFY(document.setButtonWidth(150));
    QVERIFY(document.setDisplayPos(2));
    document.chooseAlign(1);
    QVERIFY(document.chooseAnimation(13));
    LayOut(document);

    // Two buttons through their dialog.
    WhenModalShows([](QWidget &dialog) {
        FillButton(dialog, "&Install", "\\setup/setup.exe", "/quiet %CD%:\\x", "Line one\nLine two", true);
    });
    QVERIFY(EditButtonProperties(document, 0, services, nullptr));
    messages.answerNext(MessageAnswer::Yes); // "No Command Information": an exit button
    WhenModalShows([](QWidget &dialog) { FillButton(dialog, "E&xit", "", "", "Leaves.", false); });
    QVERIFY(EditButtonProperties(document, 1, services, nullptr));

    // The text area through its dialog.
    input.answers = {"12.5"};
    WhenModalShows([](QWidget &dialog) {
        Named<QPlainTextEdit>(dialog, "Text1").setPlainText("Welcome\nHave fun");
        Named<QComboBox>(dialog, "Combo1").setCurrentText("12");
        Named<QRadioButton>(dialog, "oStyle_3").click();
        ClickChild(dialog, "Check1");
        ClickChild(dialog, "Command3_0");
        Named<QScrollBar>(dialog, "SlideClr_1").setValue(200);
        ClickChild(dialog, "Command1");
    });
    QVERIFY(EditTextFormat(document, services, nullptr));

    EditorFileActions(document, services, nullptr).save();
    QCOMPARE(messages.texts().last(), QStringLiteral("Menu Saved"));

    const QJsonObject file = PlayerDump(dir.filePath("lumorun.ini")).value("file").toObject();
    QCOMPARE(file.value("caption").toString(), QStringLiteral("My Menu"));
    QCOMPARE(file.value("buttonGap").toInt(), 10);
    QCOMPARE(file.value("buttonWide").toInt(), 150);
    QCOMPARE(file.value("displayPos").toInt(), 2);
    QCOMPARE(file.value("alignVal").toInt(), 1);
    QCOMPARE(file.value("animation").toInt(), 13);
    // The player breaks lines with a lone CR.
    QCOMPARE(file.value("defText").toString(), QStringLiteral("Welcome\rHave fun"));
    QCOMPARE(file.value("fontSize").toDouble(), 12.0);
    QVERIFY(file.value("bold").toBool() && file.value("italic").toBool() && file.value("underline").toBool());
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
    QCOMPARE(install.value("exitFlag").toInt(), 1);
    const QJsonObject exit = buttons[1].toObject();
    QCOMPARE(exit.value("caption").toString(), QStringLiteral("E&xit"));
    QCOMPARE(exit.value("command").toString(), QString());
    QCOMPARE(exit.value("exitFlag").toInt(), 0);
}

QTEST_MAIN(TestEditorToPlayer)
#include "test_editortoplayer.moc"
