/*
 * Works out twips from the primary screen's horizontal logical dpi and pixel size; without a
 * screen the struct's defaults stand.
 */
#include "player/screenmetrics.h"

#include "core/layout.h"

#include <QGuiApplication>
#include <QScreen>

namespace lumora {

ScreenMetrics PrimaryScreenMetrics()
{
    ScreenMetrics metrics;
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return metrics;
    metrics.twipp = TwipsPerPixel(screen->logicalDotsPerInchX());
    metrics.sizeTwips = screen->geometry().size() * metrics.twipp;
    return metrics;
}

} // namespace lumora
