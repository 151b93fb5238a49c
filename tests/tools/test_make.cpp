// lumotool make: the wizard's Finish from a file of answers, as scripts call it.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "../core/support_bitmaps.h"
#include "tests/support/tinydisk.h"

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

// The defaults are what make() returns when it cannot write the answers file: -1 equals none of
// the exit codes the tests expect.
struct Run {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// A file that cannot be opened reads as empty, the same as an empty file.
QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Opening for writing truncates, so older content is gone; the result is true when write() took
// every byte.
bool WriteAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The three buttons of the wizard's first layout case, with the bitmap given as `background`.
QJsonObject ThreeButtons(const QString &background)
{
    // The exit flag comes in three forms, as the number 1, left out, and as false; the description
    // holds CR LF while the default text holds a bare LF. The reference menu in the test data
    // belongs to these answers and a 640 x 480 background, so a change here needs a new reference.
    return QJsonObject{
        {"caption", "Demo"},
        {"background", background},
        {"buttons", QJsonArray{QJsonObject{{"caption", "&Start"},
                                           {"command", "\\install\\setup.exe"},
                                           {"exitFlag", 1},
                                           {"description", "Runs setup\r\nnow"}},
                               QJsonObject{{"caption", "&Readme"}, {"command", "\\docs\\readme.txt"}},
                               QJsonObject{{"caption", "E&xit"}, {"exitFlag", false}}}},
        {"gap", 5},
        {"width", 100},
        {"height", 25},
        {"defaultText", "Welcome\nHave fun"},
    };
}

} // namespace

class TestMake : public QObject {
    Q_OBJECT

  private slots:
    // Runs before each test function and each data row. "program" starts empty, which lets the
    // tests list it to prove that nothing was written; "pictures" holds what is copied from.
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(QDir(m_dir->path()).mkpath("program"));
        QVERIFY(QDir(m_dir->path()).mkpath("pictures"));
        QImage image(640, 480, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        QVERIFY(image.save(path("pictures/back.bmp"), "BMP"));
    }

