/*
 * Table test of ReadColourAnswer, which turns typed text into a colour value. The rows fix the
 * order of its rules: surrounding blanks are ignored, the number is rounded with halves going to
 * the even neighbour, and only then is the range 0 to 255 checked.
 */
#include "authoring/colourentry.h"

#include <QTest>

using namespace lumora;

// Lets QTest keep ColourAnswer in a data column, which stores values as metatypes.
Q_DECLARE_METATYPE(lumora::ColourAnswer)

class TestColourEntry : public QObject {
    Q_OBJECT

  private slots:
    void colourAnswer_data();
    void colourAnswer();
};

void TestColourEntry::colourAnswer_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<ColourAnswer>("expected");
    using K = ColourAnswer::Kind;
    const ColourAnswer invalid{K::Invalid, 0};
    QTest::newRow("12.5 to even 12") << "12.5" << ColourAnswer{K::Value, 12};
    QTest::newRow("13.5 to even 14") << "13.5" << ColourAnswer{K::Value, 14};
    QTest::newRow("0") << "0" << ColourAnswer{K::Value, 0};
    QTest::newRow("255") << "255" << ColourAnswer{K::Value, 255};
    QTest::newRow("254.5 to even 254") << "254.5" << ColourAnswer{K::Value, 254};
    QTest::newRow("-0.5 to 0") << "-0.5" << ColourAnswer{K::Value, 0};
    QTest::newRow("blanks around") << " 7 " << ColourAnswer{K::Value, 7};
    QTest::newRow("empty") << "" << ColourAnswer{};
    QTest::newRow("letters") << "red" << invalid;
    QTest::newRow("blank only") << " " << invalid;
    QTest::newRow("256") << "256" << invalid;
    QTest::newRow("-1") << "-1" << invalid;
    // The range is judged after rounding: -0.5 above becomes 0 and passes, while -0.6 becomes -1
    // and fails.
    QTest::newRow("-0.6 lands on -1") << "-0.6" << invalid;
    QTest::newRow("255.5 lands on 256") << "255.5" << invalid;
    QTest::newRow("huge") << "1e300" << invalid;
}

void TestColourEntry::colourAnswer()
{
    QFETCH(QString, answer);
    QTEST(ReadColourAnswer(answer), "expected");
}

QTEST_GUILESS_MAIN(TestColourEntry)
#include "test_colourentry.moc"
