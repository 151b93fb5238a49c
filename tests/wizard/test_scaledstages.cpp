// The wizard on a scaled screen (ctest runs this at QT_SCALE_FACTOR 1, 1.5 and 2): every stage keeps
// its layout scaled whole, each control inside its stage and no caption cut off.
#include "support_wizardfixture.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace lumora;
using namespace lumora::test;

class TestScaledStages : public QObject {
    Q_OBJECT

  private slots:
    void noStageCutsAControlOrACaptionOff();
};

// The stage shown, and the captions of every stage: the room for a text does not depend on its
// stage being shown.
void TestScaledStages::noStageCutsAControlOrACaptionOff()
{
    WizardFixture f;
    f.buildEveryStage();
    for (QWidget *child : f.window().findChildren<QWidget *>()) {
        QWidget *parent = child->parentWidget();
        if (!parent || child->isWindow() || child->metaObject()->className() == QByteArray("QWidget"))
            continue;
        const QByteArray name = child->objectName().toUtf8() + ' ' + child->metaObject()->className();
        // A widget that lays out its parts when it is shown is looked at where it is shown.
        if (child->isVisibleTo(&f.window()))
            QVERIFY2(QRect(QPoint(0, 0), parent->size()).contains(child->geometry()), name.constData());
        QString text;
        int room = 0;
        int needed = 0;
        // Texts that wrap have the room of their height; the others must fit their width.
        if (auto *label = qobject_cast<QLabel *>(child);
            label && !label->wordWrap() && label->textFormat() != Qt::RichText) {
            text = label->text().remove(QLatin1Char('&'));
            room = label->contentsRect().width();
            needed = label->fontMetrics().horizontalAdvance(text);
        } else if (auto *button = qobject_cast<QAbstractButton *>(child);
                   button && !button->inherits("lumora::wizard::WrappingOption")) {
            text = button->text().remove(QLatin1Char('&'));
            room = button->width();
            needed = qobject_cast<QPushButton *>(child) ? button->fontMetrics().horizontalAdvance(text) + 4
                                                        : button->sizeHint().width();
        }
        if (text.isEmpty() || text.contains(QLatin1Char('\n')))
            continue;
        QVERIFY2(
            needed <= room,
            qPrintable(QStringLiteral("%1: \"%2\" needs %3 of %4").arg(name, text).arg(needed).arg(room)));
    }
}

QTEST_MAIN(TestScaledStages)
#include "test_scaledstages.moc"
