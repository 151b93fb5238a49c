/*
 * Checks that text turns into numbers and booleans, and back, the same way under any locale. One
 * table drives three number parsers at once, so each row shows how the unrounded value, the
 * rounded one and the one rounded down relate for the same text. Parser results pass through
 * Expected(), which lets "no value" be an ordinary table cell that QCOMPARE can match. The
 * formatting rows also feed their output back to ParseReal, so whatever is written must be
 * readable again.
 */
#include "model/numbertext.h"

#include <QLocale>
#include <QTest>

#include <cmath>

using namespace lumora;

namespace {

// An invalid QVariant stands for "does not convert".
QVariant Expected(std::optional<double> value)
{
    // A parsed 0 still gives a valid variant, so it cannot be mistaken for a failed parse.
    return value ? QVariant(*value) : QVariant();
}

// Needed beside the double overload: std::optional<int> converts implicitly to
// std::optional<double>, so without this one the call would still compile but compare a double.
QVariant Expected(std::optional<int> value)
{
    return value ? QVariant(*value) : QVariant();
}

QVariant Expected(std::optional<bool> value)
{
    return value ? QVariant(*value) : QVariant();
}

} // namespace

class TestNumberText : public QObject {
    Q_OBJECT

private slots:
    void parseNumbers_data();
    void parseNumbers();
    void parseBoolean_data();
    void parseBoolean();
    void formatSingle_data();
    void formatSingle();
    void formatIgnoresTheLocale();
};

// Both whole-number columns come from the real value: "whole" rounds halves to the even neighbour,
// "wholeDown" goes to the next lower integer. The range check comes after the rounding, so one
// column can hold a number where the other holds none.
void TestNumberText::parseNumbers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QVariant>("real");
    QTest::addColumn<QVariant>("whole");
    QTest::addColumn<QVariant>("wholeDown");

    const QVariant none;
    QTest::newRow("plain") << "5" << QVariant(5.0) << QVariant(5) << QVariant(5);
    QTest::newRow("negative") << "-1" << QVariant(-1.0) << QVariant(-1) << QVariant(-1);
    QTest::newRow("plus sign") << "+4" << QVariant(4.0) << QVariant(4) << QVariant(4);
    QTest::newRow("leading space") << " 5" << QVariant(5.0) << QVariant(5) << QVariant(5);
    QTest::newRow("tabs and spaces") << "\t-3 " << QVariant(-3.0) << QVariant(-3) << QVariant(-3);
    QTest::newRow("point") << "8.466667" << QVariant(8.466667) << QVariant(8) << QVariant(8);
    QTest::newRow("comma") << "8,25" << QVariant(8.25) << QVariant(8) << QVariant(8);
    // Rounding down means towards minus infinity, not towards zero: -0.5 becomes -1, while the
    // nearest even integer is 0.
    QTest::newRow("negative fraction") << "-0.5" << QVariant(-0.5) << QVariant(0) << QVariant(-1);
    // 8.5 lies midway between 8 and 9 and goes to the even 8; 9.5 in the next row goes to 10.
    QTest::newRow("half to even down") << "8.5" << QVariant(8.5) << QVariant(8) << QVariant(8);
    QTest::newRow("half to even up") << "9.5" << QVariant(9.5) << QVariant(10) << QVariant(9);
    QTest::newRow("negative half") << "-2.5" << QVariant(-2.5) << QVariant(-2) << QVariant(-3);
    QTest::newRow("bare fraction") << ".5" << QVariant(0.5) << QVariant(0) << QVariant(0);
    QTest::newRow("trailing mark") << "5." << QVariant(5.0) << QVariant(5) << QVariant(5);
    QTest::newRow("exponent") << "1E+03" << QVariant(1000.0) << QVariant(1000) << QVariant(1000);
    QTest::newRow("16-bit top") << "32767.4" << QVariant(32767.4) << QVariant(32767) << QVariant(32767);
    // The half goes to the even 32768, one past the 16-bit top, so there is no value; rounded down
    // it is 32767 and fits. At the bottom it is the other way round: -32768.5 rounds to -32768 but
    // down to -32769.
    QTest::newRow("rounds past top") << "32767.5" << QVariant(32767.5) << none << QVariant(32767);
    QTest::newRow("16-bit bottom") << "-32768.5" << QVariant(-32768.5) << QVariant(-32768) << none;
    QTest::newRow("below bottom") << "-32769" << QVariant(-32769.0) << none << none;
    QTest::newRow("too big for 16 bits") << "99999999999" << QVariant(99999999999.0) << none << none;
    // Beyond the largest double, about 1.8e308, so even the real parser has no value.
    QTest::newRow("overflow") << "1e309" << none << none << none;
    QTest::newRow("nan") << "nan" << none << none << none;
    QTest::newRow("inf") << "inf" << none << none << none;
    QTest::newRow("-inf") << "-inf" << none << none << none;
    QTest::newRow("empty") << "" << none << none << none;
    QTest::newRow("blank") << "  " << none << none << none;
    QTest::newRow("trailing letter") << "5x" << none << none << none;
    // Point and comma are both decimal marks, and a number may hold just one; neither groups
    // thousands.
    QTest::newRow("two marks") << "1,5.2" << none << none << none;
    QTest::newRow("sign only") << "-" << none << none << none;
    QTest::newRow("exponent without digits") << "1e" << none << none << none;
    QTest::newRow("exponent only") << "e5" << none << none << none;
    QTest::newRow("inner space") << "1 000" << none << none << none;
    QTest::newRow("hex") << "0x10" << none << none << none;
    // The explicit length keeps the NUL inside the string. Without it the text would end at the
    // NUL and repeat the "plain" row.
    QTest::newRow("nul after digits") << QString::fromLatin1("5\0", 2) << none << none << none;
}

