// The editor on a scaled screen (ctest runs this at QT_SCALE_FACTOR 1, 1.5 and 2): the settings
// window keeps its layout scaled whole with no text cut off, and the nudge pad's images and the
// text area's sizing handles are hit exactly where they are drawn.
#include "support_editorfixture.h"

#include "editor/nudgeimage.h"
#include "editor/previewwindow.h"
#include "editor/selectiondecoration.h"
#include "editor/settingswindow.h"
#include "view/menuview.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace lumora;
using namespace lumora::test;

namespace {

// The bounding box of the pixels of `picture` (device pixels) inside `area` (window pixels,
// scaled) that `drawn` picks out, in the window's own pixels.
QRectF DrawnBox(const QImage &picture, const QRect &area, const std::function<bool(QPoint)> &drawn)
{
    // The grab counts device pixels while `area` counts window pixels, so the area is multiplied
    // up before the search. Fractions are cut off: at ratio 1.5 a left edge of 10 and a width of
    // 21 give device columns 15 to 45, 31 of them where the exact width is 31.5.
    const double ratio = picture.devicePixelRatio();
    const QRect device(QPoint(int(area.left() * ratio), int(area.top() * ratio)),
                       QSize(int(area.width() * ratio), int(area.height() * ratio)));
    // Starts null, so the first pixel picked out becomes the whole box. If `drawn` accepts
    // nothing, the box stays null and the result is an empty rectangle, which a caller has to test
    // before using its centre.
    QRect box;
    for (int y = device.top(); y <= device.bottom(); ++y) {
        for (int x = device.left(); x <= device.right(); ++x) {
            if (drawn(QPoint(x, y)))
                box |= QRect(x, y, 1, 1);
        }
    }
    return QRectF(box.left() / ratio, box.top() / ratio, box.width() / ratio, box.height() / ratio);
}

// Takes the mnemonic marks out, so that the measured text is as wide as the one on screen:
// "&Open..." is measured as "Open...".
QString Shown(QString text)
{
    return text.remove(QLatin1Char('&'));
}

} // namespace

class ScaledWindowsTest : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void theSettingsWindowCutsNoTextOff();
    void nudgeImagesAreHitWhereTheyAreDrawn();
    void sizingHandlesAreHitWhereTheirSquaresAreDrawn();
    void theBitmapLabelTellsWhenTheSharpTwinIsShown_data();
    void theBitmapLabelTellsWhenTheSharpTwinIsShown();

  private:
    // Declared before the editor and therefore destroyed after it. init() keeps the same order by
    // hand, letting the old editor go before it replaces the fixture.
    std::unique_ptr<EditorFixture> m_fixture;
    std::unique_ptr<Editor> m_editor;
};

void ScaledWindowsTest::init()
{
    m_editor.reset();
    m_fixture = std::make_unique<EditorFixture>();
    m_editor = m_fixture->startOnPlainMenu();
    QVERIFY(m_editor);
}

// Checks each shown descendant in two ways: its geometry must lie within its parent, and the text
// of a label or button must fit the width it is given.
void ScaledWindowsTest::theSettingsWindowCutsNoTextOff()
{
    SettingsWindow *settings = m_editor->settings();
    for (QWidget *child : settings->findChildren<QWidget *>()) {
        // Asks whether the child would show along with the settings window, so panels that are
        // hidden on their own account are passed over.
        if (!child->isVisibleTo(settings))
            continue;
        // geometry() is in the parent's coordinates, hence a rectangle from (0, 0) with the
        // parent's size. A child that touches the parent's edge still passes.
        const QRect inParent(QPoint(0, 0), child->parentWidget()->size());
        QVERIFY2(inParent.contains(child->geometry()),
                 qPrintable(child->objectName() + child->metaObject()->className()));
        QString text;
        // Text stays empty for word-wrapped labels and for widgets that are neither label nor
        // button. Those are checked for their place alone.
        int room = 0;
        if (auto *label = qobject_cast<QLabel *>(child); label && !label->wordWrap()) {
            text = Shown(label->text());
            room = label->contentsRect().width();
        } else if (auto *button = qobject_cast<QAbstractButton *>(child)) {
            text = Shown(button->text());
            room = button->width();
        }
        if (text.isEmpty())
            continue;
        // A push button's caption within its frame; a check or option box's text beside its mark.
        const int advance = child->fontMetrics().horizontalAdvance(text);
        // For a push button whose caption advances 40 pixels, 44 are needed: a width of 44 passes
        // and 43 fails. Check and option boxes go by their size hint, which counts the mark and
        // its spacing as well.
        const int needed = qobject_cast<QPushButton *>(child)                  ? advance + 4
                           : qobject_cast<QAbstractButton *>(child) != nullptr ? child->sizeHint().width()
                                                                               : advance;
        QVERIFY2(needed <= room,
                 qPrintable(QStringLiteral("\"%1\" needs %2 of %3").arg(text).arg(needed).arg(room)));
    }
}

