#include "core/casefolding.h"

#include <QChar>
#include <QTest>

// The core's comparison of names without regard to letter case, which both Linux players use,
// folds every character as Qt does: the Qt side kept its behaviour when it moved there.
class TestCaseFolding : public QObject {
    Q_OBJECT

  private slots:
    void everyCharacterFoldsAsQtFoldsIt();
};

void TestCaseFolding::everyCharacterFoldsAsQtFoldsIt()
{
    int differences = 0;
    QString first;
    for (unsigned code = 0; code < 0x10000; ++code) {
        const char16_t c = char16_t(code);
        if (QChar::isSurrogate(code))
            continue;
        if (lumora::FoldedCase(c) != QChar(c).toCaseFolded().unicode()) {
            if (differences++ == 0)
                first = QString::number(code, 16);
        }
    }
    QVERIFY2(differences == 0,
             qPrintable(QStringLiteral("%1 differ, the first U+%2").arg(differences).arg(first)));
}

QTEST_GUILESS_MAIN(TestCaseFolding)
#include "test_casefolding.moc"
