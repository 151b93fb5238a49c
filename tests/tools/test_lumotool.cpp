// lumotool as authors and scripts use it: the real executable, its output and its exit codes.
#include "core/menuwriter.h"
#include "platform/menufilesave.h"
#include "tests/support/processes.h"
#include "tests/support/samplemenu.h"
#include "view/coreconvert.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>

using namespace lumora;
using namespace lumora::test;

namespace {

// The sample with what the dumps below look for: a top fraction as the editor writes it, a control
// and a text area of their own, spill out bottom up, "%CD%" in every argument.
MenuDefinition FixtureMenu()
{
    return SampleMenu(3, [](MenuDefinition &menu) {
        menu.caption = u"Fixture";
        menu.buttonGap = 4;
        menu.buttonWide = 100;
        menu.buttonHigh = 20;
        // 127 / 15 has no finite decimal form, so the six decimals in the file and the whole pixel
        // the player keeps both differ from this value; the dump test checks both.
        menu.bTop = 127.0 / 15; // written by the editor as 8.466667
        menu.bLeft = 10;
        menu.mnx1 = 280;
        menu.mny1 = 4;
        menu.defText = u"Hello";
        menu.look.red = 0;
        menu.textArea.left = 150;
        menu.textArea.top = 20;
        menu.textArea.right = 300;
        menu.textArea.bottom = 100;
        menu.animation = 13; // spill out, bottom up
        for (std::size_t i = 0; i < menu.buttons.size(); ++i)
            menu.buttons[i] = MenuButton{ToCore(QStringLiteral("B%1").arg(i)), u"", 0, u"%CD%", {}};
    });
}

} // namespace

class LumotoolTest : public QObject {
    Q_OBJECT

  private slots:
    // QtTest calls this before each test function and before each data row, so no row sees files
    // left by another.
    void init()
    {
        // Assigning a new directory destroys the old one, which removes its folder from disk.
        m_dir = std::make_unique<QTemporaryDir>();
        QDir(m_dir->path()).mkpath(QStringLiteral("menu"));
        QImage background(320, 200, QImage::Format_RGB32);
        background.fill(Qt::darkCyan);
        background.save(path(QStringLiteral("back.bmp")), "BMP");
        write(FixtureMenu());
    }

