// Broken menu files and pictures reach the editor as well: it starts, shows what it could read,
// keeps the start values of the rest, and neither crashes nor hangs.
#include "support_editorfixture.h"

#include "editor/document/editordocument.h"
#include "editor/previewwindow.h"
#include "editor/settingswindow.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

using namespace lumora;
using namespace lumora::test;

class BadInputTest : public QObject {
    Q_OBJECT
  private slots:
    // Qt Test finds the rows by name: this must be called like the test it feeds, with _data at
    // the end.
    void startsOnEveryBrokenFile_data();
    void startsOnEveryBrokenFile();
    void undecodableBitmapLeavesThePreviousPicture();
};

void BadInputTest::startsOnEveryBrokenFile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("width");   // the width scroll bar afterwards
    QTest::addColumn<int>("buttons"); // the number of buttons afterwards
    MenuLines good;
    MenuLines impossible;
    // Each of these values is out of range or no usable number. The row expects width 100, the
    // start value, but still three buttons, so bad settings must not cost the records after them.
    impossible.width = 100000;
    impossible.gap = 150;
    impossible.fontSize = QStringLiteral("1e999");
    impossible.top = QStringLiteral("NaN");
    impossible.left = QStringLiteral("-99999999999");
    impossible.red = -7;
    impossible.ftx1 = 2000000000;
    MenuLines longLine;
    longLine.caption = QString(300000, QLatin1Char('W'));
    longLine.defaultText = QString(300000, QLatin1Char('x'));
    MenuLines many;
    // One record more than the 20 buttons the row expects.
    many.buttons.clear();
    for (int i = 0; i < 21; ++i)
        many.buttons.append(QStringLiteral("B%1").arg(i));
    QByteArray huge = good.bytes();
    // Takes off the last line end, which is the closing empty line. Each record added below has
    // the same five lines as those of MenuLines, 23 bytes in all, so 17 MB hold more than 700,000
    // of them.
    huge.chop(2); // no closing empty line: the records go on and on
    while (huge.size() < 17 * 1024 * 1024)
        huge += "More\r\n\r\n0\r\n\r\nAbout it\r\n";
    QTest::newRow("empty") << QByteArray() << 100 << 1;
    // The length is given because the first byte is zero and would otherwise end the array at
    // once; 9 also takes in the literal's closing null. Each copy holds one line end, which gives
    // enough lines to fill all 20 buttons.
    const QByteArray garbage = QByteArray("\x00\xff\xfe\x01\r\n\x80\x81", 9).repeated(500);
    QTest::newRow("binary garbage, read as records") << garbage << 100 << 20;
    QTest::newRow("impossible numbers") << impossible.bytes() << 100 << 3;
    // Width 120 is the value in the file, unlike the start value 100 above: long texts must not
    // stop the numbers after them from being read.
    QTest::newRow("lines of 300000 characters") << longLine.bytes() << 120 << 3;
    QTest::newRow("21 records") << many.bytes() << 120 << 20;
    QTest::newRow("17 MB of records") << huge << 120 << 20;
}

void BadInputTest::startsOnEveryBrokenFile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, width);
    QFETCH(int, buttons);
    EditorFixture f;
    // Start-up then finds the first-use flag in the user folder.
    f.markUsed();
    f.writeBitmap(QStringLiteral("back.bmp"), {400, 300}, Qt::darkGray);
    f.write(QStringLiteral("lumorun.ini"), bytes);
    QElapsedTimer clock;
    // Started just before the editor, so that writing the 17 MB file does not count.
    clock.start();
    auto editor = f.start();
    QVERIFY(editor);
    QVERIFY2(clock.elapsed() < 20000, "start-up took too long"); // no hang, not a speed target
    QCOMPARE(editor->settings()->bar(SettingsBar::Width)->value(), width);
    QCOMPARE(editor->settings()->bar(SettingsBar::Count)->value(), buttons);
    QVERIFY(editor->preview()->widget()->isVisible());
    // Start-up may report a problem but not ask a question. No message at all passes too.
    for (const Message &m : f.messages.shown)
        QCOMPARE(m.buttons, MessageButtons::Ok);
}

void BadInputTest::undecodableBitmapLeavesThePreviousPicture()
{
    EditorFixture f;
    f.markUsed();
    f.writeBitmap(QStringLiteral("back.bmp"), {400, 300}, Qt::darkGray);
    // The file exists and begins with the letters of a bitmap, so it is the decoding that fails,
    // not the search for the file.
    f.write(QStringLiteral("broken.bmp"), QByteArray("BM not a bitmap at all").repeated(10));
    f.write(QStringLiteral("lumorun.ini"), MenuLines().bytes());
    auto editor = f.start();
    QVERIFY(editor);
    editor->settings()->bitmapBox()->setText(QStringLiteral("broken.bmp"));
    // 400 by 300 is the size of back.bmp, so the window must still have the size of the earlier
    // picture.
    QCOMPARE(editor->preview()->widget()->size(), QSize(400, 300));
    QVERIFY(!editor->preview()->grabWithoutDecoration().isNull());
    // The first button must stay too: a failed picture may not take the menu off the preview.
    QVERIFY(!editor->preview()->widget()->findChild<QPushButton *>(QStringLiteral("LButton0"))->isHidden());
}

QTEST_MAIN(BadInputTest)
#include "test_badinput.moc"
