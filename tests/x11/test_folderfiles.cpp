/*
 * Builds menu and bitmap files in a temporary directory, reads them back through x11::FolderFiles
 * and checks what comes out. A BmpParts becomes bytes, the bytes a file under menu/, and
 * loadPicture() decodes that file; in the table-driven tests Difference() then sets the pixels
 * against QImage's decoding of the same bytes, while other tests compare with colours worked out
 * by hand. init() must have run before folder() or path(), since both use the directory it makes.
 * The last test skips the disk and hands bytes straight to DecodeBitmapPixels().
 */
#include "core/bitmappixels.h"
#include "tests/core/support_bitmaps.h"
#include "tests/support/files.h"
#include "x11/folderfiles.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

using namespace lumora;
using namespace lumora::test;
using lumora::testing::BmpParts;

// The X11 player's program folder: names in any letter case, menus read as the reader takes
// them, and backgrounds decoded from the BMP files the one bitmap rule passes, pixel for pixel
// as Qt decodes the same files.
class TestFolderFiles : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void namesInAnyLetterCase();
    void aHugeMenuFileReadsOnlyWhatTheReaderTakes();
    // QtTest pairs a slot with the one of the same name ending in _data and runs it once per row,
    // so the two names have to change together.
    void bitmapTable_data();
    void bitmapTable();
    void picturesDecodeAsQtDecodesThem_data();
    void picturesDecodeAsQtDecodesThem();
    void sixteenBitPixelsWidenAsWindowsShowsThem();
    void whatNoRunReachesHasTheTablesFirstColour();
    void aRefusedPictureLeavesThePreviousOne();
    void aTinyFileNamingAHugePictureIsRefused();
    void noCutOrDamagedBitmapHarmsTheDecoder();

  private:
    x11::FolderFiles folder() const
    {
        // The variable is set on every call, before the place is read from it, because each test
        // and data row has a directory of its own. A value left from an earlier row would name a
        // deleted folder.
        qputenv("LUMORA_PROGRAM_DIR", m_dir->filePath("menu").toLocal8Bit());
        return x11::FolderFiles(x11::ProgramPlaceFromEnvironment());
    }
    QString path(const QString &relative) const { return m_dir->filePath(relative); }

    std::unique_ptr<QTemporaryDir> m_dir;
};