void TestNumberText::parseNumbers()
{
    QFETCH(QString, text);
    QFETCH(QVariant, real);
    QFETCH(QVariant, whole);
    QFETCH(QVariant, wholeDown);

    QCOMPARE(Expected(ParseReal(text)), real);
    QCOMPARE(Expected(ParseWhole(text)), whole);
    QCOMPARE(Expected(ParseWholeRoundedDown(text)), wholeDown);
}

// The words match whole and in any case; a number is true unless it is zero.
void TestNumberText::parseBoolean_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QVariant>("expected");

    QTest::newRow("True") << "True" << QVariant(true);
    QTest::newRow("False") << "False" << QVariant(false);
    QTest::newRow("upper case") << "TRUE" << QVariant(true);
    QTest::newRow("lower case") << "false" << QVariant(false);
    QTest::newRow("spaces") << " True " << QVariant(true);
    QTest::newRow("minus one") << "-1" << QVariant(true);
    QTest::newRow("zero") << "0" << QVariant(false);
    // Not rounded first: as a whole number 0.5 would become 0 and so false.
    QTest::newRow("fraction") << "0,5" << QVariant(true);
    QTest::newRow("word") << "yes" << QVariant();
    QTest::newRow("empty") << "" << QVariant();
    QTest::newRow("prefix") << "Truely" << QVariant();
}

void TestNumberText::parseBoolean()
{
    QFETCH(QString, text);
    QFETCH(QVariant, expected);
    QCOMPARE(Expected(ParseBoolean(text)), expected);
}

void TestNumberText::formatSingle_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("quarter") << 8.25 << "8.25";
    QTest::newRow("three quarters") << 9.75 << "9.75";
    QTest::newRow("whole") << 8.0 << "8";
    // 127 / 15 is 8.4666..., cut to seven significant digits.
    QTest::newRow("127 twips at 15") << 127.0 / 15 << "8.466667";
    QTest::newRow("seven digits") << 1.0 / 3 << "0.3333333";
    QTest::newRow("negative") << -0.5 << "-0.5";
    QTest::newRow("zero") << 0.0 << "0";
    // The sign of a negative zero must not reach the text.
    QTest::newRow("negative zero") << -0.0 << "0";
    QTest::newRow("large whole") << 1234567.0 << "1234567";
    // Eight digits before the point no longer fit into seven, so the exponent form takes over,
    // with the mantissa rounded from 1.2345678 to 1.234568.
    QTest::newRow("beyond seven digits") << 12345678.0 << "1.234568E+07";
}

void TestNumberText::formatSingle()
{
    QFETCH(double, value);
    QFETCH(QString, expected);
    const QString text = FormatSingle(value);
    QCOMPARE(text, expected);
    // Only readability is checked: after rounding to seven digits the text need not give back the
    // same double.
    QVERIFY(ParseReal(text).has_value());
}

void TestNumberText::formatIgnoresTheLocale()
{
    // A default-constructed QLocale is a copy of the current default. It is put back before the
    // comparisons, because a failing QCOMPARE leaves the function at once and later tests would
    // run with German settings.
    const QLocale previous;
    // German writes a decimal comma and groups with points, so a formatter using the default
    // locale would be likely to show it here.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QString single = FormatSingle(8.25);
    const QString whole = FormatWhole(-12345);
    QLocale::setDefault(previous);

    QCOMPARE(single, QStringLiteral("8.25"));
    QCOMPARE(whole, QStringLiteral("-12345"));
    QCOMPARE(FormatBoolean(true), QStringLiteral("True"));
    QCOMPARE(FormatBoolean(false), QStringLiteral("False"));
}

QTEST_GUILESS_MAIN(TestNumberText)
#include "test_numbertext.moc"