void ScaledWindowsTest::nudgeImagesAreHitWhereTheyAreDrawn()
{
    SettingsWindow *settings = m_editor->settings();
    // The whole window is grabbed once, at the screen's ratio, so positions found in the picture
    // are the window's own once divided by that ratio.
    const QImage picture = settings->grab().toImage();
    const QColor orange(0xff, 0x98, 0x1a);
    for (int i = 0; i < NudgePad::ImageCount; ++i) {
        NudgeImage *image = settings->nudgePad()->image(i);
        // The pad nests its images, so each image's corner is mapped up to the settings window
        // before it is looked for in the picture.
        const QRect place(image->mapTo(settings, QPoint(0, 0)), image->size());
        const QRectF drawn =
            DrawnBox(picture, place, [&](QPoint p) { return picture.pixelColor(p) == orange; });
        // The tile fills its place to the device pixel, and a press on its middle reaches it.
        const double pixel = 1 / picture.devicePixelRatio();
        const QByteArray which = QByteArray::number(i);
        // Intersecting with the orange box must leave the shrunk place at its full size, which is
        // so only if the box covers it.
        QVERIFY(QRectF(place).adjusted(pixel, pixel, -pixel, -pixel).intersected(drawn).size() ==
                QRectF(place).adjusted(pixel, pixel, -pixel, -pixel).size());
        QVERIFY2(settings->childAt(drawn.center().toPoint()) == image, which);
    }
}

void ScaledWindowsTest::sizingHandlesAreHitWhereTheirSquaresAreDrawn()
{
    PreviewWindow *preview = m_editor->preview();
    QLabel *area = preview->widget()->findChild<QLabel *>(QStringLiteral("Label2"));
    // The click selects the text area. It has to come before the grab, or the picture would hold
    // no outline and no squares.
    QTest::mouseClick(area, Qt::LeftButton, {}, {5, 5});
    const QImage picture = preview->widget()->grab().toImage();
    const QColor blue(Qt::darkBlue);
    // Dark blue is (0, 0, 128) in Qt, so an inverted background pixel is (255, 255, 127).
    const QColor inverted(255 - blue.red(), 255 - blue.green(), 255 - blue.blue());
    // The squares are the inverted pixels off the outline's lines (where a line crosses a square,
    // the two inversions cancel out).
    const QRect outline = preview->decoration()->outline();
    const double ratio = picture.devicePixelRatio();
    const auto onLine = [](double at, int line) { return at >= line && at < line + 1; };
    const auto inSquare = [&](QPoint p) {
        const double x = p.x() / ratio;
        const double y = p.y() / ratio;
        const bool onOutline = onLine(x, outline.left()) || onLine(x, outline.right()) ||
                               onLine(y, outline.top()) || onLine(y, outline.bottom());
        return !onOutline && picture.pixelColor(p) == inverted;
    };
    for (int i = 0; i < 8; ++i) {
        SizingHandle *handle = preview->handle(i);
        QVERIFY(handle->isVisible());
        // The search goes 8 pixels beyond the handle on each side. Looking only inside the
        // handle's own place would never reveal a square drawn beside it.
        const QRectF drawn = DrawnBox(picture, handle->geometry().adjusted(-8, -8, 8, 8), inSquare);
        const QByteArray which = QByteArray::number(i);
        // Without a square the box's centre would be (0, 0), and the hit test after this would ask
        // about the wrong spot.
        QVERIFY2(!drawn.isEmpty(), which);
        QVERIFY2(preview->widget()->childAt(drawn.center().toPoint()) == handle, which);
    }
}

void ScaledWindowsTest::theBitmapLabelTellsWhenTheSharpTwinIsShown_data()
{
    QTest::addColumn<QSize>("twin"); // an invalid size: none
    QTest::addColumn<QString>("tip");
    // 1000 by 800 is the one size taken as twice the background's, so a single pixel more in width
    // already counts as unfit. The tips are only beginnings of the expected text.
    QTest::newRow("twice the size") << QSize(1000, 800) << "Shown: ";
    QTest::newRow("a pixel too wide") << QSize(1001, 800) << "back@2x.bmp is not twice the size of back.bmp";
    QTest::newRow("none") << QSize() << "";
}

void ScaledWindowsTest::theBitmapLabelTellsWhenTheSharpTwinIsShown()
{
    QFETCH(QSize, twin);
    QFETCH(QString, tip);
    // init() has already started an editor without the twin. That one goes, the file is written,
    // and a new editor starts with the twin in place.
    m_editor.reset();
    if (twin.isValid())
        m_fixture->writeBitmap(QStringLiteral("back@2x.bmp"), twin, Qt::darkGreen);
    m_editor = m_fixture->start();
    QVERIFY(m_editor);
    // Of the scale factors ctest uses, 1.5 and 2 show the twin and 1 does not. The tool tip is
    // expected to be the same at each of them.
    const bool scaled = qGuiApp->devicePixelRatio() >= 1.5;
    const bool shown = scaled && twin == QSize(1000, 800);
    QCOMPARE(m_editor->preview()->view()->showsSharpBackground(), shown);
    QCOMPARE(m_editor->settings()->bitmapLabel()->text().endsWith(QLatin1String("(@2x)")), shown);
    const QString shownTip = m_editor->settings()->findChild<QLineEdit *>(QStringLiteral("Text1"))->toolTip();
    // Every string starts with an empty one, so the row without a twin needs its own test that the
    // tip is empty.
    QVERIFY2(tip.isEmpty() ? shownTip.isEmpty() : shownTip.startsWith(tip), qPrintable(shownTip));
    // What the preview draws is the twin where it is shown.
    const QImage picture = m_editor->preview()->grabWithoutDecoration();
    // Dark green is the twin's colour, looked for just inside the bottom right corner. Comparing
    // the match with `shown` also fails if the twin is drawn when it should not be.
    QCOMPARE(picture.pixelColor(picture.width() - 2, picture.height() - 2) == QColor(Qt::darkGreen), shown);
}

QTEST_MAIN(ScaledWindowsTest)
#include "test_scaledwindows.moc"