namespace {

// The length is passed on because bitmap bytes hold zeros, at which a plain C string would end.
// The result owns a copy, so a temporary may be passed.
QByteArray Bytes(const std::string &bytes)
{
    return QByteArray(bytes.data(), qsizetype(bytes.size()));
}

// The colour WithColours() gives entry `i` of the table.
std::uint32_t TableColour(std::uint32_t i)
{
    // Entry 1 is red 242, green 94, blue 48: 0xF25E30. The factors 13, 91 and 37 are odd, so each
    // channel takes 256 different values before repeating and no two entries of a full table are
    // alike; a wrong index therefore shows as a wrong colour. From entry 20 on the subtraction
    // wraps, which the mask makes harmless.
    return ((255 - i * 13) & 0xFF) << 16 | ((i * 91 + 3) & 0xFF) << 8 | ((i * 37 + 11) & 0xFF);
}

// A table of distinct colours in place of the uniform one the parts write.
std::string WithColours(const BmpParts &parts)
{
    std::string bytes = testing::BmpBytes(parts);
    // The 12-byte core header is followed by three-byte entries, the longer headers by four-byte
    // ones, whose last byte stays as it was written.
    const std::size_t entry = parts.headerSize == 12 ? 3 : 4;
    // The table follows the 14-byte file header, the info header and any extra bytes such as
    // channel masks: with a 40-byte header and no extras it starts at 54.
    const std::size_t start = 14 + parts.headerSize + parts.extra.size();
    for (std::uint32_t i = 0; i < parts.palette; ++i) {
        const std::uint32_t colour = TableColour(i);
        // BMP stores a colour as blue, green, red, the reverse of its order in the number.
        bytes[start + i * entry + 0] = char(colour & 0xFF);
        bytes[start + i * entry + 1] = char((colour >> 8) & 0xFF);
        bytes[start + i * entry + 2] = char(colour >> 16);
    }
    return bytes;
}

std::string Pattern(std::size_t size)
{
    std::string bytes(size, '\0');
    // Starts 7, 36, 65 and repeats only after 256 bytes, so swapped rows or shifted pixels don't
    // go unnoticed.
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = char((i * 29 + 7) & 0xFF);
    return bytes;
}

// Tells from the file's own bytes whether it is RLE8 (1) or RLE4 (2). The compression field lies
// 16 bytes into the info header, at offset 30; a core header has no such field and offset 30 falls
// behind it, hence the test of byte 14, the header's size. Anything too short to reach offset 30
// counts as not run-length.
bool RunLength(const QByteArray &bytes)
{
    const char compression = bytes.size() > 30 ? bytes[30] : 0;
    return bytes.size() > 30 && bytes[14] != 12 && (compression == 1 || compression == 2);
}

// Whether Qt's pixel agrees. Where no run of a run-length picture reaches, Qt leaves the pixel
// unset (whatever its memory held) and Windows shows the table's first colour, which the runs of
// these pictures never name: there any colour of Qt's agrees.
bool SamePixel(std::uint32_t ours, const QImage &image, int x, int y, bool runLength)
{
    // The leniency goes one way: only our pixel may be the first colour against any other of Qt's.
    // A run that we miss would pass here too, which is why the runs must not name entry 0 and why
    // whatNoRunReachesHasTheTablesFirstColour() checks exact pixels.
    if (runLength && image.format() == QImage::Format_Indexed8 && ours == (image.color(0) & 0xFFFFFFu))
        return true;
    // The mask drops the alpha byte that Qt puts above the three channels.
    return ours == (image.pixel(x, y) & 0xFFFFFFu);
}

// The difference of two pictures, or empty when they agree.
QString Difference(const x11::Picture &picture, const QImage &image, bool runLength)
{
    // Sizes come first, as the loop indexes our pixels by Qt's width and height.
    if (picture.size.width != image.width() || picture.size.height != image.height())
        return QStringLiteral("size %1x%2, Qt %3x%4")
            .arg(picture.size.width)
            .arg(picture.size.height)
            .arg(image.width())
            .arg(image.height());
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Our pixels run row by row from the top without padding: in a picture 13 wide, (2,1)
            // is element 15.
            const std::uint32_t ours = picture.pixels[std::size_t(y * image.width() + x)];
            if (!SamePixel(ours, image, x, y, runLength))
                return QStringLiteral("(%1,%2): %3, Qt %4")
                    .arg(x)
                    .arg(y)
                    .arg(ours, 6, 16)
                    .arg(image.pixel(x, y) & 0xFFFFFFu, 6, 16);
        }
    }
    return {};
}

} // namespace

// QtTest calls this before every test function and every data row, and doesn't run the test if a
// check here fails. Replacing the pointer deletes the previous directory with its files, so no
// test sees another's.
void TestFolderFiles::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QVERIFY(QDir().mkpath(path("menu/Pictures")));
    QVERIFY(WriteFile(path("autorun.inf"), "[autorun]\r\n"));
}

void TestFolderFiles::namesInAnyLetterCase()
{
    // lumo.txt and .lumo_hidden.ini are there to be left out of the list: one has the wrong
    // extension, the other begins with a dot.
    for (const char *name :
         {"LumoRun.INI", "lumo_02.ini", "Lumo_01.ini", "lumo.txt", ".lumo_hidden.ini", "Pictures/Back.BMP"})
        QVERIFY(WriteFile(path("menu/") + name, "menu"));
    // A directory whose name fits the pattern must be neither listed, found nor read as a file.
    QVERIFY(QDir().mkpath(path("menu/lumo_dir.ini")));
    QVERIFY(WriteFile(path("Shared.INI"), "shared"));
    const x11::FolderFiles files = folder();
    // Names come back as spelled on disk, sorted as if in small letters: '_' sorts before 'r' but
    // after 'R', so comparing raw bytes or capitals would put LumoRun.INI first.
    QCOMPARE(files.list(u"lumo*.ini"),
             (std::vector<std::u16string>{u"Lumo_01.ini", u"lumo_02.ini", u"LumoRun.INI"}));
    QVERIFY(files.exists(u"LUMORUN.ini"));
    // Menus name files with backslashes, and the folder's letter case differs here as well as the
    // file's.
    QVERIFY(files.exists(u"pictures\\back.bmp"));
    QVERIFY(!files.exists(u"lumo_dir.ini"));
    QVERIFY(!files.exists(u""));
    QVERIFY(!files.exists(u"missing.ini"));
    QCOMPARE(files.read(u"lumorun.INI"), std::optional<std::string>("menu"));
    // A name may climb out of the program folder: Shared.INI lies beside menu/, not in it.
    QCOMPARE(files.read(u"..\\shared.ini"), std::optional<std::string>("shared"));
    QVERIFY(!files.read(u"missing.ini"));
    QVERIFY(!files.read(u"lumo_dir.ini"));
}

