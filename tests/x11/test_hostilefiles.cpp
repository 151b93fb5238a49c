/*
 * Fills a temporary menu folder with awkward entries and checks that FolderFiles and MenuSound
 * refuse or survive them. init() builds a fresh folder before each test function and each data
 * row; the test then places its entries through path() and asks folder() for a reader on them. The
 * time limit is armed in init() and lifted in cleanup(), so it spans the test body between them.
 */
#include "tests/core/support_bitmaps.h"
#include "tests/support/files.h"
#include "x11/folderfiles.h"
#include "x11/menusound.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

#include <memory>

using namespace lumora;
using namespace lumora::test;

// What a medium may hold under the names a menu gives: none of it stalls the X11 player or is
// taken for what it is not. A stall ends the test by its alarm.
class TestHostileFiles : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();
    void whatIsNoRegularFileIsNoFile_data();
    void whatIsNoRegularFileIsNoFile();
    void aHugeBackgroundIsNotReadAtAll();
    void aNameThatIsNoUtf8IsListedAndHarmsNoOther();

  private:
    QString path(const QString &relative) const { return m_dir->filePath(relative); }
    x11::FolderFiles folder() const
    {
        // The variable must be set before ProgramPlaceFromEnvironment is built on the next line,
        // since that is how the reader learns of this test's folder.
        qputenv("LUMORA_PROGRAM_DIR", path("menu").toLocal8Bit());
        return x11::FolderFiles(x11::ProgramPlaceFromEnvironment());
    }

    // Replaced in init(): dropping the old QTemporaryDir removes the previous test's folder with
    // everything in it.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestHostileFiles::init()
{
    ::alarm(60);
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QVERIFY(QDir().mkpath(path("menu")));
    QVERIFY(WriteFile(path("autorun.inf"), "[autorun]\r\n"));
}

void TestHostileFiles::cleanup()
{
    ::alarm(0);
}

void TestHostileFiles::whatIsNoRegularFileIsNoFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("a pipe") << "pipe";
    QTest::newRow("a link to a device that never ends") << "device";
    QTest::newRow("a link to itself") << "loop";
    QTest::newRow("a folder") << "folder";
}

void TestHostileFiles::whatIsNoRegularFileIsNoFile()
{
    QFETCH(QString, kind);
    for (const char *name : {"lumorun.ini", "back.bmp", "start.wav"}) {
        const QByteArray target = path("menu/").toLocal8Bit() + name;
        // Opening a pipe for reading blocks while nobody writes to it, /dev/zero never reaches an
        // end of file, and a link naming its own path fails to resolve.
        if (kind == "pipe")
            QCOMPARE(::mkfifo(target.constData(), 0600), 0);
        else if (kind == "device")
            QCOMPARE(::symlink("/dev/zero", target.constData()), 0);
        else if (kind == "loop")
            QCOMPARE(::symlink(target.constData(), target.constData()), 0);
        else
            QVERIFY(QDir().mkpath(QString::fromLocal8Bit(target)));
    }
    x11::FolderFiles files = folder();
    QVERIFY(!files.exists(u"lumorun.ini"));
    QVERIFY(!files.read(u"lumorun.ini"));
    QVERIFY(!files.loadPicture(u"back.bmp"));
    // Even the catch-all pattern must leave out the entries made above; autorun.inf lies one
    // folder higher.
    QVERIFY(files.list(u"*.*").empty());
    x11::MenuSound sound;
    int waited = 0;
    sound.play(path("menu/start.wav").toStdString(), true, [&waited] { ++waited; });
    QVERIFY2(waited < 10, qPrintable(QString::number(waited))); // not the 5 s a start may take
}

void TestHostileFiles::aHugeBackgroundIsNotReadAtAll()
{
    // 600 MB of nothing behind the headers of a picture that fits: no background is that large.
    testing::BmpParts parts = testing::TrueColourBmp();
    const std::string head = testing::BmpBytes(parts);
    QVERIFY(WriteFile(path("menu/back.bmp"), QByteArray(head.data(), qsizetype(head.size()))));
    // truncate() lengthens the file with zeros without writing them, so the case is quick to set
    // up.
    QCOMPARE(::truncate(path("menu/back.bmp").toLocal8Bit().constData(), off_t(600) * 1024 * 1024), 0);
    x11::FolderFiles files = folder();
    // The file is there, so the refusal below is not that of a missing file.
    QVERIFY(files.exists(u"back.bmp"));
    QVERIFY(!files.loadPicture(u"back.bmp"));
}

void TestHostileFiles::aNameThatIsNoUtf8IsListedAndHarmsNoOther()
{
    QVERIFY(WriteFile(QString::fromLocal8Bit(path("menu/").toLocal8Bit() + "\xff\xfe.ini"), "x"));
    QVERIFY(WriteFile(path("menu/Lumo_02.ini"), "menu"));
    x11::FolderFiles files = folder();
    // Two undecodable bytes are expected as two U+FFFD characters, listed after the other name
    // because L (U+004C) sorts lower.
    QCOMPARE(files.list(u"*.ini"), (std::vector<std::u16string>{u"Lumo_02.ini", u"\ufffd\ufffd.ini"}));
    QCOMPARE(files.read(u"LUMO_02.INI"), std::optional<std::string>("menu"));
    // The name as listed finds the file, as a listing's name should.
    QCOMPARE(files.read(u"\ufffd\ufffd.ini"), std::optional<std::string>("x"));
}

QTEST_GUILESS_MAIN(TestHostileFiles)
#include "test_hostilefiles.moc"
