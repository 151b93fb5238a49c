// The X11 player's painter against lumotool's picture of the same menu, which the Qt player's own
// window code draws: the background and the control pixel for pixel, the buttons nearly, the text
// within the tolerance the Windows player's window is held to.

#include "player/menupresenter.h"
#include "tests/support/files.h"
#include "tools/menuinspection.h"
#include "tools/menurender.h"
#include "view/coreconvert.h"
#include "view/menuview.h"
#include "x11/fontfaces.h"
#include "x11/menupainter.h"

#include <QDir>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextLayout>

#include <cmath>

using namespace lumora;
using namespace lumora::x11;

namespace {

// As tests/wine/test_window.sh compares: a pixel of the text area differs when its colour is
// more than TEXT_FUZZ (35 %) away, and at most TEXT_TOLERANCE (3 %) of them may.
constexpr double TextFuzz = 0.35;
constexpr double TextTolerance = 0.03;
// Both draw the text with the same FreeType from the same font file, placed by the same rules: of
// the text area's pixels hardly any may differ at all, by however little.
constexpr double TextAnyTolerance = 0.01;
// The buttons are drawn by two rasterisers: only the pixels of their rounded corners may differ,
// and hardly to be seen.
constexpr double ButtonTolerance = 0.01;
constexpr int ButtonLargestDifference = 4;
// A background stretched smoothly: both filter between the same four pixels, rounding apart.
constexpr int StretchedLargestDifference = 4;
// Scaled, a stretched button's frame may lie a pixel from Qt's, whose edges fall between pixels.
constexpr double ScaledButtonTolerance = 0.04;

Picture PictureOf(const QImage &image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    Picture picture{Size{rgb.width(), rgb.height()}, {}};
    picture.pixels.reserve(size_t(rgb.width() * rgb.height()));
    for (int y = 0; y < rgb.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
            picture.pixels.push_back(row[x] & 0xFFFFFF);
    }
    return picture;
}

QImage ImageOf(const Picture &picture)
{
    QImage image(picture.size.width, picture.size.height, QImage::Format_RGB32);
    for (int y = 0; y < picture.size.height; ++y) {
        for (int x = 0; x < picture.size.width; ++x)
            image.setPixel(x, y, 0xFF000000 | picture.pixels[size_t(y * picture.size.width + x)]);
    }
    return image;
}

int Pixels(int twips, int twipp)
{
    return int(std::lround(double(twips) / twipp));
}

// The screen's scale in this run (QT_SCALE_FACTOR), which lumotool's pictures are drawn at.
DisplayScale ScreenScale()
{
    return DisplayScale(int(std::lround(DesignDpi * qApp->devicePixelRatio())));
}

// The scene of a menu whose buttons have come to rest, as the X11 window keeps it, at the scale
// of this run's screen.
MenuScene SceneOf(const Inspection &inspection, const Picture &background, const Picture *sharp = nullptr)
{
    const PlayerMenu &menu = inspection.loader.menu();
    const int twipp = inspection.loader.twipp();
    MenuScene scene;
    scene.scale = ScreenScale();
    scene.window = scene.scale.toDevice(background.size);
    scene.background = &background;
    scene.sharpBackground = sharp;
    for (size_t i = 0; i < menu.definition.buttons.size() && i < scene.buttons.size(); ++i) {
        SceneButton &button = scene.buttons[i];
        button.shown = true;
        button.place = Rect{Pixels(menu.targets[i].x, twipp), Pixels(menu.targets[i].y, twipp),
                            Pixels(menu.buttonWide, twipp), Pixels(menu.buttonHigh, twipp)};
        button.caption = menu.definition.buttons[i].caption;
    }
    scene.minExit = Point{menu.definition.mnx1, menu.definition.mny1};
    scene.text = menu.definition.defText;
    scene.textArea = Rect{Pixels(menu.textArea.left, twipp), Pixels(menu.textArea.top, twipp),
                          Pixels(menu.textArea.width, twipp), Pixels(menu.textArea.height, twipp)};
    scene.look = menu.definition.look;
    return scene;
}

struct Difference {
    int pixels = 0;
    int differing = 0;  // in any way
    int beyondFuzz = 0; // by more than the fuzz
    int largest = 0;    // the largest difference of one colour component
    double share() const { return pixels ? double(beyondFuzz) / pixels : 0; }
    double anyShare() const { return pixels ? double(differing) / pixels : 0; }
};

// Where each pixel of the window belongs, for counting its differences apart.
enum class Region { Background, Control, Text, Button };

Region RegionAt(const MenuScene &scene, int x, int y)
{
    const auto inside = [x, y, &scene](const Rect &design) {
        const Rect r = scene.scale.toDevice(design);
        return x >= r.left && y >= r.top && x < r.left + r.width && y < r.top + r.height;
    };
    for (const SceneButton &button : scene.buttons) {
        if (button.shown && inside(button.place))
            return Region::Button;
    }
    // The control's lines reach a pixel beyond its area on the right and at the bottom.
    if (inside(Rect{scene.minExit.x, scene.minExit.y, MinExitWidth + 1, MinExitHeight + 1}))
        return Region::Control;
    return inside(scene.textArea) ? Region::Text : Region::Background;
}

std::map<Region, Difference> Compare(const MenuScene &scene, const Picture &ours, const Picture &theirs)
{
    std::map<Region, Difference> result;
    for (int y = 0; y < ours.size.height; ++y) {
        for (int x = 0; x < ours.size.width; ++x) {
            const std::uint32_t a = ours.pixels[size_t(y * ours.size.width + x)];
            const std::uint32_t b = theirs.pixels[size_t(y * theirs.size.width + x)];
            Difference &d = result[RegionAt(scene, x, y)];
            ++d.pixels;
            if (a == b)
                continue;
            ++d.differing;
            double square = 0;
            for (int shift = 0; shift <= 16; shift += 8) {
                const int delta = std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF));
                d.largest = std::max(d.largest, delta);
                square += double(delta) * delta;
            }
            // The colours' distance, as strict as ImageMagick's fuzz or stricter.
            if (std::sqrt(square) / 255 > TextFuzz)
                ++d.beyondFuzz;
        }
    }
    return result;
}