void TestFolderFiles::aHugeMenuFileReadsOnlyWhatTheReaderTakes()
{
    QFile file(path("menu/huge.ini"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    const QByteArray line(1024 * 1024, 'x');
    for (int i = 0; i < 200; ++i)
        file.write(line + "\r\n");
    file.close();
    const std::optional<std::string> bytes = folder().read(u"huge.ini");
    QVERIFY(bytes);
    // The bound is deliberately loose: it shows that reading stops early without fixing where.
    QVERIFY(bytes->size() < 16 * 1024 * 1024); // 200 MB on disk
}

void TestFolderFiles::bitmapTable_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QSize>("size");
    for (const testing::BitmapCase &c : testing::BitmapCases())
        QTest::newRow(c.name) << Bytes(c.bytes) << (c.fault == BitmapFault::None) << QSize(c.width, c.height);
}

void TestFolderFiles::bitmapTable()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, shown);
    QFETCH(QSize, size);
    QVERIFY(WriteFile(path("menu/Back.bmp"), bytes));
    x11::FolderFiles files = folder();
    const std::optional<Size> loaded = files.loadPicture(u"back.BMP");
    QCOMPARE(loaded.has_value(), shown);
    // A refused bitmap has no picture to compare, and its size column goes unused.
    if (!shown)
        return;
    QCOMPARE(QSize(loaded->width, loaded->height), size);
    QCOMPARE(Difference(files.picture(), QImage::fromData(bytes, "BMP"), RunLength(bytes)), QString());
}

void TestFolderFiles::picturesDecodeAsQtDecodesThem_data()
{
    QTest::addColumn<QByteArray>("bytes");
    BmpParts mono;
    mono.width = 13;
    mono.height = 3;
    mono.bits = 1;
    mono.palette = 2;
    // Rows are padded to four bytes: 13 one-bit pixels take 2 bytes, stored as 4, and three rows
    // make 12. In the same way 4 bits give rows of 8 bytes, 8 bits 16, 24 bits 40, and 32 bits 52
    // with no padding.
    mono.pixels = Pattern(12);
    QTest::newRow("1 bit, rows of 13 pixels") << Bytes(WithColours(mono));
    BmpParts four = mono;
    four.bits = 4;
    four.palette = 16;
    four.pixels = Pattern(24);
    QTest::newRow("4 bits") << Bytes(WithColours(four));
    BmpParts eight = four;
    eight.bits = 8;
    eight.palette = 256;
    eight.pixels = Pattern(48);
    QTest::newRow("8 bits") << Bytes(WithColours(eight));
    BmpParts fewer = eight;
    // The pattern's first index, 7, is the last entry of this table and the second, 36, is beyond
    // it, so both sides of the limit are met.
    fewer.palette = 8;
    fewer.coloursUsed = 8;
    QTest::newRow("8 bits, indices beyond a table of 8: black") << Bytes(WithColours(fewer));
    BmpParts core = four;
    core.headerSize = 12;
    QTest::newRow("4 bits in the core header") << Bytes(WithColours(core));
    BmpParts trueColour = mono;
    trueColour.bits = 24;
    trueColour.pixels = Pattern(3 * 40);
    QTest::newRow("24 bits, rows padded") << Bytes(testing::BmpBytes(trueColour));
    BmpParts topDown = trueColour;
    // A negative height means the first stored row is the top one; the same bytes as above must
    // come out upside down.
    topDown.height = -3;
    QTest::newRow("24 bits from the top down") << Bytes(testing::BmpBytes(topDown));
    BmpParts thirtyTwo = mono;
    thirtyTwo.bits = 32;
    thirtyTwo.pixels = Pattern(13 * 3 * 4);
    for (std::size_t i = 3; i < thirtyTwo.pixels.size(); i += 4)
        thirtyTwo.pixels[i] = '\0'; // no alpha: Qt would blend what Windows ignores
    QTest::newRow("32 bits") << Bytes(testing::BmpBytes(thirtyTwo));
    BmpParts rle8 = testing::RunLength8Bmp();
    rle8.palette = 16;
    rle8.coloursUsed = 16;
    QTest::newRow("RLE8 with a delta and an early end") << Bytes(WithColours(rle8));
    BmpParts rle4 = rle8;
    rle4.bits = 4;
    rle4.compression = 2;
    // In rows of four from the bottom this gives 1 2 1 2, then 3 4 5 and a pixel no run reaches,
    // then 3 4, one skipped by the delta, and 7. The length 20 is spelled out because the string
    // holds zeros.
    rle4.pixels = std::string("\x04\x12\x00\x00"         // four pixels alternating 1 and 2
                              "\x00\x03\x34\x50\x00\x00" // three literal pixels, padded, end of line
                              "\x02\x34"                 // two pixels alternating 3 and 4
                              "\x00\x02\x01\x00"         // a delta: one right
                              "\x01\x77\x00\x01",        // one pixel, the end
                              20);
    // The size copied from the RLE8 picture no longer fits the new data.
    rle4.imageSize = std::uint32_t(rle4.pixels.size());
    QTest::newRow("RLE4 with a delta") << Bytes(WithColours(rle4));
}

