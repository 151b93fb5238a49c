#include "wizard/groupboxframe.h"

#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QPixmapCache>
#include <QStyle>
#include <QTest>

using namespace lumora::wizard;

class TestGroupBoxFrame : public QObject {
    Q_OBJECT

  private slots:
    void theFrameIsDrawnAsByItsStyleWithoutAnImagePlugin();
};

namespace {

bool ImagePluginLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/imageformats/");
}

QImage Drawn(QGroupBox &box)
{
    return box.grab().toImage();
}

} // namespace

// Preloaded, the frame costs no image plugin, and the group box looks as when its style loads
// the frame itself (every plugin loaded, once the cache is emptied).
void TestGroupBoxFrame::theFrameIsDrawnAsByItsStyleWithoutAnImagePlugin()
{
    if (QApplication::style()->name() != QLatin1String("fusion"))
        QSKIP("the frame's picture is the Fusion style's");
    QVERIFY(!ImagePluginLoaded());
    QGroupBox box(QStringLiteral("Welcome"));
    box.resize(273, 297);
    PreloadGroupBoxFrame();
    const QImage preloaded = Drawn(box);
    QVERIFY(!ImagePluginLoaded());

    QPixmapCache::clear();
    const QImage loaded = Drawn(box);
    QVERIFY(ImagePluginLoaded());
    QCOMPARE(preloaded, loaded);
}

QTEST_MAIN(TestGroupBoxFrame)
#include "test_groupboxframe.moc"