// Both pictures and their differences side by side, for a person to look at.
void Keep(const QString &name, const Picture &ours, const QImage &theirs)
{
    const QString folder = QStringLiteral(LUMORA_BINARY_DIR "/tests/x11-pictures");
    QDir().mkpath(folder);
    const QImage mine = ImageOf(ours);
    QImage shown = theirs; // pixel for pixel, whatever the scale it was drawn at
    shown.setDevicePixelRatio(1);
    QImage both(mine.width() * 3, mine.height(), QImage::Format_RGB32);
    QPainter painter(&both);
    painter.drawImage(0, 0, mine);
    painter.drawImage(mine.width(), 0, shown);
    QImage diff(mine.size(), QImage::Format_RGB32);
    const QImage reference = theirs.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < mine.height(); ++y) {
        for (int x = 0; x < mine.width(); ++x) {
            const QRgb a = mine.pixel(x, y), b = reference.pixel(x, y);
            const int d = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                    std::abs(qBlue(a) - qBlue(b))});
            diff.setPixel(x, y, d == 0 ? qRgb(0, 0, 0) : qRgb(255, std::min(255, d * 4), 0));
        }
    }
    painter.drawImage(mine.width() * 2, 0, diff);
    painter.end();
    both.save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

const char *RegionName(Region region)
{
    switch (region) {
    case Region::Background:
        return "background";
    case Region::Control:
        return "control";
    case Region::Text:
        return "text area";
    case Region::Button:
        return "buttons";
    }
    return "";
}

void Report(const QString &name, const std::map<Region, Difference> &differences)
{
    for (const auto &[region, d] : differences) {
        qInfo("%s, %s: %d of %d pixels differ (%.4f), %.4f by more than the fuzz, at most %d",
              qPrintable(name), RegionName(region), d.differing, d.pixels, d.anyShare(), d.share(),
              d.largest);
    }
}

// The Wine main menu with some of its lines replaced (counted from 1, as the file's lines run).
bool WriteVariant(const QString &folder, const QString &name, const std::map<int, QByteArray> &lines)
{
    QList<QByteArray> file = test::FileBytes(folder + QStringLiteral("/lumorun.ini")).split('\n');
    for (QByteArray &line : file)
        line = line.trimmed();
    for (const auto &[number, text] : lines)
        file[number - 1] = text;
    return test::WriteFile(folder + QLatin1Char('/') + name, file.join("\r\n"));
}

} // namespace

class MenuPainterTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void menuAgreesWithLumotool_data();
    void menuAgreesWithLumotool();
    void buttonStatesAgree_data();
    void buttonStatesAgree();
    void textBreaksAsTheQtLabel_data();
    void textBreaksAsTheQtLabel();
    void theDesktopsHintingRules_data();
    void theDesktopsHintingRules();

  private:
    QTemporaryDir m_medium;
    QString menuPath(const QString &row) const;
};