void TestFolderFiles::picturesDecodeAsQtDecodesThem()
{
    QFETCH(QByteArray, bytes);
    QVERIFY(WriteFile(path("menu/back.bmp"), bytes));
    x11::FolderFiles files = folder();
    QVERIFY(files.loadPicture(u"back.bmp"));
    QCOMPARE(Difference(files.picture(), QImage::fromData(bytes, "BMP"), RunLength(bytes)), QString());
}

void TestFolderFiles::sixteenBitPixelsWidenAsWindowsShowsThem()
{
    // Full channels are full white, as on Windows (Qt's reader makes 248 of 31 five-bit steps).
    BmpParts plain;
    plain.width = 2;
    plain.height = 1;
    plain.bits = 16;
    // Stored low byte first: 0x7fff is 31 in each channel, 0x4210 is 16 in each. Widened, 31
    // becomes 255 and 16 becomes 16 * 255 / 31, about 132 or 0x84.
    plain.pixels = std::string("\xff\x7f\x10\x42", 4); // 5-5-5: white; red 16, green 16, blue 16
    BmpParts fields = plain;
    // Compression 3 says that three four-byte masks, red, green, blue, follow the header. They are
    // written low byte first, and the upper two bytes are zero as each mask fits 16 bits.
    fields.compression = 3;
    for (std::uint32_t mask : {0xf800u, 0x07e0u, 0x001fu})
        fields.extra += std::string{char(mask & 0xff), char(mask >> 8), '\0', '\0'};
    fields.pixels = std::string("\xff\xff\x1f\x00", 4); // 5-6-5: white; blue only
    for (const auto &[parts, second] : {std::pair{plain, 0x848484u}, std::pair{fields, 0x0000ffu}}) {
        QVERIFY(WriteFile(path("menu/back.bmp"), Bytes(testing::BmpBytes(parts))));
        x11::FolderFiles files = folder();
        QVERIFY(files.loadPicture(u"back.bmp"));
        QCOMPARE(files.picture().pixels, (std::vector<std::uint32_t>{0xffffffu, second}));
    }
}

void TestFolderFiles::whatNoRunReachesHasTheTablesFirstColour()
{
    // Rows from the bottom: four of colour 5; 1, 2, 3 and 9; a delta, then the end.
    BmpParts parts = testing::RunLength8Bmp();
    parts.palette = 16;
    parts.coloursUsed = 16;
    QVERIFY(WriteFile(path("menu/back.bmp"), Bytes(WithColours(parts))));
    x11::FolderFiles files = folder();
    QVERIFY(files.loadPicture(u"back.bmp"));
    std::vector<std::uint32_t> expected;
    // The file stores the bottom row first and the picture holds the top row first, so the last
    // row described comes first here. Its delta and end paint nothing, which leaves four pixels of
    // entry 0.
    for (const std::uint32_t index : {0, 0, 0, 0, 1, 2, 3, 9, 5, 5, 5, 5})
        expected.push_back(TableColour(index));
    QCOMPARE(files.picture().pixels, expected);
}

