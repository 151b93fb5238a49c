// Which backgrounds the Windows player can show, as the medium's check tells them: the one table
// of bitmaps that the player's guard is held against, run through the check of a saved menu.
#include "authoring/windowsbitmap.h"
#include "medium/mediumcheck.h"
#include "tests/medium/support_fixturemedium.h"

#include "../core/support_bitmaps.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace lumora;
using namespace lumora::testing;

namespace {

std::string_view View(const QByteArray &bytes)
{
    return std::string_view(bytes.constData(), size_t(bytes.size()));
}

// The codes by which the check says that the Windows player cannot show the background.
QStringList BackgroundCodes(const std::string &bytes)
{
    FixtureMedium medium = CleanFixtureMedium();
    medium.files["menu/back.bmp"] = QByteArray(bytes.data(), qsizetype(bytes.size()));
    QTemporaryDir dir;
    if (!WriteFixtureMedium(medium, dir.path()))
        return {"not written"};
    QStringList codes;
    for (const Problem &p : CheckSavedMenu(dir.path() + "/menu", "lumorun.ini")) {
        // Refused for the Windows player: as no BMP it reads, or as no picture at all.
        if (p.code == ProblemCode::BitmapNotBmp ||
            (p.code == ProblemCode::MissingBitmap && p.message.contains("either player")))
            codes.append(ProblemCodeName(p.code));
    }
    return codes;
}

} // namespace

class WindowsBitmapTest : public QObject {
    Q_OBJECT

  private slots:
    void theCheckSaysWhatThePlayersGuardSays()
    {
        for (const BitmapCase &c : BitmapCases()) {
            const QStringList codes = BackgroundCodes(c.bytes);
            const bool shown = c.fault == BitmapFault::None;
            QVERIFY2(codes.isEmpty() == shown, qPrintable(QString("%1: %2").arg(c.name, codes.join(' '))));
            QCOMPARE(JudgeWindowsBitmap(c.bytes).readable, shown);
        }
    }

    void theReasonNamesTheKind_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        QTest::newRow("a PNG file") << PngBytes(20, 10) << "PNG file";
        QTest::newRow("a JPEG file") << QByteArray("\xff\xd8\xff\xe0 JFIF") << "JPEG file";
        BmpParts pngInside = TrueColourBmp();
        pngInside.compression = 5;
        QTest::newRow("a PNG inside") << QByteArray::fromStdString(BmpBytes(pngInside)) << "inside the BMP";
        BmpParts alpha = TrueColourBmp();
        alpha.compression = 6;
        QTest::newRow("alpha masks") << QByteArray::fromStdString(BmpBytes(alpha)) << "compression";
        const std::string whole = BmpBytes(TrueColourBmp());
        QTest::newRow("the last row cut off")
            << QByteArray::fromStdString(whole.substr(0, whole.size() - 1)) << "last row";
        QTest::newRow("empty") << QByteArray() << "no BMP";
    }

    void theReasonNamesTheKind()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        const WindowsBitmapVerdict verdict = JudgeWindowsBitmap(View(bytes));
        QVERIFY(!verdict.readable);
        QVERIFY2(QString::fromStdU16String(verdict.reason).contains(reason),
                 qPrintable(QString::fromStdU16String(verdict.reason)));
    }
};

QTEST_GUILESS_MAIN(WindowsBitmapTest)
#include "test_windowsbitmap.moc"