// The Windows player's window test's medium: its menus and its two backgrounds.
void MenuPainterTest::initTestCase()
{
    QVERIFY(m_medium.isValid());
    const QString menu = m_medium.filePath(QStringLiteral("menu"));
    QVERIFY(QDir().mkpath(menu));
    QVERIFY(test::CopyFolder(test::TestData(QStringLiteral("wine")), menu));
    QImage back(400, 300, QImage::Format_RGB32);
    back.fill(QColor(40, 90, 160));
    QPainter painter(&back);
    painter.fillRect(QRect(300, 200, 80, 60), QColor(200, 60, 40));
    painter.end();
    QVERIFY(back.save(menu + QStringLiteral("/back.bmp"), "BMP"));
    QVERIFY(test::WriteBitmap(menu + QStringLiteral("/sub.bmp"), QSize(300, 200), QColor(40, 140, 80)));

    // The text in every look: each style, small and large sizes, line breaks, a text cut off at
    // the area's bottom; the buttons reaching beyond the window, with captions wider than they are.
    const QByteArray text = "Rest the pointer on a button & read what it does.\xb6\xb6Then click it.";
    QVERIFY(WriteVariant(menu, QStringLiteral("styled.ini"),
                         {{13, text},
                          {14, "12"},
                          {15, "True"},
                          {16, "True"},
                          {17, "True"},
                          {18, "250"},
                          {19, "220"},
                          {20, "90"}}));
    QVERIFY(WriteVariant(menu, QStringLiteral("small.ini"), {{13, text}, {14, "8.25"}, {17, "True"}}));
    QVERIFY(
        WriteVariant(menu, QStringLiteral("italic.ini"), {{13, text + text}, {14, "9.75"}, {16, "True"}}));
    QVERIFY(
        WriteVariant(menu, QStringLiteral("large.ini"), {{13, text + " " + text}, {14, "20"}, {15, "True"}}));
    QVERIFY(WriteVariant(menu, QStringLiteral("edges.ini"),
                         {{6, "150"}, {8, "250"}, {9, "300"}, {26, "&Document && a caption far too wide"}}));
}

QString MenuPainterTest::menuPath(const QString &row) const
{
    if (row.startsWith(QLatin1String("demo/")))
        return QStringLiteral(LUMORA_BINARY_DIR "/demo-medium/lumorun/") + row.mid(5);
    return m_medium.filePath(QStringLiteral("menu/") + row);
}

void MenuPainterTest::menuAgreesWithLumotool_data()
{
    QTest::addColumn<QString>("menu");
    for (const char *menu : {"lumorun.ini", "lumo_sub.ini", "lumo_overlap.ini", "styled.ini", "small.ini",
                             "italic.ini", "large.ini", "edges.ini", "demo/lumorun.ini", "demo/lumo_02.ini"})
        QTest::newRow(menu) << QString::fromLatin1(menu);
}

void MenuPainterTest::menuAgreesWithLumotool()
{
    QFETCH(QString, menu);
    const Inspection inspection = InspectMenu(InspectionOptions{menuPath(menu)});
    QVERIFY2(inspection.shown, qPrintable(menu));
    const QImage theirs = RenderMenu(inspection.loader.menu(), inspection.background,
                                     inspection.sharpBackground, inspection.loader.twipp());
    const Picture background = PictureOf(inspection.background);
    const Picture sharp = PictureOf(inspection.sharpBackground);
    const MenuScene scene = SceneOf(inspection, background, sharp.isEmpty() ? nullptr : &sharp);
    MenuPainter painter;
    Picture ours;
    painter.paint(scene, ours);
    QCOMPARE(QSize(ours.size.width, ours.size.height), theirs.size());
    const QString name = QString(menu).replace(QLatin1Char('/'), QLatin1Char('-'));
    Keep(name, ours, theirs);
    const auto differences = Compare(scene, ours, PictureOf(theirs));
    Report(name, differences);
    if (!scene.scale.isDesign()) {
        // Scaled, the background is stretched by another filter of the same kind (the control's
        // area shows some of it), the text's glyphs are scaled by FreeType rather than by Qt, and
        // the buttons' faces are stretched rather than drawn at that size.
        QVERIFY2(differences.at(Region::Background).largest <= StretchedLargestDifference, qPrintable(name));
        QVERIFY2(differences.at(Region::Control).largest <= StretchedLargestDifference, qPrintable(name));
        if (differences.count(Region::Text))
            QVERIFY2(differences.at(Region::Text).share() <= TextTolerance, qPrintable(name));
        QVERIFY2(differences.at(Region::Button).share() <= ScaledButtonTolerance, qPrintable(name));
        return;
    }
    QCOMPARE(differences.at(Region::Control).differing, 0);
    QCOMPARE(differences.at(Region::Background).differing, 0);
    if (differences.count(Region::Text)) {
        QVERIFY2(differences.at(Region::Text).share() <= TextTolerance, qPrintable(name));
        QVERIFY2(differences.at(Region::Text).anyShare() <= TextAnyTolerance, qPrintable(name));
    }
    QVERIFY2(differences.at(Region::Button).anyShare() <= ButtonTolerance, qPrintable(name));
    QVERIFY2(differences.at(Region::Button).largest <= ButtonLargestDifference, qPrintable(name));
}

