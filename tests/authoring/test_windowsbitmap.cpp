// Which backgrounds the Windows player can show: the BMP kinds the system loads, nothing else.
#include "authoring/windowsbitmap.h"
#include "support_fixturemedium.h"

#include <QtTest>

using namespace lumora;

namespace {

// Appends the low `bytes` bytes of value, lowest first, the order in which a BMP stores its
// numbers. A negative height goes out in two's complement: -2 in four bytes becomes FE FF FF FF.
void Put(QByteArray &out, qint64 value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out += char((value >> (8 * i)) & 0xFF);
}

// The rows of judge_data fill this by position, so the order of the fields matters: Bmp{40, 4, -2}
// is a 40-byte header, a width of 4 and a height of -2, with the rest left at the defaults.
struct Bmp {
    int headerSize = 40;
    qint64 width = 4;
    qint64 height = 2;
    int planes = 1;
    int bits = 24;
    int compression = 0;
};

// The headers and as many pixel bytes as the rows take (`cut` fewer).
QByteArray Bytes(const Bmp &b, int cut = 0)
{
    // Each row is padded to a multiple of four bytes. Four pixels of 24 bits are 96 bits, hence 12
    // bytes; eight pixels of 1 bit still take 4.
    const qint64 stride = (b.width * b.bits + 31) / 32 * 4;
    // A negative height marks rows stored from the top down; its magnitude is the number of rows.
    const qint64 pixels = stride * (b.height < 0 ? -b.height : b.height);
    // The file header takes 14 bytes. No palette or separate masks are written, so the pixels
    // start right behind the information header.
    const int offset = 14 + b.headerSize;
    QByteArray out = "BM";
    Put(out, offset + pixels, 4);
    Put(out, 0, 4);
    Put(out, offset, 4);
    Put(out, b.headerSize, 4);
    if (b.headerSize == 12) {
        Put(out, b.width, 2);
        Put(out, b.height, 2);
        Put(out, b.planes, 2);
        Put(out, b.bits, 2);
    } else {
        Put(out, b.width, 4);
        Put(out, b.height, 4);
        Put(out, b.planes, 2);
        Put(out, b.bits, 2);
        Put(out, b.compression, 4);
        // 20 bytes of the header are out by now, its own size field included. The zeros fill it up
        // to headerSize, which therefore must be 12 or at least 20.
        out += QByteArray(b.headerSize - 20, '\0');
    }
    // Only the pixels shrink with `cut`; the file size written above still counts them in full.
    return out + QByteArray(int(pixels) - cut, '\0');
}

} // namespace

class WindowsBitmapTest : public QObject {
    Q_OBJECT

  private slots:
    void judge_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("readable");
        QTest::addColumn<QString>("reason");
        QTest::newRow("Qt's own BMP") << testing::BmpBytes(20, 10) << true << "";
        QTest::newRow("24 bits, bottom up") << Bytes(Bmp{}) << true << "";
        QTest::newRow("top down") << Bytes(Bmp{40, 4, -2}) << true << "";
        QTest::newRow("1 bit, an OS/2 header") << Bytes(Bmp{12, 8, 8, 1, 1}) << true << "";
        QTest::newRow("32 bits, bit fields, a V5 header") << Bytes(Bmp{124, 4, 2, 1, 32, 3}) << true << "";
        QTest::newRow("RLE8") << Bytes(Bmp{40, 4, 2, 1, 8, 1}) << true << "";
        // Differs from the row before only in the sign of the height, since run-length coded
        // pictures may only be stored bottom up.
        QTest::newRow("RLE8 stored top down") << Bytes(Bmp{40, 4, -2, 1, 8, 1}) << false << "compression";
        QTest::newRow("RLE4 on 8 bits") << Bytes(Bmp{40, 4, 2, 1, 8, 2}) << false << "compression";
        QTest::newRow("a PNG inside") << Bytes(Bmp{40, 4, 2, 1, 24, 5}) << false << "PNG";
        QTest::newRow("12 bits") << Bytes(Bmp{40, 4, 2, 1, 12}) << false << "pixel format";
        QTest::newRow("two planes") << Bytes(Bmp{40, 4, 2, 2}) << false << "pixel format";
        QTest::newRow("no width") << Bytes(Bmp{40, 0, 2}) << false << "no pixels";
        // Two rows of 12 bytes make 24 pixel bytes, of which 23 are there.
        QTest::newRow("the last row cut off") << Bytes(Bmp{}, 1) << false << "last row";
        QTest::newRow("an unknown header") << Bytes(Bmp{64}) << false << "header";
        QTest::newRow("a PNG file") << testing::PngBytes(20, 10) << false << "PNG file";
        QTest::newRow("a JPEG file") << QByteArray("\xff\xd8\xff\xe0 JFIF") << false << "JPEG file";
        QTest::newRow("empty") << QByteArray() << false << "no BMP";
        QTest::newRow("BM and nothing more") << QByteArray("BM") << false << "cut short";
    }

    void judge()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, readable);
        QFETCH(QString, reason);
        // The view borrows the bytes of the array, which stays alive and unchanged during the
        // call.
        const WindowsBitmapVerdict verdict = JudgeWindowsBitmap(
            std::string_view(bytes.constData(), size_t(bytes.size())), quint64(bytes.size()));
        QCOMPARE(verdict.readable, readable);
        // Looks for a fragment of the reason, so the wording around it can change without breaking
        // a row.
        QVERIFY2(QString::fromStdU16String(verdict.reason).contains(reason),
                 qPrintable(QString::fromStdU16String(verdict.reason)));
    }
};

QTEST_GUILESS_MAIN(WindowsBitmapTest)
#include "test_windowsbitmap.moc"
