/*
 * Checks the wizard's sample answers, the placing of three sample buttons for a chosen gap, and
 * the choice of the longest caption. The answers depend on random draws, so the test hands in its
 * own list of draws and knows each result beforehand. The other two are plain functions, fed from
 * tables of inputs and expected values.
 */
#include "wizard/model/samplebuttons.h"

#include <QTest>

using namespace lumora::wizard;

class TestSampleButtons : public QObject {
    Q_OBJECT

  private slots:
    // Twelve fixed answers; from the thirteenth on a draw below 0.66 gives the eleventh answer
    // and anything else the twelfth, and the count stays at twelve.
    void theCountAndTheDraw()
    {
        QList<double> draws{0.0, 0.659, 0.66, 0.99};
        // The list holds four draws for the four clicks after the twelfth. Were the first twelve
        // clicks to draw as well, it would run out early.
        SampleButtonMessages messages([&draws] { return draws.takeFirst(); });
        QStringList answers;
        for (int i = 0; i < 12; ++i)
            answers.append(messages.click());
        QCOMPARE(answers.first(), QStringLiteral("Quit it."));
        QCOMPARE(answers.at(8), QStringLiteral("... I don't have any... so there."));
        QCOMPARE(answers.last(), QStringLiteral("Go on then, get on with it..."));
        // A set drops duplicates, so a size of 12 proves that no two of the fixed answers are
        // alike.
        QCOMPARE(QSet<QString>(answers.begin(), answers.end()).size(), 12);
        QCOMPARE(messages.count(), 12);
        const QString oddChild = answers.at(10);
        const QString goOn = answers.at(11);
        QCOMPARE(messages.click(), oddChild);
        QCOMPARE(messages.click(), oddChild);
        QCOMPARE(messages.click(), goOn);
        QCOMPARE(messages.click(), goOn);
        QCOMPARE(messages.count(), 12);
    }

    void gapSample_data()
    {
        QTest::addColumn<bool>("vertical");
        QTest::addColumn<int>("gap");
        QTest::addColumn<QList<int>>("places"); // tops in a column, lefts in a row
        QTest::addColumn<QList<bool>>("shown");
        QTest::newRow("column, gap 0")
            << true << 0 << QList<int>{2400, 2715, 3030} << QList<bool>{true, true, true};
        // 2400 + 315 + 1500 = 4215; its bottom 4530 is below the panel's 4335.
        QTest::newRow("column, gap 100")
            << true << 100 << QList<int>{2400, 4215, 6030} << QList<bool>{true, false, false};
        // The third button's bottom on the panel's bottom (4020 + 315 = 4335) is not below it.
        QTest::newRow("column, gap 33")
            << true << 33 << QList<int>{2400, 3210, 4020} << QList<bool>{true, true, true};
        // One step more than the row above: 34 * 15 = 510, so the third top is 2400 + 2 * (315 +
        // 510) = 4050. Its bottom, 4365, lies below the panel's 4335 and the button is hidden.
        QTest::newRow("column, gap 34")
            << true << 34 << QList<int>{2400, 3225, 4050} << QList<bool>{true, true, false};
        QTest::newRow("row, gap 0") << false << 0 << QList<int>{240, 1095, 1950}
                                    << QList<bool>{true, true, true};
        // The step in a row is 855 plus the gap: 240 + 855 + 1500 = 2595, then 4950, which is no
        // longer shown.
        QTest::newRow("row, gap 100")
            << false << 100 << QList<int>{240, 2595, 4950} << QList<bool>{true, true, false};
    }
    void gapSample()
    {
        QFETCH(bool, vertical);
        QFETCH(int, gap);
        QFETCH(QList<int>, places);
        QFETCH(QList<bool>, shown);
        // The last argument scales the gap to the units of the places: gap 100 moves a button on
        // by 1500.
        const GapSample sample = ArrangeGapSample(vertical, gap, 15);
        for (int i = 0; i < 3; ++i) {
            const lumora::Rect &button = sample.buttons[std::size_t(i)];
            QCOMPARE(vertical ? button.top : button.left, places[i]);
            // The other coordinate is the same for all three buttons, whatever the gap.
            QCOMPARE(vertical ? button.left : button.top, vertical ? 240 : 2400);
            QCOMPARE(sample.shown[std::size_t(i)], shown[i]);
        }
    }

    void longestCaption_data()
    {
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QString>("longest");
        // Both captions have five characters with the ampersand counted, and a tie keeps the
        // earlier one.
        QTest::newRow("first of equals, ampersands count") << QStringList{"E&xit", "Start"} << "E&xit";
        QTest::newRow("longer later") << QStringList{"Go", "&Readme", "Setup"} << "&Readme";
        QTest::newRow("no buttons") << QStringList{} << "";
    }
    void longestCaption()
    {
        QFETCH(QStringList, captions);
        QFETCH(QString, longest);
        QCOMPARE(LongestCaption(captions), longest);
    }
};

QTEST_GUILESS_MAIN(TestSampleButtons)
#include "test_samplebuttons.moc"