void TestFolderFiles::aRefusedPictureLeavesThePreviousOne()
{
    QVERIFY(WriteFile(path("menu/good.bmp"), Bytes(testing::BmpBytes(testing::TrueColourBmp()))));
    QVERIFY(
        WriteFile(path("menu/cut.bmp"), Bytes(testing::BmpBytes(testing::TrueColourBmp()).substr(0, 60))));
    QVERIFY(WriteFile(path("menu/a.png"), QByteArray("\x89PNG\r\n\x1a\n", 8)));
    x11::FolderFiles files = folder();
    QVERIFY(files.loadPicture(u"good.bmp"));
    // A copy, so that it can be compared after later loads on the same object; a new FolderFiles
    // in the loop would have no previous picture to keep.
    const std::vector<std::uint32_t> pixels = files.picture().pixels;
    // A bitmap cut after 60 bytes, a bare PNG signature, a name with no file, and a directory.
    for (const char16_t *name : {u"cut.bmp", u"a.png", u"missing.bmp", u"pictures"}) {
        QVERIFY(!files.loadPicture(name));
        QCOMPARE(files.picture().pixels, pixels);
    }
}

void TestFolderFiles::aTinyFileNamingAHugePictureIsRefused()
{
    BmpParts huge = testing::RunLength8Bmp();
    // 60000 x 60000 is 3.6 billion pixels, over 14 GB at four bytes each. Run-length data may be
    // far shorter than its picture, so the file's length alone doesn't rule the size out.
    huge.width = 60000;
    huge.height = 60000;
    huge.pixels = std::string("\x00\x01", 2); // the end at once: every pixel the first colour
    huge.imageSize = 2;
    QVERIFY(WriteFile(path("menu/huge.bmp"), Bytes(testing::BmpBytes(huge))));
    QVERIFY(!folder().loadPicture(u"huge.bmp"));
}

// Every cut of a sound bitmap, and every byte of its headers set to extremes, is decoded whole
// or refused; the sanitizer build catches a read or write beside the picture.
void TestFolderFiles::noCutOrDamagedBitmapHarmsTheDecoder()
{
    int decoded = 0;
    for (const testing::BitmapCase &c : testing::BitmapCases()) {
        if (c.fault != BitmapFault::None)
            continue;
        // Below 54 bytes, the file header plus a 40-byte info header, every cut must be refused;
        // from there on either outcome passes.
        for (std::size_t length = 0; length < c.bytes.size(); ++length)
            QVERIFY(!DecodeBitmapPixels(reinterpret_cast<const unsigned char *>(c.bytes.data()), length) ||
                    length >= 54);
        // The first 160 bytes take in the headers and what follows them closely, a table or
        // pixels; shorter files are damaged throughout.
        for (std::size_t at = 0; at < std::min<std::size_t>(c.bytes.size(), 160); ++at) {
            for (const char value : {'\x00', '\x01', '\x7f', '\x80', '\xff'}) {
                // A fresh copy each time, so just one byte differs from the sound file.
                std::string damaged = c.bytes;
                damaged[at] = value;
                const std::optional<BitmapPixels> picture = DecodeBitmapPixels(
                    reinterpret_cast<const unsigned char *>(damaged.data()), damaged.size());
                if (picture) {
                    ++decoded;
                    // The width is widened before multiplying, so the product can't overflow an
                    // int, and a negative height would give a huge number that fails the
                    // comparison.
                    QCOMPARE(picture->pixels.size(), std::size_t(picture->size.width) * picture->size.height);
                }
            }
        }
    }
    // Guards against a decoder that refuses everything, with which the size check above would
    // never run.
    QVERIFY(decoded > 0);
}

// QImage decodes without a window system, so a core application is enough and the test runs with
// no display.
QTEST_GUILESS_MAIN(TestFolderFiles)
#include "test_folderfiles.moc"
