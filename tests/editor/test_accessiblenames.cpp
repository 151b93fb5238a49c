// Every control of the editor that takes input has a name a screen reader can say: its visible
// text, the label it is the buddy of, or a name of its own where its window shows none.
#include "support_editorfixture.h"

#include "editor/previewwindow.h"
#include "editor/settingswindow.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QtTest>

using namespace lumora;
using namespace lumora::test;

namespace {

bool TakesInput(const QWidget *w)
{
    return qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QAbstractSlider *>(w) ||
           qobject_cast<const QLineEdit *>(w) || qobject_cast<const QComboBox *>(w) ||
           qobject_cast<const QAbstractItemView *>(w) || w->focusPolicy() != Qt::NoFocus;
}

// The controls of a window that take input and have no accessible name, by object name.
QStringList Unnamed(QWidget *window)
{
    QStringList unnamed;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        // A combo box's own line edit and list, and a scroll area's viewport and scroll bars, are
        // parts of the control that is named.
        const auto partOfAControl = [](const QWidget *w) {
            return qobject_cast<QComboBox *>(w->parentWidget()) ||
                   w->objectName().startsWith(QLatin1String("qt_")) ||
                   w->parentWidget()->objectName().startsWith(QLatin1String("qt_"));
        };
        if (partOfAControl(w))
            continue;
        if (!TakesInput(w))
            continue;
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(w);
        if (!face || face->text(QAccessible::Name).trimmed().isEmpty())
            unnamed << (w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                                  : w->objectName());
    }
    return unnamed;
}

} // namespace

class AccessibleNamesTest : public QObject {
    Q_OBJECT
  private slots:
    void everySettingsControlHasAName();
};

void AccessibleNamesTest::everySettingsControlHasAName()
{
    EditorFixture fixture;
    fixture.markUsed();
    fixture.writeBitmap(QStringLiteral("back.bmp"), {480, 360}, Qt::darkBlue);
    fixture.write(QStringLiteral("lumorun.ini"), MenuLines().bytes());
    std::unique_ptr<Editor> editor = fixture.start();
    QVERIFY(editor);
    QAccessible::setActive(true);
    const QStringList unnamed = Unnamed(editor->settings());
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QLatin1String(", "))));
}

QTEST_MAIN(AccessibleNamesTest)
#include "test_accessiblenames.moc"