    void dumpsTheFileAndWhatThePlayerHolds()
    {
        const ToolRun run = Lumotool({QStringLiteral("dump"), path(QStringLiteral("lumorun.ini"))});
        QCOMPARE(run.exitCode, 0);
        const QJsonObject json = QJsonDocument::fromJson(run.out).object();
        const QJsonObject file = json[QStringLiteral("file")].toObject();
        const QJsonObject player = json[QStringLiteral("player")].toObject();
        QCOMPARE(file[QStringLiteral("caption")].toString(), QStringLiteral("Fixture"));
        // QCOMPARE on doubles allows a relative difference of about 1e-12; 127 / 15 is some 3e-7
        // away from 8.466667, so this passes only with the rounded value from the file.
        QCOMPARE(file[QStringLiteral("bTop")].toDouble(), 8.466667);
        QCOMPARE(file[QStringLiteral("buttons")].toArray().size(), 3);
        QCOMPARE(
            file[QStringLiteral("buttons")].toArray()[0].toObject()[QStringLiteral("argument")].toString(),
            QStringLiteral("%CD%"));
        QCOMPARE(player[QStringLiteral("twipp")].toInt(), 15);
        QCOMPARE(player[QStringLiteral("animr")].toInt(), 6);
        QCOMPARE(player[QStringLiteral("loadOrd")].toInt(), 1);
        // The fraction of the first button's top is lost when it is read: 8 pixels, 120 twips.
        const QJsonArray buttons = player[QStringLiteral("buttons")].toArray();
        QCOMPARE(buttons[0].toObject()[QStringLiteral("top")].toInt(), 120);
        // Buttons lie 24 pixels apart, the height of 20 plus the gap of 4, so the third is at 120
        // + 720 = 840 twips.
        QCOMPARE(buttons[2].toObject()[QStringLiteral("top")].toInt(), 120 + 2 * 24 * 15);
        QCOMPARE(buttons[2].toObject()[QStringLiteral("width")].toInt(), 1500);
        const QJsonObject window = player[QStringLiteral("window")].toObject();
        // The window is centred: 1024 - 320 leaves 704, half of it is 352 pixels, or 5280 twips.
        QCOMPARE(window[QStringLiteral("left")].toInt(), (1024 - 320) / 2 * 15);
        QCOMPARE(window[QStringLiteral("width")].toInt(), 320 * 15);
        QCOMPARE(player[QStringLiteral("textArea")].toObject()[QStringLiteral("width")].toInt(), 150 * 15);
        QCOMPARE(player[QStringLiteral("minExit")].toObject()[QStringLiteral("left")].toInt(), 280 * 15);
        // The key has to be there with a JSON null: a missing key would give an undefined value,
        // for which isNull() is false.
        QVERIFY(player[QStringLiteral("message")].isNull());

        // Both options enter the result: (800 - 320) / 2 = 240 pixels, at 12 twips each 2880.
        const ToolRun other = Lumotool({QStringLiteral("dump"), path(QStringLiteral("lumorun.ini")),
                                        "--twipp", "12", "--screen", "800x600"});
        const QJsonObject otherWindow =
            QJsonDocument::fromJson(other.out).object()["player"].toObject()["window"].toObject();
        QCOMPARE(otherWindow["left"].toInt(), (800 - 320) / 2 * 12);
    }

