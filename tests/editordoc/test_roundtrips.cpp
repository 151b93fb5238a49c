// A menu made from nothing in the editor, through its own windows and dialogs, saved, and then
// read and drawn by the player's code (through lumotool): the player shows what the author set.
#include "editor/document/editordocument.h"
#include "editor/editor.h"
#include "editor/previewwindow.h"
#include "editor/settingswindow.h"
#include "platform/messages.h"
#include "platform/shell.h"
#include "tests/support/processes.h"
#include "view/menuview.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace lumora;
using namespace lumora::test;

namespace {

// Ok to every Ok box, Yes to every question; keeps the texts.
class AgreeingMessages : public MessageService {
  public:
    // The texts are kept in the order shown, which lets the test check the first message and the
    // last two by position.
    MessageAnswer show(const Message &message) override
    {
        texts.append(message.text);
        return message.buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::Yes;
    }
    QStringList texts;
};

// Reports success without starting anything, so no command of the menu under test can launch a
// program or a browser.
class NoShell : public Shell {
  public:
    int execute(const QString &, const QString &, const QString &) override { return ShellSuccess; }
};

// Looks for an open modal dialog every 10 ms and hands it to `act`. After about 500 tries, some
// five seconds, it ends the program, since a dialog that never opens would otherwise give no clear
// failure. Each timer holds its own share of the function, which keeps it alive between tries.
void Poll(std::shared_ptr<std::function<void(QWidget &)>> act, int tries)
{
    if (QWidget *modal = QApplication::activeModalWidget()) {
        (*act)(*modal);
        return;
    }
    if (tries > 500)
        qFatal("no dialog opened");
    QTimer::singleShot(10, [act, tries] { Poll(act, tries + 1); });
}

// Runs `act` on the modal dialog that the next step opens.
void WhenModalShows(std::function<void(QWidget &)> act)
{
    // Must be called before the step that opens the dialog, because that step returns only once
    // the dialog has closed. The timer fires inside the dialog's own event loop, so `act` has to
    // close the dialog or the test hangs there.
    auto shared = std::make_shared<std::function<void(QWidget &)>>(std::move(act));
    QTimer::singleShot(0, [shared] { Poll(shared, 0); });
}

// Finds a control by its object name at any depth. A missing one ends the program with its name:
// QVERIFY can't be used here, as it returns without a value and this function has to return a
// reference.
template <typename T> T &Child(QWidget &parent, const char *name)
{
    T *child = parent.findChild<T *>(QLatin1String(name));
    if (!child)
        qFatal("no %s", name);
    return *child;
}

// Types key by key, so the box sends the signals of real typing, which setText would not all send.
// The old text is selected and deleted first; an empty `text` just clears the box.
void Type(QLineEdit &box, const QString &text)
{
    box.selectAll();
    QTest::keyClick(&box, Qt::Key_Backspace);
    QTest::keyClicks(&box, text);
}

} // namespace

class TestRoundTrips : public QObject {
    Q_OBJECT

  private slots:
    void aMenuMadeInTheEditorIsWhatThePlayerShows();
};

