// The preview is the player: for a few menus, the editor's preview without its decoration and
// `lumotool render` (the player's own drawing) of the same file agree pixel for pixel. ctest runs
// it at the scales 1, 1.5 and 2 (QT_SCALE_FACTOR): the rendering is made at the same scale.
#include "support_editorfixture.h"

#include "editor/previewwindow.h"
#include "tests/support/processes.h"

#include <QDir>
#include <QtTest>

using namespace lumora;
using namespace lumora::test;

namespace {

// Counts the pixels that are not exactly equal, however small the difference. Images of different
// sizes give -1 instead of a count, so they cannot pass for equal, and the caller's check for 0
// covers both cases.
int DifferingPixels(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return -1;
    int differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x)
            differing += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
    }
    return differing;
}

// The player's picture at the scale this test runs at.
QImage ScaledPlayerRendering(const QString &menuPath, const QString &output)
{
    const QString scale = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1"));
    const ToolRun run = Lumotool(
        {QStringLiteral("render"), menuPath, QStringLiteral("-o"), output, QStringLiteral("--scale"), scale});
    if (!run.finished || run.exitCode != 0) {
        qWarning() << run.err;
        return {};
    }
    return QImage(output).convertToFormat(QImage::Format_RGB32);
}

} // namespace

// Has no init(): each row builds its own fixture, because the rows differ in the program directory
// and in the menu.
class PreviewIsPlayerTest : public QObject {
    Q_OBJECT
  private slots:
    void previewEqualsTheRendering_data();
    void previewEqualsTheRendering();
};

void PreviewIsPlayerTest::previewEqualsTheRendering_data()
{
    QTest::addColumn<QString>("demoMenu"); // a menu of the demo medium, or empty for `lines`
    QTest::addColumn<int>("rows");         // fixture: 0 a column, 1 a row
    QTest::addColumn<int>("buttons");
    QTest::addColumn<bool>("overlap"); // the text area lies across the buttons
    // The rows that name a demo menu leave the other three columns unused.
    QTest::newRow("demo main menu") << "lumorun.ini" << 0 << 0 << false;
    QTest::newRow("demo sub-menu") << "lumo_02.ini" << 0 << 0 << false;
    QTest::newRow("a row of four, bold text") << QString() << 1 << 4 << false;
    QTest::newRow("twenty buttons") << QString() << 0 << 20 << false;
    QTest::newRow("text area across the buttons") << QString() << 0 << 6 << true;
}

void PreviewIsPlayerTest::previewEqualsTheRendering()
{
    QFETCH(QString, demoMenu);
    QFETCH(int, rows);
    QFETCH(int, buttons);
    QFETCH(bool, overlap);
    EditorFixture f;
    f.markUsed();
    QString menuPath;
    if (!demoMenu.isEmpty()) {
        const QString demo = QStringLiteral(LUMORA_BINARY_DIR "/demo-medium/lumorun");
        if (!QFileInfo::exists(demo + u'/' + demoMenu))
            QSKIP("the demo medium has not been built");
        f.useProgramDir(demo);
        menuPath = demo + u'/' + demoMenu;
    } else {
        f.writeBitmap(QStringLiteral("back.bmp"), {640, 700}, QColor(30, 60, 90));
        MenuLines lines;
        lines.align = rows;
        lines.bold = rows == 1;
        lines.width = rows == 1 ? 110 : 150;
        lines.defaultText = QStringLiteral("Two lines\xb6and an & too");
        lines.buttons.clear();
        for (int i = 0; i < buttons; ++i)
            lines.buttons.append(QStringLiteral("Button &%1").arg(i + 1));
        lines.ftx1 = overlap ? 60 : 300;
        lines.fty1 = overlap ? 40 : 400;
        lines.ftx2 = 600;
        lines.fty2 = 520;
        f.write(QStringLiteral("lumorun.ini"), lines.bytes());
        menuPath = QDir(f.programDir()).filePath(QStringLiteral("lumorun.ini"));
    }
    QString name = QFileInfo(menuPath).fileName();
    auto editor = f.start(name);
    QVERIFY(editor);
    const QImage preview = editor->preview()->grabWithoutDecoration().convertToFormat(QImage::Format_RGB32);
    const QImage player =
        ScaledPlayerRendering(menuPath, QDir(f.userDir()).filePath(QStringLiteral("player.png")));
    QVERIFY(!player.isNull());
    const int differing = DifferingPixels(preview, player);
    if (differing != 0) {
        preview.save(QDir::temp().filePath(QStringLiteral("preview-%1.png").arg(QTest::currentDataTag())));
        player.save(QDir::temp().filePath(QStringLiteral("player-%1.png").arg(QTest::currentDataTag())));
    }
    QCOMPARE(differing, 0);
}

QTEST_MAIN(PreviewIsPlayerTest)
#include "test_previewisplayer.moc"