    void makesWhatFinishWrites()
    {
        QVERIFY(WriteAll(path("program/back.bmp"), "an older bitmap of that name"));
        const Run run = make(ThreeButtons(path("pictures/back.bmp")));
        QCOMPARE(run.exitCode, 0);
        const QJsonObject printed = QJsonDocument::fromJson(run.out).object();
        // The whole object is compared, so a key added to or missing from the output fails here
        // too.
        QCOMPARE(printed, (QJsonObject{{"file", path("program/lumorun.ini")},
                                       {"copied", true},
                                       {"gap", 5},
                                       {"gapReduced", false},
                                       {"messages", QJsonArray{"Menu successfully created and saved."}}}));
        QCOMPARE(ReadAll(path("program/lumorun.ini")), ReadAll(LUMORA_TEST_DATA "/wizard/finish640x480.ini"));
        QCOMPARE(ReadAll(path("program/back.bmp")), ReadAll(path("pictures/back.bmp")));
        // Hidden entries are listed as well, so a temporary file left by the copy or the save
        // would show.
        QCOMPARE(QDir(path("program")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 (QStringList{"back.bmp", "lumorun.ini"}));
    }

    // The player shows the menu with the parts where Finish put them, and the editor opens it
    // with every setting as written.
    void thePlayerAndTheEditorReadWhatWasMade()
    {
        QCOMPARE(make(ThreeButtons(path("pictures/back.bmp"))).exitCode, 0);
        const Run player = lumotool({"dump", path("program/lumorun.ini"), "--twipp", "15"});
        QCOMPARE(player.exitCode, 0);
        const QJsonObject shown = QJsonDocument::fromJson(player.out).object()["player"].toObject();
        const QJsonArray buttons = shown["buttons"].toArray();
        QCOMPARE(buttons.size(), 3);
        for (int i = 0; i < 3; ++i) {
            // The column is 3 * 25 + 2 * 5 = 85 pixels high and ends 16 above the bottom edge: 480
            // - 16 - 85 = 379. Across, 640 - 16 - 100 = 524.
            QCOMPARE(buttons[i]["top"].toInt(), (379 + i * (25 + 5)) * 15);
            QCOMPARE(buttons[i]["left"].toInt(), 524 * 15);
        }
        // The text area keeps 16 pixels on each side: it ends at 524 - 16 = 508 before the buttons
        // and at 480 - 16 = 464 above the bottom edge, giving 7380 x 6720 twips.
        QCOMPARE(shown["textArea"].toObject(), (QJsonObject{{"left", 16 * 15},
                                                            {"top", 16 * 15},
                                                            {"width", (508 - 16) * 15},
                                                            {"height", (464 - 16) * 15}}));
        QCOMPARE(shown["minExit"].toObject(), (QJsonObject{{"left", 592 * 15}, {"top", 8 * 15}}));

        const Run editor = lumotool({"dump", "--as", "editor", path("program/lumorun.ini"), "--twipp", "15"});
        QCOMPARE(editor.exitCode, 0);
        const QJsonObject opened = QJsonDocument::fromJson(editor.out).object();
        const QJsonObject settings = opened["settings"].toObject();
        QCOMPARE(settings["caption"], QJsonValue("Demo"));
        QCOMPARE(settings["buttonCount"], QJsonValue(3));
        QCOMPARE(settings["gap"], QJsonValue(5));
        QCOMPARE(settings["width"], QJsonValue(100));
        QCOMPARE(settings["height"], QJsonValue(25));
        QCOMPARE(opened["buttons"][0]["description"], QJsonValue("Runs setup\r\nnow"));
        QCOMPARE(opened["buttons"][0]["exitFlag"], QJsonValue(1));
    }

    // On a medium whose targets are there, the check finds nothing wrong with what was made.
    void theMediumCheckFindsNoErrorInWhatWasMade()
    {
        // The temporary directory plays the root of the medium, with the menu in "program", so the
        // command \install\setup.exe has to be found at install/setup.exe.
        QVERIFY(QDir(m_dir->path()).mkpath("install") && QDir(m_dir->path()).mkpath("docs"));
        for (const char *file : {"autorun.inf", "install/setup.exe", "docs/readme.txt"}) {
            QFile made(path(file));
            QVERIFY(made.open(QIODevice::WriteOnly));
            made.write(QByteArray(file) == "autorun.inf" ? "[autorun]\r\nopen=program\\lumorun.exe\r\n"
                                                         : "x");
        }
        QCOMPARE(make(ThreeButtons(path("pictures/back.bmp"))).exitCode, 0);
        const Run check = lumotool({"check", path("program"), "--json"});
        QVERIFY2(check.exitCode == 0, check.out.constData());
        const QJsonArray problems = QJsonDocument::fromJson(check.out).object()["problems"].toArray();
        for (const QJsonValue &problem : problems)
            QVERIFY2(problem["severity"].toString() != "error", qPrintable(problem["message"].toString()));
    }

    // A relative background is taken from the current folder; one already in the program
    // directory is not copied, and ten tall buttons lose gap.
    void aLoweredGapAndNoCopy()
    {
        // The source and the target are then the same file, as the tool runs with "program" as its
        // current folder.
        QVERIFY(QFile::copy(path("pictures/back.bmp"), path("program/back.bmp")));
        QJsonObject answers = ThreeButtons("back.bmp");
        QJsonArray buttons;
        // Ten buttons of 45 need 450 pixels; with nine gaps of 5 that is 495, more than the 480 of
        // the background. At the expected gap of 1 it is 459.
        for (int i = 0; i < 10; ++i)
            buttons.append(QJsonObject{{"caption", QStringLiteral("B%1").arg(i)}});
        answers["buttons"] = buttons;
        answers["height"] = 45;
        answers["fileName"] = "lumoten.ini";
        const Run run = make(answers, path("program"));
        QCOMPARE(run.exitCode, 0);
        const QJsonObject printed = QJsonDocument::fromJson(run.out).object();
        QCOMPARE(printed["copied"], QJsonValue(false));
        QCOMPARE(printed["gap"], QJsonValue(1));
        QCOMPARE(printed["gapReduced"], QJsonValue(true));
        QCOMPARE(printed["messages"].toArray().size(), 2);
        QVERIFY(printed["messages"][0].toString().startsWith("Gap between buttons has been reduced\n"));
        const QList<QByteArray> lines = ReadAll(path("program/lumoten.ini")).split('\n');
        // Splitting at LF leaves the CR on each line. Index 4 holds the lowered gap; the 5 at
        // index 7 equals 464 - 459, the bottom edge of the column less its height.
        QCOMPARE(lines.value(4), QByteArray("1\r"));
        QCOMPARE(lines.value(7), QByteArray("5\r"));
    }

    // Keys left out keep the wizard's start values: 57 x 21, size 10, black.
    void missingKeysTakeTheStartValues()
    {
        const Run run = make(QJsonObject{{"background", path("pictures/back.bmp")},
                                         {"buttons", QJsonArray{QJsonObject{{"caption", "A"}}}}});
        QCOMPARE(run.exitCode, 0);
        const QList<QByteArray> lines = ReadAll(path("program/lumorun.ini")).split('\n');
        // The first entry is a filler for the header line, which the loop skips by starting at 1.
        // The empty second entry is the caption that was left out.
        const QList<QByteArray> expected{"", "", "back.bmp", "0", "0", "57", "21"};
        for (int i = 1; i < expected.size(); ++i)
            QCOMPARE(lines.value(i), expected[i] + '\r');
        QCOMPARE(lines.value(13), QByteArray("10\r"));
        QCOMPARE(lines.mid(17, 3), (QList<QByteArray>{"0\r", "0\r", "0\r"}));
        QCOMPARE(lines.size(), 25 + 5 + 3 + 1);
    }

    void badAnswersAreUsageErrors_data()
    {
        QTest::addColumn<QByteArray>("answers");
        QTest::addColumn<QString>("named");
        const auto row = [](const char *name, const QByteArray &json, const char *key) {
            QTest::newRow(name) << json << QString::fromLatin1(key);
        };
        row("not JSON", "{\"caption\": ", "not valid JSON");
        row("not an object", "[1, 2]", "one JSON object");
        row("unknown key", "{\"color\": [1, 2, 3]}", "color");
        row("caption a number", "{\"caption\": 5}", "caption");
        row("background true", "{\"background\": true}", "background");
        row("displayPos a string", "{\"displayPos\": \"1\"}", "displayPos");
        // A JSON number all the same, so the type alone is not enough: it has to be whole.
        row("displayPos a fraction", "{\"displayPos\": 1.5}", "displayPos");
        row("displayPos 5", "{\"displayPos\": 5}", "displayPos must be from 0 to 4");
        row("buttons an object", "{\"buttons\": {}}", "buttons");
        row("a button a string", "{\"buttons\": [\"x\"]}", "buttons[0]");
        row("button caption a number", "{\"buttons\": [{\"caption\": 1}]}", "buttons[0].caption");
        // The empty button before it shows that these messages count from 0 and that a missing
        // caption is not what gets reported here.
        row("exitFlag 2", "{\"buttons\": [{}, {\"exitFlag\": 2}]}", "buttons[1].exitFlag");
        row("exitFlag a string", "{\"buttons\": [{\"exitFlag\": \"1\"}]}", "buttons[0].exitFlag");
        row("unknown button key", "{\"buttons\": [{\"argument\": \"x\"}]}", "buttons[0].argument");
        // A boolean has to be true or false here: 1 is refused, and so is 0 for underline, while
        // exitFlag takes both numbers and booleans.
        row("vertical a number", "{\"vertical\": 1}", "vertical");
        // The rows for gap, width, height and fontSize lie one step outside either limit: 0 to 100
        // allows neither -1 nor 101.
        row("gap 101", "{\"gap\": 101}", "gap must be from 0 to 100");
        row("gap -1", "{\"gap\": -1}", "gap");
        row("width 19", "{\"width\": 19}", "width must be from 20 to 220");
        row("width 221", "{\"width\": 221}", "width");
        row("height 14", "{\"height\": 14}", "height must be from 15 to 100");
        row("height 101", "{\"height\": 101}", "height");
        row("defaultText an array", "{\"defaultText\": []}", "defaultText");
        row("fontSize 3", "{\"fontSize\": 3}", "fontSize must be from 4 to 72");
        row("fontSize 73", "{\"fontSize\": 73}", "fontSize");
        row("bold a string", "{\"bold\": \"yes\"}", "bold");
        row("italic null", "{\"italic\": null}", "italic");
        row("underline 0", "{\"underline\": 0}", "underline");
        row("colour of two", "{\"colour\": [1, 2]}", "colour");
        row("colour 256", "{\"colour\": [0, 0, 256]}", "colour[2] must be from 0 to 255");
        row("colour a word", "{\"colour\": \"red\"}", "colour");
        row("fileName a number", "{\"fileName\": 0}", "fileName");
        QByteArray many = "{\"buttons\": [";
        for (int i = 0; i < 21; ++i)
            many += QByteArray(i ? "," : "") + "{\"caption\": \"B\"}";
        row("21 buttons", many + "]}", "at most 20");
        row("no button", "{\"buttons\": []}", "buttons holds no button; a menu has 1 to 20");
    }
    void badAnswersAreUsageErrors()
    {
        QFETCH(QByteArray, answers);
        QFETCH(QString, named);
        // The answers go in as raw bytes, since some rows are not valid JSON and could not be
        // built as a QJsonObject. None of the rows gives a usable background either, so exit 2
        // instead of 1 shows that these errors come before the search for the image.
        const Run run = make(answers);
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(QString::fromUtf8(run.err).contains(named), run.err.constData());
        // A usage error prints nothing on stdout, while a refusal prints its JSON with the
        // messages.
        QVERIFY(run.out.isEmpty());
        QCOMPARE(QDir(path("program")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList());
    }

    void badArgumentsAreUsageErrors()
    {
        QFile answers(path("answers.json"));
        QVERIFY(answers.open(QIODevice::WriteOnly));
        answers.write("{}");
        answers.close();
        // In turn: no target, no answers file, a target that does not exist, answers that do not
        // exist, a folder given as the answers, and --twipp, which dump takes but make does not.
        for (const QStringList &arguments :
             {QStringList{"make", path("answers.json")}, QStringList{"make", "--into", path("program")},
              QStringList{"make", path("answers.json"), "--into", path("nowhere")},
              QStringList{"make", path("none.json"), "--into", path("program")},
              QStringList{"make", path("program"), "--into", path("program")},
              QStringList{"make", path("answers.json"), "--into", path("program"), "--twipp", "15"}})
            QCOMPARE(lumotool(arguments).exitCode, 2);
    }

    // The wizard's refusals: exit 1, the message on stderr and in the printed messages, no menu.
    void refusalsWriteNoMenu_data()
    {
        // Paths are relative in the rows, since the directory of the row does not exist yet; the
        // test puts it in front.
        QTest::addColumn<QString>("background");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("message");
        const QString notFound = QStringLiteral("Background Image Not Found.");
        QTest::newRow("none given") << ""
                                    << "lumorun.ini" << notFound;
        QTest::newRow("missing") << "pictures/gone.bmp"
                                 << "lumorun.ini" << notFound;
        QTest::newRow("a folder") << "pictures"
                                  << "lumorun.ini" << notFound;
        QTest::newRow("a pipe") << "pipe.bmp"
                                << "lumorun.ini" << notFound;
        // The name would lead out of the program directory, into the folder above; the last check
        // of the test looks there.
        QTest::newRow("a path as the file name")
            << "pictures/back.bmp"
            << "../lumorun.ini"
            << "Unable to write, please check filename entered and try again";
        const QString notForWindows = QStringLiteral("The Windows player cannot show the background image");
        QTest::newRow("a PNG") << "pictures/back.png"
                               << "lumorun.ini" << notForWindows + " back.png: it is a PNG file.";
        // The content decides, not the name's ending.
        QTest::newRow("a PNG named .bmp") << "pictures/png.bmp"
                                          << "lumorun.ini" << notForWindows + " png.bmp: it is a PNG file.";
        QTest::newRow("32 bits in a core header") << "pictures/core32.bmp"
                                                  << "lumorun.ini" << notForWindows;
        QTest::newRow("100 MB that is no bitmap") << "big.bmp"
                                                  << "lumorun.ini" << notForWindows + " big.bmp";
    }
    void refusalsWriteNoMenu()
    {
        QFETCH(QString, background);
        QFETCH(QString, fileName);
        QFETCH(QString, message);
        // Opening a pipe for reading blocks until something opens it for writing, and nothing
        // does; a tool that opened it plainly would hang until the time limit instead of
        // answering.
        QVERIFY(mkfifo(QFile::encodeName(path("pipe.bmp")).constData(), 0600) == 0);
        QFile big(path("big.bmp"));
        QVERIFY(big.open(QIODevice::WriteOnly));
        big.write("BM");
        // Grows the file with zero bytes after "BM", so it has a bitmap's first two bytes and no
        // usable header.
        QVERIFY(big.resize(100 * 1024 * 1024));
        big.close();
        QImage image(64, 48, QImage::Format_RGB32);
        image.fill(Qt::red);
        // The format given to save() wins over the ending, so png.bmp holds a PNG file.
        QVERIFY(image.save(path("pictures/back.png"), "PNG") && image.save(path("pictures/png.bmp"), "PNG"));
        // Starts from the shared paletted bitmap and changes the header to the 12-byte core form
        // with 32 bits a pixel and no palette.
        lumora::testing::BmpParts core32 = lumora::testing::PalettedBmp();
        core32.headerSize = 12;
        core32.bits = 32;
        core32.palette = 0;
        core32.pixels = std::string(24, '\0');
        WriteAll(path("pictures/core32.bmp"), QByteArray::fromStdString(lumora::testing::BmpBytes(core32)));
        // path() of an empty string would name the temporary directory, so the row without a
        // background passes the empty string on unchanged.
        QJsonObject answers = ThreeButtons(background.isEmpty() ? QString() : path(background));
        answers["fileName"] = fileName;
        const Run run = make(answers);
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(QString::fromUtf8(run.err).contains(message), run.err.constData());
        const QJsonObject printed = QJsonDocument::fromJson(run.out).object();
        QVERIFY(printed["messages"][0].toString().contains(message));
        QCOMPARE(printed["copied"], QJsonValue(false));
        QCOMPARE(QDir(path("program")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList());
        // Where "../lumorun.ini" would have ended up.
        QVERIFY(!QFile::exists(path("lumorun.ini")));
    }

    // The disk fills during the copy (a file size limit stands in for it): the older bitmap of
    // that name stays whole, no menu is written, and the message says why.
    void aFullDiskDuringTheCopy()
    {
        QFile older(path("program/back.bmp"));
        QVERIFY(older.open(QIODevice::WriteOnly));
        older.write("the older bitmap");
        older.close();
        QFile answers(path("answers.json"));
        QVERIFY(answers.open(QIODevice::WriteOnly));
        answers.write(QJsonDocument(ThreeButtons(path("pictures/back.bmp"))).toJson());
        answers.close();
        // Started directly and not through make(), which has no way to set limits in the child.
        QProcess process;
        process.setChildProcessModifier([] {
            // 64 KiB is far below the bitmap, whose 640 x 480 pixels take 921600 bytes even at 3
            // bytes each, and far above the small menu file, so it is the copy that fails.
            const rlimit limit{rlim_t(64 * 1024), rlim_t(64 * 1024)};
            setrlimit(RLIMIT_FSIZE, &limit);
            // Otherwise the signal would end the tool before it could report the error; the
            // setting survives exec.
            signal(SIGXFSZ, SIG_IGN); // a write past the limit fails as on a full disk
        });
        process.start(QStringLiteral(LUMORA_BINARY_DIR "/tools/lumotool"),
                      {"make", path("answers.json"), "--into", path("program")});
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitCode(), 1);
        QVERIFY(process.readAllStandardError().contains("could not be copied"));
        QCOMPARE(ReadAll(path("program/back.bmp")), QByteArray("the older bitmap"));
        QCOMPARE(QDir(path("program")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{"back.bmp"});
    }

    // What the player would show otherwise than Finish says is refused, as the wizard refuses it:
    // exit 1, its message, nothing written.
    void answersThePlayerWouldShowOtherwise_data()
    {
        QTest::addColumn<QJsonObject>("answers");
        QTest::addColumn<QString>("message");
        // The background is left empty in the rows and filled in by the test, as the directory
        // changes with each row.
        QJsonObject emptyCaption = ThreeButtons(QString());
        QJsonArray buttons = emptyCaption["buttons"].toArray();
        buttons[1] = QJsonObject{{"caption", ""}, {"command", "\\docs\\readme.txt"}};
        emptyCaption["buttons"] = buttons;
        // Index 1 is button 2: the refusals count from 1, the usage errors from 0.
        QTest::newRow("an empty caption before further buttons") << emptyCaption << "Button 2 has no caption";
        QTest::newRow("the one button without a caption")
            << QJsonObject{{"buttons", QJsonArray{QJsonObject{}}}} << "Button 1 has no caption";
        QJsonObject outside = ThreeButtons(QString());
        buttons = outside["buttons"].toArray();
        // Each character that cannot be stored is named once, in order of appearance: the second λ
        // is missing from the expected list, and so are the euro sign and the Latin letters, which
        // can be stored.
        buttons[2] = QJsonObject{{"caption", "E&xit"}, {"description", QString::fromUtf8("Ελληνικά € ok")}};
        outside["buttons"] = buttons;
        QTest::newRow("Greek in a description")
            << outside
            << QString::fromUtf8("The description of button 3 holds characters that a menu file cannot "
                                 "store: Ε λ η ν ι κ ά\nThey would be written as \"?\".");
        // The emoji takes two UTF-16 units in a QString, but the message has to show it as one
        // character.
        QTest::newRow("an emoji in the menu caption")
            << QJsonObject{{"caption", QString::fromUtf8("Demo 😀")}, {"buttons", ThreeButtons({})["buttons"]}}
            << QString::fromUtf8("The menu caption holds characters that a menu file cannot store: 😀");
    }
    void answersThePlayerWouldShowOtherwise()
    {
        QFETCH(QJsonObject, answers);
        QFETCH(QString, message);
        answers["background"] = path("pictures/back.bmp");
        const Run run = make(answers);
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(QString::fromUtf8(run.err).contains(message), run.err.constData());
        QVERIFY(QString::fromUtf8(run.err).contains("No menu was written."));
        QCOMPARE(QDir(path("program")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    }

    // A disk with room for the new bitmap but not for the menu after it: neither is replaced.
    void aFullDiskKeepsBothOlderFiles()
    {
        lumora::test::TinyDisk disk;
        if (!disk.mounted())
            QSKIP("mounting a small file system is not permitted here");
        // A row of 50 pixels is 150 bytes, padded to 152; 30 rows and the 54 bytes of headers make
        // 4614, more than one page of 4096 and less than two.
        QImage image(50, 30, QImage::Format_RGB32); // two pages as a 24-bit BMP
        image.fill(Qt::darkBlue);
        QVERIFY(image.save(path("pictures/back.bmp"), "BMP"));
        QVERIFY(WriteAll(disk.filePath("back.bmp"), "the older bitmap"));
        QVERIFY(WriteAll(disk.filePath("lumorun.ini"), "the older menu"));
        QJsonObject answers = ThreeButtons(path("pictures/back.bmp"));
        QJsonArray buttons = answers["buttons"].toArray();
        // The description alone is longer than one page, so the menu needs two as well; together
        // with the bitmap that is four.
        buttons[0] = QJsonObject{{"caption", "&Start"}, {"description", QString(5000, 'd')}}; // two pages
        answers["buttons"] = buttons;
        // Room for two pages of 4096: the new bitmap takes both, and nothing is left for the menu.
        QVERIFY(disk.leaveRoom(2 * 4096));

        // The overload with raw bytes is used because it takes the target; the answers file itself
        // stays in the temporary directory and uses no room on the small disk.
        const Run run = make(QJsonDocument(answers).toJson(), QString(), disk.path());
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains("Unable to write, please check filename entered and try again"), run.err);
        // The copy itself had room, yet it must not count, since the older bitmap has to stay when
        // the menu fails.
        QCOMPARE(QJsonDocument::fromJson(run.out).object()["copied"], QJsonValue(false));
        QCOMPARE(ReadAll(disk.filePath("back.bmp")), QByteArray("the older bitmap"));
        QCOMPARE(ReadAll(disk.filePath("lumorun.ini")), QByteArray("the older menu"));
        QCOMPARE(QDir(disk.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 (QStringList{"back.bmp", "filler", "lumorun.ini"}));
    }

    // A link found in the program directory is replaced by the file; what it named is untouched.
    void linksInTheProgramDirectoryAreReplaced()
    {
        QVERIFY(QDir(m_dir->path()).mkpath("outside"));
        QVERIFY(WriteAll(path("outside/victim.ini"), "victim menu"));
        QVERIFY(WriteAll(path("outside/victim.bmp"), "victim bitmap"));
        QVERIFY(QFile::link(path("outside/victim.ini"), path("program/lumorun.ini")));
        QVERIFY(QFile::link(path("outside/victim.bmp"), path("program/back.bmp")));
        // Writing through this link would create outside/nowhere, which the test checks for below.
        QVERIFY(QFile::link(path("outside/nowhere"), path("program/lumo_02.ini"))); // dangling

        QCOMPARE(make(ThreeButtons(path("pictures/back.bmp"))).exitCode, 0);
        QJsonObject sub = ThreeButtons(path("pictures/back.bmp"));
        sub["fileName"] = "lumo_02.ini";
        QCOMPARE(make(sub).exitCode, 0);

        QCOMPARE(ReadAll(path("outside/victim.ini")), QByteArray("victim menu"));
        QCOMPARE(ReadAll(path("outside/victim.bmp")), QByteArray("victim bitmap"));
        QVERIFY(!QFile::exists(path("outside/nowhere")));
        for (const char *name : {"program/lumorun.ini", "program/back.bmp", "program/lumo_02.ini"}) {
            // isFile() follows links, so isSymLink() has to be asked as well.
            QVERIFY2(!QFileInfo(path(name)).isSymLink() && QFileInfo(path(name)).isFile(), name);
        }
        QCOMPARE(ReadAll(path("program/lumorun.ini")), ReadAll(LUMORA_TEST_DATA "/wizard/finish640x480.ini"));
        QCOMPARE(ReadAll(path("program/back.bmp")), ReadAll(path("pictures/back.bmp")));
        QCOMPARE(QDir(path("outside")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 (QStringList{"victim.bmp", "victim.ini"}));
    }

  private:
    // Relative to the temporary directory itself, not to "program".
    QString path(const QString &relative) const { return m_dir->filePath(relative); }

    Run lumotool(const QStringList &arguments, const QString &workingDirectory = QString())
    {
        QProcess process;
        // Without a working directory the tool inherits the test's own.
        if (!workingDirectory.isEmpty())
            process.setWorkingDirectory(workingDirectory);
        process.start(QStringLiteral(LUMORA_BINARY_DIR "/tools/lumotool"), arguments);
        process.waitForFinished(60000);
        return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
    }

    // Writes the answers beside "program" and not into it, so the listings of that folder show
    // what the tool made. An empty `into` stands for "program".
    Run make(const QByteArray &answers, const QString &workingDirectory = QString(),
             const QString &into = QString())
    {
        if (!WriteAll(path("answers.json"), answers))
            return {};
        return lumotool({"make", path("answers.json"), "--into", into.isEmpty() ? path("program") : into},
                        workingDirectory);
    }
    // toJson() turns the object into bytes, which selects the overload above.
    Run make(const QJsonObject &answers, const QString &workingDirectory = QString())
    {
        return make(QJsonDocument(answers).toJson(), workingDirectory);
    }

    // Null until init() has run; replacing it removes the previous directory.
    std::unique_ptr<QTemporaryDir> m_dir;
};

// No GUI application is needed: QImage works with a QCoreApplication alone.
QTEST_GUILESS_MAIN(TestMake)
#include "test_make.moc"