void TestRoundTrips::aMenuMadeInTheEditorIsWhatThePlayerShows()
{
    QTemporaryDir root;
    // Two levels, so that the menu's folder and the root of its medium differ: the program lives
    // in cd/menu, while cd stands for drive D.
    QDir(root.path()).mkpath("cd/menu");
    QDir(root.path()).mkpath("user");
    const QString program = root.filePath("cd/menu");
    QImage background(400, 300, QImage::Format_RGB32);
    background.fill(QColor(40, 90, 140));
    QVERIFY(background.save(QDir(program).filePath("back.bmp"), "BMP"));
    // The file stays empty; it has to be in the user folder before the editor starts.
    QFile flag(root.filePath("user/INIProg.ini")); // not the first use
    QVERIFY(flag.open(QIODevice::WriteOnly));
    flag.close();

    // Declared before the editor, which is given their addresses, so that they are destroyed after
    // it.
    AgreeingMessages messages;
    NoShell shell;
    EditorEnvironment environment;
    environment.location = ProgramLocation::ForDirectory(program, root.filePath("cd"), QLatin1Char('D'));
    environment.messages = &messages;
    environment.shell = &shell;
    environment.twipp = 15;
    environment.screenPixels = {1024, 768};
    environment.userFolder = root.filePath("user");
    Editor editor(environment);
    QVERIFY(editor.start(QString()));
    // There is no menu file yet. The editor says so once and still starts, with its start values.
    QCOMPARE(messages.texts, QStringList{"INI File not found."});
    QWidget &settings = *editor.settings();

    // The settings.
    Type(Child<QLineEdit>(settings, "Text1"), "back.bmp");
    Type(Child<QLineEdit>(settings, "Text6"), "My CD");
    Type(Child<QLineEdit>(settings, "Text5"), "lumo_made.ini");
    Child<QScrollBar>(settings, "HScroll1").setValue(2);
    Child<QScrollBar>(settings, "HScroll3").setValue(140);
    Child<QScrollBar>(settings, "HScroll2").setValue(12);
    // click() and not setChecked(), because only a click sends the clicked signal as the author's
    // mouse would.
    Child<QRadioButton>(settings, "Option2_1").click();
    Child<QRadioButton>(settings, "Option1_2").click();
    // The window takes the size of the typed bitmap: 400 x 300 pixels at 15 units each make 6000 x
    // 4500.
    QCOMPARE(editor.document().windowSize(), (Size{6000, 4500}));

    // Two buttons through their properties dialog, opened by a left click on the preview.
    MenuView &view = *editor.preview()->view();
    // The two buttons differ in every field: one has an argument, a description of two lines and
    // the exit mark, the other a web address, no argument and no exit mark.
    const struct {
        const char *caption, *command, *argument, *description;
        bool exit;
    } buttons[] = {{"&Setup", "\\setup.exe", "/q %CD%", "Installs\nnow", true},
                   {"&Web", "http://example.com/", "", "Our site", false}};
    for (int i = 0; i < 2; ++i) {
        // Capturing the rest by reference is fine because the function runs during the click
        // below, before this pass of the loop ends.
        WhenModalShows([&, i](QWidget &dialog) {
            Type(Child<QLineEdit>(dialog, "Text1_0"), buttons[i].caption);
            Type(Child<QLineEdit>(dialog, "Text1_1"), buttons[i].command);
            Type(Child<QLineEdit>(dialog, "Text1_2"), buttons[i].argument);
            Child<QPlainTextEdit>(dialog, "Text1_3").setPlainText(buttons[i].description);
            Child<QCheckBox>(dialog, "Check1").setChecked(buttons[i].exit);
            Child<QPushButton>(dialog, "Command1").click();
        });
        QTest::mouseClick(view.button(i), Qt::LeftButton, {}, QPoint(10, 10));
        // The click returns after the dialog has closed, so the document must already have the new
        // caption.
        QCOMPARE(editor.document().button(i).caption, QString(buttons[i].caption).toStdU16String());
    }

    // The text area formatted through its dialog, opened by a double click.
    WhenModalShows([](QWidget &dialog) {
        Child<QPlainTextEdit>(dialog, "Text1").setPlainText("Hello\nWorld");
        Child<QComboBox>(dialog, "Combo1").setCurrentIndex(8); // 12 points
        Child<QCheckBox>(dialog, "Check1").setChecked(true);   // underline
        // Three different values, so that swapped colours would show in the dump as msgR, msgG and
        // msgB.
        Child<QScrollBar>(dialog, "SlideClr_0").setValue(250);
        Child<QScrollBar>(dialog, "SlideClr_1").setValue(200);
        Child<QScrollBar>(dialog, "SlideClr_2").setValue(10);
        Child<QPushButton>(dialog, "Command1").click();
    });
    QTest::mouseDClick(view.textArea(), Qt::LeftButton, {}, QPoint(5, 5));
    // The line break changes form on its way: \n in the dialog, \r\n in the document and \r in
    // what the player reads.
    QCOMPARE(editor.document().defaultText(), u"Hello\r\nWorld");

    // Saved with the settings window's Save.
    Child<QPushButton>(settings, "Command2").click();
    // The editor says "Menu Saved", then that the player will not find \setup.exe on this medium.
    QCOMPARE(messages.texts.value(messages.texts.size() - 2), QString("Menu Saved"));
    QVERIFY(messages.texts.last().contains(
                "lumo_made.ini:27: error: button 1 (\"&Setup\") opens \"\\setup.exe\"") &&
            messages.texts.last().endsWith("[missing-target]"));
    // The missing target is reported but doesn't undo the save: the document counts as saved and
    // the file is there.
    QVERIFY(!editor.document().dirty());
    const QString saved = QDir(program).filePath("lumo_made.ini");
    QVERIFY(QFileInfo(saved).isFile());

    // The player reads what the author set.
    const ToolRun dump = Lumotool({"dump", saved});
    QCOMPARE(dump.exitCode, 0);
    // If the output is not valid JSON, this ends as an empty object, and the comparisons below
    // fail one by one without a crash.
    const QJsonObject file = QJsonDocument::fromJson(dump.out).object()["file"].toObject();
    QCOMPARE(file["caption"].toString(), QString("My CD"));
    QCOMPARE(file["bitmap"].toString(), QString("back.bmp"));
    QCOMPARE(file["displayPos"].toInt(), 2);
    QCOMPARE(file["buttonGap"].toInt(), 12);
    QCOMPARE(file["buttonWide"].toInt(), 140);
    QCOMPARE(file["alignVal"].toInt(), 1);
    QCOMPARE(file["defText"].toString(), QString("Hello\rWorld"));
    QCOMPARE(file["fontSize"].toDouble(), 12.0);
    QCOMPARE(file["underline"].toBool(), true);
    QCOMPARE(file["msgR"].toInt(), 250);
    QCOMPARE(file["msgG"].toInt(), 200);
    QCOMPARE(file["msgB"].toInt(), 10);
    const QJsonArray read = file["buttons"].toArray();
    QCOMPARE(read.size(), 2);
    QCOMPARE(read[0].toObject()["caption"].toString(), QString("&Setup"));
    QCOMPARE(read[0].toObject()["command"].toString(), QString("\\setup.exe"));
    QCOMPARE(read[0].toObject()["exitFlag"].toInt(), 1);
    QCOMPARE(read[0].toObject()["argument"].toString(), QString("/q %CD%"));
    QCOMPARE(read[0].toObject()["description"].toString(), QString("Installs\rnow"));
    QCOMPARE(read[1].toObject()["command"].toString(), QString("http://example.com/"));
    QCOMPARE(read[1].toObject()["exitFlag"].toInt(), 0);

    // And draws it as the preview shows it.
    const QString png = root.filePath("player.png");
    // The scale and screen size must match those given to the editor's environment above, or the
    // two pictures could differ for that reason alone.
    QCOMPARE(Lumotool({"render", saved, "-o", png, "--twipp", "15", "--screen", "1024x768"}).exitCode, 0);
    // Both pictures are brought to the same format, since QImage also counts a different pixel
    // format as unequal.
    const QImage player = QImage(png).convertToFormat(QImage::Format_RGB32);
    const QImage preview = editor.preview()->grabWithoutDecoration().convertToFormat(QImage::Format_RGB32);
    // Saved outside the test's own folder, which is deleted when the test ends, so both pictures
    // can be looked at after a failure.
    if (player != preview) {
        player.save(QDir::temp().filePath("roundtrip-player.png"));
        preview.save(QDir::temp().filePath("roundtrip-preview.png"));
    }
    // Compared before the pixels because QCOMPARE prints both sizes, while the last check says
    // only that the pictures differ.
    QCOMPARE(preview.size(), player.size());
    QVERIFY(preview == player);
}

// Real windows and dialogs are used, so this test needs the full application object.
QTEST_MAIN(TestRoundTrips)
#include "test_roundtrips.moc"