    void exitCodesTellRefusalsAndUsageErrors_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message");
        // A placeholder, because init() makes a new directory for each row after this function has
        // run; a path built here would not name that row's menu.
        const QString menu = QStringLiteral("MENU");
        // Refusals exit with 1 and carry a message, usage errors with 2; an empty message means
        // that the test does not look for one.
        QTest::newRow("missing file")
            << QStringList{"dump", "gone.ini"} << 1 << QStringLiteral("That INI File does not exist...");
        QTest::newRow("wrong header")
            << QStringList{"dump", "old.ini"} << 1 << QStringLiteral("Incorrect INI Version. Exiting...");
        QTest::newRow("no command") << QStringList{} << 2 << QString();
        QTest::newRow("unknown command") << QStringList{"show", menu} << 2 << QString();
        QTest::newRow("bad twipp") << QStringList{"dump", menu, "--twipp", "zero"} << 2 << QString();
        QTest::newRow("render without output") << QStringList{"render", menu} << 2 << QString();
        for (const char *scale : {"0.5", "5", "one", ""})
            QTest::newRow(qPrintable(QStringLiteral("render at scale '%1'").arg(scale)))
                << QStringList{"render", menu, "-o", "x.png", "--scale", scale} << 2 << QString();
    }
    void exitCodesTellRefusalsAndUsageErrors()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, message);
        QFile old(path(QStringLiteral("old.ini")));
        old.open(QIODevice::WriteOnly);
        old.write("Lumora Programmer Menu Definition File. Version: 3.0.0\r\n");
        old.close();
        for (QString &a : arguments) {
            if (a.endsWith(QLatin1String(".ini")))
                a = path(a);
            // This has to follow the .ini test: the path put in here ends in .ini itself and would
            // get the folder put in front a second time.
            if (a == QLatin1String("MENU"))
                a = path(QStringLiteral("lumorun.ini"));
        }
        const ToolRun run = Lumotool(arguments);
        QCOMPARE(run.exitCode, exitCode);
        if (!message.isEmpty())
            QCOMPARE(QJsonDocument::fromJson(run.out).object()["player"].toObject()["message"].toString(),
                     message);
    }

    void rendersTheMenuAsThePlayerShowsIt()
    {
        const QString png = m_dir->filePath(QStringLiteral("menu.png"));
        QCOMPARE(Lumotool({"render", path(QStringLiteral("lumorun.ini")), "-o", png}).exitCode, 0);
        const QImage image(png);
        QCOMPARE(image.size(), QSize(320, 200));
        QCOMPARE(image.pixelColor(300, 190).rgb(), QColor(Qt::darkCyan).rgb()); // background
        // The first button starts at (10, 8) and is 100 x 20, so (60, 18) is its centre.
        QVERIFY(image.pixelColor(60, 18) != QColor(Qt::darkCyan));              // a button at its target
        QVERIFY(image.pixelColor(288, 8) != QColor(Qt::darkCyan));              // the control
    }

    // The picture of a screen at that scale, whatever scale the desktop has: the design's size
    // times it, the parts at their places scaled.
    void rendersAtTheScaleAskedFor_data()
    {
        QTest::addColumn<QString>("scale");
        QTest::addColumn<QByteArray>("desktopScale");
        QTest::addColumn<QSize>("size");
        QTest::newRow("1.25") << "1.25" << QByteArray() << QSize(400, 250);
        QTest::newRow("2") << "2" << QByteArray() << QSize(640, 400);
        QTest::newRow("1, on a desktop at 2") << "1" << QByteArray("2") << QSize(320, 200);
    }
    void rendersAtTheScaleAskedFor()
    {
        QFETCH(QString, scale);
        QFETCH(QByteArray, desktopScale);
        QFETCH(QSize, size);
        const QString png = m_dir->filePath(QStringLiteral("scaled.png"));
        // Set in the test's own environment, which the tool inherits when it starts.
        if (!desktopScale.isEmpty())
            qputenv("QT_SCALE_FACTOR", desktopScale);
        const ToolRun run =
            Lumotool({"render", path(QStringLiteral("lumorun.ini")), "-o", png, "--scale", scale});
        // Cleared before the first check, since a failing QCOMPARE returns at once and would leave
        // the variable set for the later tests.
        qunsetenv("QT_SCALE_FACTOR");
        QCOMPARE(run.exitCode, 0);
        const QImage image(png);
        QCOMPARE(image.size(), size);
        const double s = scale.toDouble();
        // The unscaled test points are multiplied and cut to whole pixels: at 1.25, (300, 190)
        // becomes (375, 237).
        QCOMPARE(image.pixelColor(int(300 * s), int(190 * s)).rgb(), QColor(Qt::darkCyan).rgb());
        QVERIFY(image.pixelColor(int(60 * s), int(18 * s)) != QColor(Qt::darkCyan));
    }

    // A disk that fills up while the image is written: the file size limit stands in for it.
    void aRenderThatCannotBeWrittenWholeFailsAndKeepsTheOldFile_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<qint64>("sizeLimit"); // bytes; 0: none
        QTest::newRow("the disk fills up") << "menu.png" << qint64(100);
        QTest::newRow("no such folder") << "gone/menu.png" << qint64(0);
    }
    void aRenderThatCannotBeWrittenWholeFailsAndKeepsTheOldFile()
    {
        QFETCH(QString, target);
        QFETCH(qint64, sizeLimit);
        const QString png = m_dir->filePath(target);
        QFile old(png);
        // With "gone/menu.png" this open fails, as the folder does not exist; that row then has no
        // old file, and the checks at the end allow for it.
        if (old.open(QIODevice::WriteOnly))
            old.write("the old image");
        old.close();
        QProcess process;
        // Runs in the child between fork and exec, so the limit holds for the tool and not for the
        // test process.
        process.setChildProcessModifier([sizeLimit] {
            if (sizeLimit > 0) {
                const rlimit limit{rlim_t(sizeLimit), rlim_t(sizeLimit)};
                setrlimit(RLIMIT_FSIZE, &limit);
                // The default action of SIGXFSZ ends the process; an ignored signal stays ignored
                // across exec, so the tool sees a failed write instead.
                signal(SIGXFSZ, SIG_IGN); // a write past the limit fails as on a full disk
            }
        });
        process.start(QStringLiteral(LUMORA_BINARY_DIR "/tools/lumotool"),
                      {"render", path(QStringLiteral("lumorun.ini")), "-o", png});
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 1);
        QVERIFY(
            process.readAllStandardError().contains("lumotool: cannot write " + png.toLocal8Bit() + ": "));
        if (QFile::exists(png)) {
            QFile kept(png);
            QVERIFY(kept.open(QIODevice::ReadOnly));
            QCOMPARE(kept.readAll(), QByteArray("the old image"));
        }
        // The menu and its bitmap lie in the "menu" folder, so the old image is the one file
        // expected here. Hidden files are listed too, which would show a temporary file left
        // behind. A folder that does not exist lists as empty.
        QCOMPARE(QDir(QFileInfo(png).path()).entryList(QDir::Files | QDir::Hidden).size(),
                 QFile::exists(png) ? 1 : 0);
    }

    void refusesAProgramFolderThatNoDosPathNames()
    {
        // On a Unix file system the backslash is an ordinary character, so this is one folder
        // named "menu\old" beside "menu".
        const QString folder = m_dir->filePath(QStringLiteral("menu\\old"));
        QVERIFY(QDir().mkpath(folder));
        // The same file is accepted from "menu", so the refusal comes from the folder's name
        // alone.
        QVERIFY(QFile::copy(path(QStringLiteral("lumorun.ini")), folder + QStringLiteral("/lumorun.ini")));
        const ToolRun run = Lumotool({"dump", folder + QStringLiteral("/lumorun.ini")});
        QCOMPARE(run.exitCode, 1);
        const QString message =
            QJsonDocument::fromJson(run.out).object()["player"].toObject()["message"].toString();
        QVERIFY2(message.startsWith(
                     QStringLiteral("This Software cannot run from a folder whose name holds a backslash")),
                 qPrintable(message));
    }

    void printsEveryStepOfTheEntryAnimation()
    {
        const ToolRun run = Lumotool({"steps", path(QStringLiteral("lumorun.ini"))});
        QCOMPARE(run.exitCode, 0);
        QList<QJsonObject> moves;
        for (const QByteArray &line : run.out.split('\n')) {
            if (!line.isEmpty())
                moves.append(QJsonDocument::fromJson(line).object());
        }
        // Three buttons parked and three placed would already make six moves, so more than six
        // means steps in between.
        QVERIFY(moves.size() > 6);
        // Parked just outside the top-right corner first, the last button entering first.
        QCOMPARE(moves[0]["left"].toInt(), 320 * 15);
        QCOMPARE(moves[0]["top"].toInt(), -20 * 15);
        // The first three moves park the three buttons, so index 3 is the first step of the entry.
        QCOMPARE(moves[3]["button"].toInt(), 2);
        const QJsonObject last = moves.last();
        QCOMPARE(last["button"].toInt(), 0);
        QCOMPARE(last["top"].toInt(), 120);
        QCOMPARE(last["left"].toInt(), 150);
    }

  private:
    // Names are taken inside the "menu" folder; tests that write pictures use m_dir directly,
    // which keeps their output apart from the input.
    QString path(const QString &name) const { return m_dir->filePath(QStringLiteral("menu/") + name); }
    void write(const MenuDefinition &menu)
    {
        // A failing QVERIFY returns from this helper alone, but QtTest marks the test as failed
        // and does not run the test function after a failed init().
        QVERIFY(SaveMenuDefinition(menu, Writer::Programmer, path(QStringLiteral("lumorun.ini"))));
    }

    std::unique_ptr<QTemporaryDir> m_dir;
};

QTEST_MAIN(LumotoolTest)
#include "test_lumotool.moc"
