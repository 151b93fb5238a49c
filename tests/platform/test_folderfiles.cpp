/*
 * Checks how a folder's files are found, listed, read and shown as pictures, using real files in
 * temporary folders. Built from a plain directory, FolderFiles accepts bare names only; built from
 * a program location, it also follows relative Windows paths on the medium. A loaded picture stays
 * in the object until another one loads, so the picture tests call loadPicture first and then look
 * at picture().
 */
#include "platform/folderfiles.h"
#include "tests/core/support_bitmaps.h"
#include "tests/support/files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdlib>
#include <cstring>

using namespace lumora;

class TestFolderFiles : public QObject {
    Q_OBJECT

  private slots:
    void namesAreLookedUpWithoutRegardToCase();
    void aNameWithAPathNamesNoFile();
    void thePlayersFolderFollowsAPathOnItsMedium();
    void pictures();
    void backgroundsShowAsWindowsShowsThem();
    void aHugeMenuFileReadsOnlyWhatTheReaderTakes();
};

void TestFolderFiles::namesAreLookedUpWithoutRegardToCase()
{
    QTemporaryDir dir;
    QFile file(dir.filePath("Lumo_02.INI"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("menu");
    file.close();
    QDir(dir.path()).mkdir("logo.bmp");
    FolderFiles folder(dir.path());
    QVERIFY(folder.exists(u"lumo_02.ini"));
    // The path carries the spelling found on disk, not the one asked for, because Linux opens
    // files by their exact name.
    QCOMPARE(folder.pathOf(u"lumo_02.ini"), dir.filePath("Lumo_02.INI"));
    QCOMPARE(folder.read(u"LUMO_02.ini"), std::optional<std::string>("menu"));
    QCOMPARE(folder.pathOf(u"new.ini"), dir.filePath("new.ini")); // a file to be made
    QVERIFY(!folder.exists(u"logo.bmp"));                         // a directory is no file
    QVERIFY(!folder.exists(u""));
    QVERIFY(!folder.read(u"missing.ini"));
    // The listing by pattern: files only, any letter case, in the listing's order.
    QFile(dir.filePath("lumorun.ini")).open(QIODevice::WriteOnly);
    // Both names match although the pattern mixes its cases, and each comes back as it is spelled
    // on disk.
    QCOMPARE(folder.list(u"LUMO*.ini"), (std::vector<std::u16string>{u"Lumo_02.INI", u"lumorun.ini"}));
    QVERIFY(folder.list(u"*.bmp").empty());
}

void TestFolderFiles::aNameWithAPathNamesNoFile()
{
    QTemporaryDir dir;
    QDir(dir.path()).mkdir("sub");
    QFile file(dir.filePath("lumorun.ini"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    FolderFiles folder(dir.filePath("sub"));
    // The first two would reach a file that does exist one level up, so it is the path in the name
    // that rules them out, not a missing file.
    for (const std::u16string name : {u"../lumorun.ini", u"..\\lumorun.ini", u"D:lumorun.ini", u"..", u"."}) {
        QVERIFY(!folder.exists(name));
        QVERIFY(folder.pathOf(name).isEmpty());
    }
}

void TestFolderFiles::thePlayersFolderFollowsAPathOnItsMedium()
{
    QTemporaryDir medium;
    QDir(medium.path()).mkpath("menu/Pictures");
    QVERIFY(QFile::copy(QStringLiteral(LUMORA_TEST_DATA "/bitmaps/true24.bmp"),
                        medium.filePath("menu/Pictures/Back.bmp")));
    QFile shared(medium.filePath("Shared.ini"));
    QVERIFY(shared.open(QIODevice::WriteOnly));
    shared.write("menu");
    shared.close();
    const QString program = medium.filePath("menu");
    // The medium's root stands for drive D and menu/ is the program directory. From there
    // "..\\shared.ini" climbs to the root and finds Shared.ini, with the letter case ignored in
    // each part of the path.
    FolderFiles player(ProgramLocation::ForDirectory(program, medium.path(), QLatin1Char('D')));
    QVERIFY(player.exists(u"pictures\\back.bmp"));
    QCOMPARE(player.pathOf(u"pictures\\back.bmp"), medium.filePath("menu/Pictures/Back.bmp"));
    QVERIFY(player.loadPicture(u"PICTURES\\BACK.BMP"));
    QCOMPARE(player.read(u"..\\shared.ini"), std::optional<std::string>("menu"));
    QVERIFY(!player.exists(u"pictures")); // a folder is no file
    QVERIFY(!player.exists(u""));
    // The authoring programs' folder of the same directory takes plain names only.
    QVERIFY(!FolderFiles(program).exists(u"pictures\\back.bmp"));
}

void TestFolderFiles::pictures()
{
    QTemporaryDir dir;
    QVERIFY(QFile::copy(QStringLiteral(LUMORA_TEST_DATA "/bitmaps/true24.bmp"), dir.filePath("Back.bmp")));
    QFile bad(dir.filePath("bad.bmp"));
    QVERIFY(bad.open(QIODevice::WriteOnly));
    bad.write("not a bitmap");
    bad.close();
    FolderFiles folder(dir.path());
    const std::optional<Size> size = folder.loadPicture(u"back.BMP");
    QVERIFY(size);
    const QImage loaded = folder.picture();
    QCOMPARE(loaded.size(), QSize(size->width, size->height));
    // A bitmap that cannot be decoded leaves the previous picture.
    QVERIFY(!folder.loadPicture(u"bad.bmp"));
    // Neither failure may touch the picture already loaded: the comparison below still finds the
    // bitmap from before.
    QVERIFY(!folder.loadPicture(u"missing.bmp"));
    QCOMPARE(folder.picture(), loaded);
}

namespace {

// Leaves freed memory of about a small picture's size full of one byte, as a running player's is.
void DirtyTheHeap()
{
    // A picture of 64 by 64 pixels at one byte each takes 4096 bytes, which lies within the sizes
    // 4000 to 4384 used here. A decoder that leaves pixels unset would then probably show 0xEE
    // bytes instead of lucky zeros.
    for (std::size_t size = 4000; size < 4400; size += 16) {
        void *block = std::malloc(size);
        std::memset(block, 0xEE, size);
        std::free(block);
    }
}

} // namespace

void TestFolderFiles::backgroundsShowAsWindowsShowsThem()
{
    QTemporaryDir dir;
    // A run-length picture that ends at once: Windows shows the table's first colour throughout,
    // whatever the memory held before.
    testing::BmpParts empty = testing::RunLength8Bmp();
    empty.width = 64;
    empty.height = 64;
    empty.coloursUsed = 2;
    empty.palette = 2;
    // In run-length data a zero followed by a one ends the bitmap, so no pixel is ever set. The
    // length 2 is given because the string would otherwise stop at its leading zero.
    empty.pixels = std::string("\x00\x01", 2);
    empty.imageSize = 2;
    std::string bytes = testing::BmpBytes(empty);
    // The colour table starts after the 14 bytes of file header and 40 of info header, at 54. Its
    // entries are stored blue, green, red, unused, so 33 22 11 reads as 0x112233.
    bytes.replace(54, 4, std::string("\x33\x22\x11\x00", 4)); // the first colour: 0x112233
    // 16 bits of 5-5-5 at full strength: white, not a grey of 248.
    testing::BmpParts white = testing::TrueColourBmp();
    white.width = 1;
    white.height = 1;
    white.bits = 16;
    // The bytes ff 7f are 0x7FFF, all three five-bit channels at 31. Merely shifting gives 31 * 8
    // = 248, so full white needs scaling to 255. The two zeros pad the row to four bytes.
    white.pixels = std::string("\xff\x7f\x00\x00", 4);
    QVERIFY(test::WriteFile(dir.filePath("empty.bmp"), QByteArray(bytes.data(), qsizetype(bytes.size()))));
    const std::string whiteBytes = testing::BmpBytes(white);
    QVERIFY(test::WriteFile(dir.filePath("white.bmp"),
                            QByteArray(whiteBytes.data(), qsizetype(whiteBytes.size()))));
    FolderFiles folder(dir.path());

    DirtyTheHeap();
    QVERIFY(folder.loadPicture(u"empty.bmp"));
    int others = 0;
    for (int y = 0; y < 64; ++y) {
        // The top byte is alpha and is masked off; only the colour counts.
        for (int x = 0; x < 64; ++x)
            others += (folder.picture().pixel(x, y) & 0xFFFFFFu) != 0x112233u;
    }
    QCOMPARE(others, 0);
    QVERIFY(folder.loadPicture(u"white.bmp"));
    QCOMPARE(folder.picture().pixel(0, 0) & 0xFFFFFFu, 0xFFFFFFu);
}

void TestFolderFiles::aHugeMenuFileReadsOnlyWhatTheReaderTakes()
{
    QTemporaryDir dir;
    QFile file(dir.filePath("huge.ini"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    const QByteArray line(1024 * 1024, 'x');
    for (int i = 0; i < 200; ++i)
        file.write(line + "\r\n");
    file.close();
    const std::optional<std::string> bytes = FolderFiles(dir.path()).read(u"huge.ini");
    QVERIFY(bytes);
    // The reader must stop early: a menu file from a medium can be of any size, and reading this
    // one whole would take some 200 MB of memory.
    QVERIFY(bytes->size() < 16 * 1024 * 1024); // 200 MB on disk
}

QTEST_GUILESS_MAIN(TestFolderFiles)
#include "test_folderfiles.moc"