void MenuPainterTest::buttonStatesAgree_data()
{
    QTest::addColumn<bool>("hovered");
    QTest::addColumn<bool>("pressed");
    QTest::addColumn<bool>("focused");
    QTest::newRow("hovered") << true << false << false;
    QTest::newRow("pressed") << true << true << false;
    QTest::newRow("focused") << false << false << true;
}

// The first button of the Wine main menu in each look, beside the Qt player's window. Under the
// pointer it looks as it does elsewhere, as the Qt player's buttons do under a real pointer.
void MenuPainterTest::buttonStatesAgree()
{
    QFETCH(bool, hovered);
    QFETCH(bool, pressed);
    QFETCH(bool, focused);
    const Inspection inspection = InspectMenu(InspectionOptions{menuPath(QStringLiteral("lumorun.ini"))});
    QVERIFY(inspection.shown);
    const PlayerMenu &menu = inspection.loader.menu();
    MenuView view;
    view.setTwipp(inspection.loader.twipp());
    PresentWindow(menu, inspection.background, inspection.sharpBackground, view);
    PresentButtonsAndText(menu, view);
    SetButtonsOnTargets(menu, view);
    view.setTextAreaText(ToQt(menu.definition.defText));
    QPushButton *first = view.button(0);
    if (focused) {
        view.show();
        view.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&view));
        first->setFocus(Qt::TabFocusReason);
        QVERIFY(first->hasFocus());
    }
    first->setAttribute(Qt::WA_UnderMouse, hovered);
    first->setDown(pressed);
    const QImage theirs = view.grab().toImage();
    const Picture background = PictureOf(inspection.background);
    MenuScene scene = SceneOf(inspection, background);
    scene.buttons[0].hovered = hovered;
    scene.buttons[0].pressed = pressed;
    scene.buttons[0].focused = focused;
    MenuPainter painter;
    Picture ours;
    painter.paint(scene, ours);
    const QString name =
        QStringLiteral("button-") + QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-');
    Keep(name, ours, theirs);
    const auto differences = Compare(scene, ours, PictureOf(theirs));
    Report(name, differences);
    QCOMPARE(differences.at(Region::Background).differing, 0);
    QVERIFY2(differences.at(Region::Button).anyShare() <= ButtonTolerance, qPrintable(name));
    QVERIFY2(differences.at(Region::Button).largest <= ButtonLargestDifference, qPrintable(name));
}

void MenuPainterTest::textBreaksAsTheQtLabel_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("bold");
    const QString demo =
        QStringLiteral("Rest the pointer on a button to read what it does, then click it to try it out.");
    QTest::newRow("the demo's text") << demo << 332 << 11.0 << false;
    QTest::newRow("narrow and bold") << demo << 120 << 11.0 << true;
    QTest::newRow("small") << demo << 90 << 8.25 << false;
    QTest::newRow("large") << demo << 200 << 20.0 << false;
    QTest::newRow("a word wider than the line")
        << QStringLiteral("Internationalisation is long") << 60 << 10.0 << false;
}

// Where the lines break, measured with our faces, is where the Qt player's label breaks them.
void MenuPainterTest::textBreaksAsTheQtLabel()
{
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(double, points);
    QFETCH(bool, bold);
    TextLook look;
    look.points = points;
    look.bold = bold;
    QTextLayout layout(text, ToQtFont(look));
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QStringList expected;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        expected << text.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    MenuScene scene;
    scene.text = ToCore(text);
    scene.textArea = Rect{0, 0, width, 100};
    scene.look = look;
    MenuPainter painter;
    QStringList lines;
    for (const std::u16string &line : painter.textLines(scene))
        lines << ToQt(line);
    QCOMPARE(lines, expected);
}

void MenuPainterTest::theDesktopsHintingRules_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<bool>("wholePixels");
    QTest::newRow("full") << QStringLiteral("hintfull") << true;
    QTest::newRow("medium") << QStringLiteral("hintmedium") << true;
    QTest::newRow("slight") << QStringLiteral("hintslight") << false;
    QTest::newRow("none") << QStringLiteral("hintnone") << false;
}

// Glyphs fitted fully stand whole pixels apart; fitted slightly or not at all, between them. The
// desktop's word holds over fontconfig's, whichever that is in this run.
void MenuPainterTest::theDesktopsHintingRules()
{
    QFETCH(QString, style);
    QFETCH(bool, wholePixels);
    FontFaces fonts;
    fonts.setDesktopHintStyle(style.toStdString());
    const TextRun run = fonts.face(FontRequest{}).layout(u"Default text, and more of it");
    QVERIFY(run.width > 0);
    bool allWhole = true;
    for (const PlacedGlyph &glyph : run.glyphs)
        allWhole = allWhole && glyph.x % 64 == 0;
    QCOMPARE(allWhole, wholePixels);
}

QTEST_MAIN(MenuPainterTest)
#include "test_menupainter.moc"
