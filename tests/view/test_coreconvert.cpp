/*
 * Checks that text and geometry keep their values between the Qt types and the core's own,
 * converting one way or there and back.
 */
#include "view/coreconvert.h"

#include <QtTest>

using namespace lumora;

class TestCoreConvert : public QObject {
    Q_OBJECT

  private slots:
    // Text crosses as it is: a leading byte-order mark, a NUL, a pair and a lone surrogate.
    void textIsCopiedUnchanged()
    {
        // The length 4 is given because a plain literal would end at its NUL; the whole text has 8
        // UTF-16 units.
        const std::u16string text = std::u16string(u"\uFEFFa\0b", 4) + u"😀" + char16_t(0xD800) + u"¶";
        const QString qt = ToQt(text);
        QCOMPARE(qt.size(), qsizetype(text.size()));
        QCOMPARE(ToCore(qt), text);
        QCOMPARE(ToQt(std::u16string()), QString());
    }

    void geometryKeepsItsMeaning()
    {
        QCOMPARE(ToQt(Point{3, -4}), QPoint(3, -4));
        QCOMPARE(ToQt(Size{640, 480}), QSize(640, 480));
        // A height of 0 catches a conversion by corners: bottom() is 19 here, one less than top().
        const QRect rect(10, 20, 300, 0);
        QCOMPARE(ToQt(ToCore(rect)), rect);
        QCOMPARE(ToCore(rect).width, 300);
        QCOMPARE(ToQt(ToCore(QList<QPoint>{{1, 2}, {3, 4}})), (QList<QPoint>{{1, 2}, {3, 4}}));
    }
};

QTEST_APPLESS_MAIN(TestCoreConvert)
#include "test_coreconvert.moc"
