// The desktop's dpi as lumorun-x11 reads it from the X server's resources (Xft.dpi), which sets the
// scale it shows the menu at: a whole number as Qt reads it, anything else none.

#include "x11/desktopdpi.h"

#include <QTest>

#include <optional>
#include <string>

using namespace lumora::x11;

Q_DECLARE_METATYPE(std::optional<int>)

class DesktopDpiTest : public QObject {
    Q_OBJECT

  private slots:
    void resourceValues_data();
    void resourceValues();
};

void DesktopDpiTest::resourceValues_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<std::optional<int>>("dpi");
    QTest::newRow("125 %") << QStringLiteral("120") << std::optional<int>(120);
    QTest::newRow("150 %, a tab before") << QStringLiteral("\t144") << std::optional<int>(144);
    QTest::newRow("200 %, a line's end after") << QStringLiteral("192 \r\n") << std::optional<int>(192);
    QTest::newRow("a fraction") << QStringLiteral("120.5") << std::optional<int>();
    QTest::newRow("a word") << QStringLiteral("large") << std::optional<int>();
    QTest::newRow("nothing") << QStringLiteral("  ") << std::optional<int>();
    QTest::newRow("none") << QStringLiteral("0") << std::optional<int>();
    QTest::newRow("below none") << QStringLiteral("-96") << std::optional<int>();
    QTest::newRow("beyond an int") << QStringLiteral("99999999999") << std::optional<int>();
}

void DesktopDpiTest::resourceValues()
{
    QFETCH(QString, value);
    QFETCH(std::optional<int>, dpi);
    QCOMPARE(DpiOfResource(value.toStdString()), dpi);
}

QTEST_APPLESS_MAIN(DesktopDpiTest)
#include "test_desktopdpi.moc"
